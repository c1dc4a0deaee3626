import QtQuick
import QtQuick.Layouts
import App

// "Order Confirmation": the order as it will be sent, don't-show-again and Confirm.
Rectangle {
    id: root
    objectName: "futuresOrderConfirmSheet"
    property int marketType: 2
    property bool isBuy: true
    property bool noPrompt: false
    property FuturesOrderConfirmDialogState sheet: FuturesOrderConfirmDialogState { marketType: root.marketType; isBuy: root.isBuy }
    implicitWidth: 375
    implicitHeight: column.implicitHeight + 32
    color: AppTheme.colors.pageSecondary
    radius: 12

    ColumnLayout {
        id: column
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: 16
        spacing: 12
        FuturesSheetTitleWidget {
            Layout.fillWidth: true
            title: Lt.text("order_confirmation")
            displayName: root.sheet.symbolName
            sideLong: root.sheet.sideLong
            sideText: root.sheet.sideText
            tagText: root.sheet.tag
            partPrefix: "confirm"
        }
        Repeater {
            model: root.sheet.rows
            delegate: Item {
                required property var modelData
                objectName: "confirmRow_" + modelData.key
                Layout.fillWidth: true
                Layout.preferredHeight: modelData.key === "divider" ? 1 : rowLine.implicitHeight
                Rectangle { anchors.fill: parent; visible: modelData.key === "divider"; color: AppTheme.colors.dividerPrimary }
                RowLayout {
                    id: rowLine
                    anchors.left: parent.left
                    anchors.right: parent.right
                    visible: modelData.key !== "divider"
                    Text {
                        text: modelData.title || ""
                        font.pointSize: ScreenUtil.spFont(13)
                        font.underline: !!modelData.tip
                        color: AppTheme.colors.textSecondary
                        MouseArea { anchors.fill: parent; enabled: !!modelData.tip; onClicked: root.sheet.showTip(modelData.tip) }
                    }
                    Text {
                        objectName: "confirmValue_" + modelData.key
                        Layout.fillWidth: true
                        horizontalAlignment: Text.AlignRight
                        elide: Text.ElideLeft
                        text: modelData.value || ""
                        font.pointSize: ScreenUtil.spFont(13)
                        color: AppTheme.colors.textPrimary
                    }
                }
            }
        }
        RowLayout {
            Layout.fillWidth: true
            spacing: 8
            AppCheckboxView {
                objectName: "confirmNoPrompt"
                Layout.alignment: Qt.AlignTop
                checked: root.noPrompt
                onChanged: (v) => root.noPrompt = v
            }
            Text {
                Layout.fillWidth: true
                wrapMode: Text.Wrap
                text: Lt.text("futures_reveres_notip")
                font.pointSize: ScreenUtil.spFont(12)
                color: AppTheme.colors.textSecondary
                MouseArea { anchors.fill: parent; onClicked: root.noPrompt = !root.noPrompt }
            }
        }
        Rectangle {
            objectName: "confirmButton"
            Layout.fillWidth: true
            Layout.preferredHeight: 40
            radius: 20
            color: AppTheme.colors.btnPrimary
            Text { anchors.centerIn: parent; text: Lt.text("confirm"); font.pointSize: ScreenUtil.spFont(14); font.weight: Font.Medium; color: AppTheme.colors.btnWhite }
            MouseArea { anchors.fill: parent; onClicked: root.sheet.confirm(root.noPrompt) }
        }
    }
}

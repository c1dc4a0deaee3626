import QtQuick
import QtQuick.Layouts
import App
import App.features.trade

// "Order Confirmation": the order as it will be sent, don't-show-again and Confirm.
Rectangle {
    id: root
    objectName: "futuresOrderConfirmSheet"
    property int marketType: 2
    property bool isBuy: true
    // The quantity the order goes out with, counted once by the form.
    property string quantity: ""
    property bool noPrompt: false
    property FuturesOrderConfirmDialogState sheet: FuturesOrderConfirmDialogState { marketType: root.marketType; isBuy: root.isBuy; quantity: root.quantity }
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
        // Many rows (TP/SL, bonus blocks) on a short screen scroll inside the sheet.
        Flickable {
            id: rowsScroll
            objectName: "confirmRowsScroll"
            Layout.fillWidth: true
            Layout.preferredHeight: Math.min(rowsColumn.implicitHeight, ScreenUtil.screenHeight * 0.6)
            contentHeight: rowsColumn.implicitHeight
            interactive: contentHeight > height
            boundsBehavior: Flickable.StopAtBounds
            clip: true
            ColumnLayout {
                id: rowsColumn
                width: rowsScroll.width
                spacing: 12
                Repeater {
                    model: root.sheet.rows
                    delegate: ColumnLayout {
                        id: rowItem
                        required property var modelData
                        readonly property string key: modelData.key
                        readonly property bool bonus: key === "bonus"
                        objectName: "confirmRow_" + key
                        Layout.fillWidth: true
                        spacing: 6
                        Rectangle {
                            visible: rowItem.key === "divider"
                            Layout.fillWidth: true
                            Layout.preferredHeight: 1
                            color: AppTheme.colors.dividerPrimary
                        }
                        TitleValueRowWidget {
                            objectName: "confirmLine_" + rowItem.key
                            visible: rowItem.key !== "divider" && rowItem.key !== "bonusTip"
                            Layout.fillWidth: true
                            title: rowItem.modelData.title || ""
                            value: rowItem.modelData.value || ""
                            titleTappable: !!rowItem.modelData.tip
                            onTitleTap: root.sheet.showTip(rowItem.modelData.tip)
                        }
                        // The bonus under the margin: what it is for.
                        Rectangle {
                            visible: rowItem.bonus
                            Layout.fillWidth: true
                            Layout.preferredHeight: 0.5
                            color: AppTheme.colors.dividerPrimary
                        }
                        Text {
                            objectName: "confirmBonusNote"
                            visible: rowItem.bonus
                            Layout.fillWidth: true
                            wrapMode: Text.Wrap
                            textFormat: Text.PlainText
                            text: rowItem.modelData.note || ""
                            font.pointSize: ScreenUtil.spFont(11)
                            color: AppTheme.colors.textTertiary
                        }
                        // The bonus under the liquidation rows: it offsets a loss first.
                        Rectangle {
                            objectName: "confirmBonusTip"
                            visible: rowItem.key === "bonusTip"
                            Layout.fillWidth: true
                            Layout.preferredHeight: tipRow.implicitHeight + 16
                            radius: 4
                            color: AppTheme.colors.bgCommonSecondary
                            RowLayout {
                                id: tipRow
                                x: 8
                                y: 8
                                width: parent.width - 16
                                spacing: 6
                                SafeSvgAsset {
                                    Layout.alignment: Qt.AlignTop
                                    Layout.preferredWidth: 14
                                    Layout.preferredHeight: 14
                                    path: "assets/image/svg/icon_trade_info.svg"
                                    colorFilter: AppTheme.colors.textSecondary
                                }
                                Text {
                                    objectName: "confirmBonusTipText"
                                    Layout.fillWidth: true
                                    wrapMode: Text.Wrap
                                    textFormat: Text.PlainText
                                    text: rowItem.key === "bonusTip" ? (rowItem.modelData.title || "") : ""
                                    font.pointSize: ScreenUtil.spFont(11)
                                    color: AppTheme.colors.textSecondary
                                }
                            }
                        }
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

import QtQuick
import App

// "/finance/billDetail": one earn bill with its rows and, for income bills, its entries.
BasePage {
    id: root
    readonly property var ctrl: root.safeController
    objectName: "financeBillDetailPage"
    controllerType: "FinanceBillDetailLogic"
    appBar: Component { AppToolbar { title: root.ctrl ? root.ctrl.title : "" } }

    component InfoRow: Column {
        id: info
        property var row: ({})
        signal copy(string text)
        signal tip(string title, string text)
        width: parent ? parent.width : 0
        spacing: 6
        topPadding: 8
        bottomPadding: 8
        Item {
            width: info.width
            height: Math.max(plainTitle.visible ? plainTitle.implicitHeight : tipTitle.implicitHeight, values.implicitHeight)
            // A title or value with an explanation is the shared tip label: dotted underline, tap to read.
            Text {
                id: plainTitle
                visible: info.row.titleTips === undefined
                textFormat: Text.PlainText
                text: info.row.title || ""
                color: AppTheme.colors.textSecondary
                font.pointSize: ScreenUtil.spFont(12)
            }
            TextWithTipsWidget {
                id: tipTitle
                objectName: "financeBillTipTitle_" + (info.row.title || "")
                visible: info.row.titleTips !== undefined
                text: info.row.title || ""
                tipsType: 1
                tapAction: () => info.tip(info.row.title, info.row.titleTips)
            }
            Row {
                id: values
                anchors.right: parent.right
                spacing: 4
                Column {
                    Text {
                        anchors.right: parent.right
                        objectName: "financeBillValue_" + (info.row.title || "")
                        visible: info.row.valueTips === undefined
                        textFormat: Text.PlainText
                        text: info.row.value || ""
                        color: AppTheme.colors.textPrimary
                        font.pointSize: ScreenUtil.spFont(12)
                        font.weight: Font.Medium
                    }
                    TextWithTipsWidget {
                        anchors.right: parent.right
                        objectName: "financeBillTipValue_" + (info.row.title || "")
                        visible: info.row.valueTips !== undefined
                        text: info.row.value || ""
                        tipsType: 2
                        tipsTextColor: AppTheme.colors.textPrimary
                        tapAction: () => info.tip(info.row.title, info.row.valueTips)
                    }
                    Text { anchors.right: parent.right; visible: info.row.subValue !== undefined; textFormat: Text.PlainText; text: info.row.subValue || ""; color: AppTheme.colors.textSecondary; font.pointSize: ScreenUtil.spFont(11) }
                }
                ThemedImage {
                    visible: info.row.copy !== undefined
                    width: 12
                    height: 12
                    source: "assets/images/common/ic_copy.svg"
                    tint: AppTheme.colors.textSecondary
                    TapHandler { onTapped: info.copy(info.row.copy) }
                }
            }
        }
        Rectangle {
            visible: info.row.items !== undefined
            width: info.width
            height: visible ? itemsColumn.implicitHeight + 16 : 0
            radius: 6
            color: AppTheme.colors.bgCommonSecondary
            Column {
                id: itemsColumn
                x: 8
                y: 8
                width: parent.width - 16
                spacing: 4
                Repeater {
                    model: info.row.items || []
                    Item {
                        required property var modelData
                        width: itemsColumn.width
                        height: 18
                        Text { textFormat: Text.PlainText; text: parent.modelData.title; color: AppTheme.colors.textSecondary; font.pointSize: ScreenUtil.spFont(11) }
                        Text { anchors.right: parent.right; textFormat: Text.PlainText; text: parent.modelData.value + " ROZIVU"; color: AppTheme.colors.textPrimary; font.pointSize: ScreenUtil.spFont(11) }
                    }
                }
            }
        }
    }

    Loader {
        anchors.fill: parent
        active: root.ctrl !== null
        sourceComponent: PullToRefresh {
            controller: root.ctrl.refreshController
            Flickable {
                anchors.fill: parent
                boundsBehavior: Flickable.DragOverBounds
                contentHeight: column.height + 24
                Column {
                    id: column
                    x: 16
                    width: parent.width - 32
                    visible: root.ctrl.held
                    Column {
                        width: parent.width
                        topPadding: 16
                        bottomPadding: 16
                        spacing: 8
                        ThemedImage { anchors.horizontalCenter: parent.horizontalCenter; width: 45; height: 45; visible: (root.ctrl.header.icon || "") !== ""; source: root.ctrl.header.icon || "" }
                        Text { anchors.horizontalCenter: parent.horizontalCenter; text: Lt.text("finance_bill_amount"); color: AppTheme.colors.textSecondary; font.pointSize: ScreenUtil.spFont(12) }
                        Row {
                            anchors.horizontalCenter: parent.horizontalCenter
                            spacing: 4
                            Text { objectName: "financeBillHeaderAmount"; textFormat: Text.PlainText; text: root.ctrl.header.amount || ""; color: AppTheme.colors.textPrimary; font.pointSize: ScreenUtil.spFont(24); font.weight: Font.DemiBold }
                            Text { anchors.baseline: parent.children[0].baseline; textFormat: Text.PlainText; text: root.ctrl.header.coin || ""; color: AppTheme.colors.textSecondary; font.pointSize: ScreenUtil.spFont(14) }
                        }
                    }
                    Repeater {
                        model: root.ctrl.infos
                        InfoRow { required property var modelData; row: modelData; onCopy: (text) => root.ctrl.copy(text); onTip: (t, x) => root.ctrl.showTip(t, x) }
                    }
                    Column {
                        objectName: "financeBillDetails"
                        visible: root.ctrl.details.length > 0
                        width: parent.width
                        Text { topPadding: 16; bottomPadding: 8; text: Lt.text("finance_bill_incomes_detail"); color: AppTheme.colors.textPrimary; font.pointSize: ScreenUtil.spFont(14); font.weight: Font.Medium }
                        Repeater {
                            model: root.ctrl.details
                            Column {
                                id: group
                                required property var modelData
                                required property int index
                                width: parent.width
                                Repeater {
                                    model: group.modelData
                                    InfoRow { required property var modelData; width: group.width; row: modelData; onCopy: (text) => root.ctrl.copy(text); onTip: (t, x) => root.ctrl.showTip(t, x) }
                                }
                                Rectangle { visible: group.index < root.ctrl.details.length - 1; width: parent.width; height: 0.5; color: AppTheme.colors.dividerPrimary }
                            }
                        }
                    }
                }
            }
        }
    }
    EmptyDataWidget { anchors.centerIn: parent; visible: root.ctrl !== null && !root.ctrl.held }
}

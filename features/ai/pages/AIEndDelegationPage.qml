import QtQuick
import App
import App.features.ai

// Ending the custody of several AI Daily orders at once: select, then End Hosting.
BasePage {
    id: root

    readonly property var ctrl: root.controller
    readonly property real margin: ScreenUtil.w(16)

    objectName: "aiEndDelegationPage"
    controllerType: "AIEndPageController"
    appBar: Component {
        CommonAppBar {
            title: Lt.text("ai_text_end_delegation")
            action: Component {
                ExImage {
                    objectName: "aiEndHelp"
                    name: "icon_question"
                    TapHandler { onTapped: root.ctrl.openHelp() }
                }
            }
        }
    }

    Item {
        id: header
        x: root.margin
        width: parent.width - 2 * root.margin
        height: ScreenUtil.w(44)
        Row {
            objectName: "aiEndSelectAll"
            anchors.verticalCenter: parent.verticalCenter
            spacing: ScreenUtil.w(6)
            ExImage { name: root.ctrl && root.ctrl.isSelectAll ? "icon_selected" : "icon_not_selected"; anchors.verticalCenter: parent.verticalCenter }
            AiLabelText { text: Lt.text("ai_text_text_66eeac"); size: 13 }
            TapHandler { onTapped: root.ctrl.toggleSelectAll() }
        }
        Row {
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            spacing: ScreenUtil.w(4)
            AiLabelText { text: Lt.text("ai_text_text_d49d50"); look: "secondary"; size: 12 }
            AiLabelText { objectName: "aiEndTotal"; text: root.ctrl ? root.ctrl.totalPaidProfit : ""; look: "accent"; bold: true; size: 13 }
            AiLabelText { text: "USDQ"; size: 12 }
        }
    }

    ListView {
        id: list
        objectName: "aiEndOrders"
        anchors.top: header.bottom
        anchors.bottom: submit.top
        anchors.bottomMargin: ScreenUtil.w(8)
        x: root.margin
        width: parent.width - 2 * root.margin
        clip: true
        model: root.ctrl ? root.ctrl.orders : null
        delegate: Item {
            id: row
            required property int index
            required property string orderId
            required property string icon
            required property string currency
            required property string tag
            required property string quantity
            required property string rate
            required property string realizedProfit
            required property bool selected
            objectName: "aiEndOrder_" + orderId
            width: list.width
            height: ScreenUtil.w(96)
            ExImage {
                objectName: "aiEndOrderMark_" + row.orderId
                y: ScreenUtil.w(14)
                name: row.selected ? "icon_selected" : "icon_not_selected"
                TapHandler { onTapped: root.ctrl.toggleSelect(row.index) }
            }
            NetImageWidget {
                x: ScreenUtil.w(28)
                y: ScreenUtil.w(10)
                width: ScreenUtil.w(24)
                height: ScreenUtil.w(24)
                radius: width / 2
                url: row.icon
            }
            Column {
                x: ScreenUtil.w(60)
                y: ScreenUtil.w(12)
                width: parent.width - x
                spacing: ScreenUtil.w(8)
                Item {
                    width: parent.width
                    height: ScreenUtil.w(20)
                    Row {
                        spacing: ScreenUtil.w(6)
                        AiLabelText { text: row.currency; bold: true; size: 14 }
                        AiChip { text: row.tag; anchors.verticalCenter: parent.verticalCenter }
                    }
                    AiLabelText { anchors.right: parent.right; text: row.quantity; bold: true; size: 14 }
                }
                Item {
                    width: parent.width
                    height: ScreenUtil.w(16)
                    AiLabelText { text: Lt.text("ai_text_yield_rate_1_2_3_4_5"); look: "secondary"; size: 12 }
                    AiLabelText { anchors.right: parent.right; text: Lt.text("ai_text_text_0158aa") + " " + row.rate; size: 12 }
                }
                Item {
                    width: parent.width
                    height: ScreenUtil.w(16)
                    AiLabelText { text: Lt.text("ai_text_paid_profit"); look: "secondary"; size: 12 }
                    AiLabelText { anchors.right: parent.right; text: row.realizedProfit; look: "accent"; size: 12 }
                }
            }
            Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 0.5; color: AppTheme.colors.dividerColor }
        }
        EmptyDataWidget {
            objectName: "aiEndEmpty"
            visible: list.count === 0
        }
    }

    AiDialogButton {
        id: submit
        objectName: "aiEndSubmit"
        height: ScreenUtil.w(40) // the standard text button's height
        anchors.bottom: parent.bottom
        anchors.bottomMargin: ScreenUtil.w(12) + ScreenUtil.bottomSafeInset
        x: root.margin
        width: parent.width - 2 * root.margin
        enabled: root.ctrl && root.ctrl.isSubmitEnabled && !root.ctrl.busy
        text: Lt.text("ai_text_end_hosting")
        onPressed: root.ctrl.submit()
    }
}

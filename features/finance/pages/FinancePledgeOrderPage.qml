import QtQuick
import App
import App.features.finance

// "/finance/pledge/order": stake an amount of a coin together with RAVU in one earn product.
BasePage {
    id: root
    readonly property var ctrl: root.safeController
    objectName: "financePledgeOrderPage"
    controllerType: "FinancePledgeOrderLogic"
    safeArea: true

    appBar: Component {
        CommonAppBar {
            title: Lt.text("finance_order_title")
            action: Component {
                ThemedImage {
                    objectName: "financeOrderHelp"
                    width: 20
                    height: 20
                    source: "assets/images/finance/ic_finance_ask.svg"
                    tint: AppTheme.colors.textPrimary
                    TapHandler { onTapped: root.ctrl.openFlow() }
                }
            }
        }
    }

    Flickable {
        id: scroller
        objectName: "financeOrderFlick"
        anchors.top: parent.top
        anchors.bottom: inviteBox.visible ? inviteBox.top : button.top
        anchors.bottomMargin: 12
        width: parent.width
        contentHeight: content.height + 24
        boundsBehavior: Flickable.DragOverBounds
        clip: true
        Column {
            id: content
            x: 16
            width: scroller.width - 32
            topPadding: 8
            spacing: 0
            FinancePledgeOrder1Product { view: root.ctrl ? root.ctrl.productView : ({}) }
            Item { width: 1; height: 24 }
            FinancePledgeOrder2Amount { ctrl: root.ctrl }
            Item { width: 1; height: 24 }
            FinancePledgeOrder3Summery { view: root.ctrl ? root.ctrl.summaryView : ({}) }
        }
    }

    ShakeWidget {
        id: inviteBox
        objectName: "financeInviteBox"
        controller: root.ctrl ? root.ctrl.shakeController : null
        visible: root.ctrl && root.ctrl.showInviteBox
        anchors.bottom: button.top
        anchors.bottomMargin: 0
        x: 16
        width: parent.width - 32
        height: 44
        Rectangle {
            width: inviteBox.width
            height: inviteBox.height
            radius: 6
            color: AppTheme.colors.inputBg
            TextInput {
                id: inviteField
                objectName: "financeInviteField"
                x: 12
                width: parent.width - 24
                anchors.verticalCenter: parent.verticalCenter
                clip: true
                color: AppTheme.colors.textPrimary
                font.pointSize: ScreenUtil.spFont(14)
                text: root.ctrl ? root.ctrl.inviteCode : ""
                onTextEdited: root.ctrl.inviteCode = text
                Text {
                    visible: !inviteField.text
                    text: Lt.text("finance_order_invite_hint")
                    color: AppTheme.colors.textSecondary
                    font.pointSize: ScreenUtil.spFont(12)
                    anchors.verticalCenter: parent.verticalCenter
                }
            }
        }
    }

    Item {
        id: button
        anchors.bottom: parent.bottom
        width: parent.width
        height: 72
        XTextButton {
            objectName: "financeStakeNow"
            x: 16
            y: 12
            width: parent.width - 32
            enabled: root.ctrl && !root.ctrl.isOrdering
            backgroundColor: AppTheme.colors.btnPrimary
            onPressed: root.ctrl.order()
            Text {
                text: Lt.text("finance_pledge_now")
                color: AppTheme.colors.textOnButton
                font.pointSize: ScreenUtil.spFont(16)
                font.weight: Font.DemiBold
            }
        }
    }
}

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
            title: (root.ctrl ? root.ctrl.formText("finance_order_title") : "")
            titleToken: "medium16textPrimary"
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
        anchors.bottomMargin: inviteBox.visible ? 12 : 0
        width: parent.width
        contentHeight: content.height
        boundsBehavior: Flickable.DragOverBounds
        clip: true
        Column {
            id: content
            x: 16
            width: scroller.width - 32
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
            AppTextField {
                id: inviteField
                objectName: "financeInviteFieldBox"
                inputItem.objectName: "financeInviteField"
                x: 12
                width: parent.width - 24
                anchors.verticalCenter: parent.verticalCenter
                color: AppTheme.colors.textPrimary
                font.pointSize: ScreenUtil.spFont(14)
                hintText: (root.ctrl ? root.ctrl.formText("finance_order_invite_hint") : "")
                hintColor: AppTheme.colors.textSecondary
                hintFont: Qt.font({ family: inviteField.font.family, pointSize: ScreenUtil.spFont(12) })
                text: root.ctrl ? root.ctrl.inviteCode : ""
                onChanged: (t) => root.ctrl.inviteCode = t
            }
        }
    }

    Item {
        id: button
        anchors.bottom: parent.bottom
        width: parent.width
        height: stakeNow.height + 24
        XTextButton {
            id: stakeNow
            objectName: "financeStakeNow"
            x: 16
            y: 12
            width: parent.width - 32
            height: stakeLabel.implicitHeight + 24
            radius: 6
            // The primary button: black in the light theme, teal in the dark one.
            backgroundColor: AppTheme.isDarkMode ? "#00ADCB" : AppTheme.colors.blackWhite
            onPressed: root.ctrl.order()
            Text {
                id: stakeLabel
                objectName: "financeStakeNowLabel"
                textFormat: Text.PlainText
                text: (root.ctrl ? root.ctrl.formText("finance_pledge_now") : "")
                color: AppTheme.colors.textOnButton
                font.pointSize: ScreenUtil.spFont(16)
                font.weight: Font.DemiBold
            }
        }
    }
}

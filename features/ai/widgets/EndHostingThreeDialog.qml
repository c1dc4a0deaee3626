import QtQuick
import QtQuick.Window
import App
import App.features.ai

// Custody has ended: the earnings of the ended orders and the offer to share them.
Rectangle {
    id: root

    property string earnings
    readonly property real screenWidth: Window.width > 0 ? Window.width : ScreenUtil.screenWidth

    objectName: "endHostingThreeDialog"
    width: root.screenWidth - ScreenUtil.w(48)
    height: column.implicitHeight + ScreenUtil.w(36)
    radius: ScreenUtil.w(12)
    color: AppTheme.colors.pageSecondary

    Column {
        id: column
        x: ScreenUtil.w(20)
        y: ScreenUtil.w(12)
        width: parent.width - ScreenUtil.w(40)
        spacing: ScreenUtil.w(12)

        Item {
            width: parent.width
            height: ScreenUtil.w(24)
            ExImage {
                objectName: "endHostingThreeClose"
                anchors.right: parent.right
                name: "icon_close"
                TapHandler { onTapped: Router.closeDialog("close") }
            }
        }
        ExImage {
            anchors.horizontalCenter: parent.horizontalCenter
            name: "icon_ai_ok"
        }
        AiLabelText {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            bold: true
            objectName: "endHostingReturned"
            text: Lt.text("ai_text_end_trust_success") + "\n" + Lt.text("ai_text_return_balance_tip")
        }
        AiLabelText {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            look: "secondary"
            size: 13
            text: Lt.text("ai_text_total_earnings_congrats")
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: ScreenUtil.w(4)
            AiLabelText {
                objectName: "endHostingEarnings"
                look: "accent"
                size: 22
                bold: true
                text: root.earnings
            }
            AiLabelText {
                anchors.baseline: parent.children[0].baseline
                text: "USDQ"
            }
        }
        Item {
            width: parent.width
            height: ScreenUtil.w(44) + ScreenUtil.w(22)
            Row {
                anchors.bottom: parent.bottom
                width: parent.width
                spacing: ScreenUtil.w(12)
                AiDialogButton {
                    objectName: "endHostingThreeCloseButton"
                    width: (parent.width - parent.spacing) / 2
                    accent: false
                    text: Lt.text("ai_text_text_b15d91")
                    onPressed: Router.closeDialog("close")
                }
                AiDialogButton {
                    id: share
                    objectName: "endHostingShare"
                    width: (parent.width - parent.spacing) / 2
                    text: Lt.text("ai_text_share")
                    onPressed: Router.closeDialog("share")
                }
            }
            // The "Refer & Earn" badge over the Share button's top right corner, its pointer
            // reaching down into the button.
            Column {
                anchors.right: parent.right
                anchors.top: parent.top
                Rectangle {
                    objectName: "endHostingShareTip"
                    anchors.right: parent.right
                    width: tip.implicitWidth + ScreenUtil.w(12)
                    height: tip.implicitHeight + ScreenUtil.w(4)
                    radius: height / 2
                    color: AppTheme.colors.paletteYellow
                    Text {
                        id: tip
                        anchors.centerIn: parent
                        textFormat: Text.PlainText
                        text: Lt.text("ai_text_share_tip")
                        color: AppTheme.colors.textBlackFixed
                        font.family: AppTheme.fontFamily
                        font.pointSize: ScreenUtil.spFont(10)
                    }
                }
                ExImage {
                    objectName: "endHostingShareTipPointer"
                    anchors.right: parent.right
                    anchors.rightMargin: ScreenUtil.w(12)
                    name: "icon_order_success_tips"
                }
            }
        }
    }
}

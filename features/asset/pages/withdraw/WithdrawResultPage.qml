import QtQuick
import App
import App.features.asset

// "/withdraw/result": processing, refused, or no answer (the records say whether it was booked).
BasePage {
    id: page
    objectName: "withdrawResultPage"
    property string routeName
    property var routeArguments
    property QtObject ctl: WithdrawServices.make("result", page, routeArguments)

    Component.onCompleted: Qt.callLater(function() { if (page.ctl) page.ctl.offerPromotion(page) })

    appBar: Component {
        CommonAppBar {
            width: parent ? parent.width : 375
            showLeading: false
            action: Component {
                Text {
                    objectName: "withdrawResultClose"
                    text: "✕"
                    color: AppTheme.colors.textPrimary
                    font.pointSize: ScreenUtil.spFont(18)
                    TapHandler { onTapped: page.ctl.close() }
                }
            }
        }
    }

    Column {
        x: 24
        y: 48
        width: parent.width - 48
        spacing: 16
        ThemedImage {
            objectName: "withdrawResultPicture"
            anchors.horizontalCenter: parent.horizontalCenter
            width: 96
            height: 96
            source: page.ctl && page.ctl.isSuccess ? "assets/ravu_images/asset/status_progress.png"
                                                  : "assets/ravu_images/asset/status_fail.png"
        }
        Text {
            objectName: "withdrawResultMessage"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            textFormat: Text.PlainText
            text: page.ctl ? page.ctl.message : ""
            color: AppTheme.colors.textPrimary
            font.pointSize: ScreenUtil.spFont(16)
            font.weight: Font.Medium
        }
        Text {
            objectName: "withdrawResultAmount"
            visible: !!page.ctl && page.ctl.isSuccess
            anchors.horizontalCenter: parent.horizontalCenter
            textFormat: Text.PlainText
            text: page.ctl ? page.ctl.amount + " " + page.ctl.currencyName : ""
            color: AppTheme.colors.textPrimary
            font.pointSize: ScreenUtil.spFont(24)
            font.weight: Font.Bold
        }
        XTextButton {
            objectName: "withdrawResultButton"
            width: parent.width
            height: 48
            backgroundColor: AppTheme.colors.btnPrimary
            onPressed: page.ctl.primary()
            Text {
                textFormat: Text.PlainText
                text: Lt.text(page.ctl && page.ctl.isSuccess ? "look_detail" : "resubmit")
                color: AppTheme.colors.textOnButton
                font.pointSize: ScreenUtil.spFont(15)
                font.weight: Font.Medium
            }
        }
    }
}

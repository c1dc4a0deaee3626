import QtQuick
import QtQuick.Window
import App

// Who may join the flash sale: verified identity or a regular AI investment, with a way to each.
Rectangle {
    id: root

    property QtObject controller

    objectName: "participationRulesDialog"
    width: (Window.width > 0 ? Window.width : ScreenUtil.screenWidth) - ScreenUtil.w(48)
    height: column.implicitHeight
    radius: 16
    color: AppTheme.colors.bgCommonPrimary

    CustomInkWell {
        objectName: "rulesClose"
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: ScreenUtil.w(12)
        width: ScreenUtil.w(24)
        height: ScreenUtil.w(24)
        z: 1
        onTap: root.controller.tapClose()
        ThemedImage {
            anchors.fill: parent
            source: "assets/images/icon_close_dialog.svg"
            tint: AppTheme.colors.textSecondary
        }
    }

    Column {
        id: column
        width: parent.width
        topPadding: ScreenUtil.w(24)
        bottomPadding: ScreenUtil.w(20)
        spacing: ScreenUtil.w(10)

        ExImage {
            objectName: "rulesIllustration"
            anchors.horizontalCenter: parent.horizontalCenter
            name: "illustration_icon"
        }
        TokenText {
            objectName: "rulesTitle"
            anchors.horizontalCenter: parent.horizontalCenter
            token: "semiBold16textPrimary"
            text: Lt.text("activity_rules_title")
        }
        TokenText {
            objectName: "rulesHeader"
            x: ScreenUtil.w(20)
            width: parent.width - 2 * ScreenUtil.w(20)
            wrapMode: Text.Wrap
            token: "regular14textPrimary"
            text: Lt.text("activity_rules_eligibility_header")
        }
        TokenText {
            objectName: "rulesConditionKyc"
            x: ScreenUtil.w(20)
            width: parent.width - 2 * ScreenUtil.w(20)
            wrapMode: Text.Wrap
            token: "regular14textSecondary"
            text: "1. " + Lt.text("activity_rules_condition_kyc_done")
        }
        TokenText {
            objectName: "rulesConditionAi"
            x: ScreenUtil.w(20)
            width: parent.width - 2 * ScreenUtil.w(20)
            wrapMode: Text.Wrap
            token: "regular14textSecondary"
            text: "2. " + Lt.text("activity_rules_condition_ai_fund_dca")
        }
        Row {
            x: ScreenUtil.w(20)
            spacing: ScreenUtil.w(12)
            readonly property real buttonWidth: (column.width - 2 * ScreenUtil.w(20) - spacing) / 2

            XTextButton {
                objectName: "rulesKyc"
                width: parent.buttonWidth
                height: ScreenUtil.w(40)
                outlined: true
                onPressed: root.controller.tapKyc()
                TokenText { token: "medium14textPrimary"; text: Lt.text("common_kyc_verification") }
            }
            XTextButton {
                objectName: "rulesInvest"
                width: parent.buttonWidth
                height: ScreenUtil.w(40)
                backgroundColor: "#00ADCB"
                onPressed: root.controller.tapInvest()
                TokenText { token: "medium14textPrimary"; color: "#FFFFFF"; text: Lt.text("activity_rules_condition_vevoz_dca") }
            }
        }
    }
}

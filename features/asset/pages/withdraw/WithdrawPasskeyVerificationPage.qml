import QtQuick
import App
import App.features.asset

// The passkey step of the second-generation form: closes with the proof or "switch_to_regular".
BasePage {
    id: page
    objectName: "withdrawPasskeyPage"
    property QtObject ctl: WithdrawServices.make("passkey", page, null)
    Component.onCompleted: Qt.callLater(function() { if (page.ctl) page.ctl.start() })

    appBar: Component {
        CommonAppBar {
            width: parent ? parent.width : 375
            backCallback: function() { Router.back() }
        }
    }

    Column {
        anchors.fill: parent
        anchors.topMargin: 40
        spacing: 24
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: Lt.text("welcome_back")
            color: AppTheme.colors.textPrimary
            font.pointSize: ScreenUtil.spFont(22)
            font.weight: Font.Medium
        }
        Column {
            objectName: "withdrawPasskeyPicture"
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 12
            ThemedImage {
                objectName: "withdrawPasskeyImage"
                anchors.horizontalCenter: parent.horizontalCenter
                width: 96
                height: 96
                source: AppTheme.isDarkMode ? "assets/images/account/passkey_dark.svg"
                                            : "assets/images/account/passkey_light.svg"
            }
            Text {
                anchors.horizontalCenter: parent.horizontalCenter
                text: Lt.text("click_to_use_passkey")
                color: AppTheme.colors.textSecondary
                font.pointSize: ScreenUtil.spFont(14)
            }
            TapHandler { onTapped: page.ctl.start() }
        }
        Text {
            objectName: "withdrawPasskeyUnavailable"
            anchors.horizontalCenter: parent.horizontalCenter
            text: Lt.text("passkey_unavailable")
            color: AppTheme.colors.brand
            font.pointSize: ScreenUtil.spFont(14)
            TapHandler { onTapped: page.ctl.useRegular() }
        }
    }
    Text {
        objectName: "withdrawPasskeyUseRegular"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 32
        text: Lt.text("use_regular_verification")
        color: AppTheme.colors.brand
        font.pointSize: ScreenUtil.spFont(14)
        TapHandler { onTapped: page.ctl.useRegular() }
    }
}

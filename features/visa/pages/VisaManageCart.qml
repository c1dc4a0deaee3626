import QtQuick
import App
import App.features.visa

// "/ravu/visa/manage/cart" (by link): freeze or unfreeze the card behind a security check and a
// confirmation.
BasePage {
    id: page
    objectName: "visaManageCart"
    property var routeArguments
    readonly property QtObject manage: VisaServices.manageCard(page, page.routeArguments || ({}))

    appBar: Component {
        CommonAppBar {
            title: Lt.text("visa_management")
            backIconSize: ScreenUtil.w(20)
            backCallback: function() { Router.back() }
        }
    }

    Item {
        x: ScreenUtil.w(16)
        y: ScreenUtil.w(24)
        width: parent.width - ScreenUtil.w(32)
        height: ScreenUtil.w(30)
        Text {
            objectName: "visaFreezeLabel"
            anchors.verticalCenter: parent.verticalCenter
            text: Lt.text("visa_freeze")
            color: AppTheme.colors.textPrimary
            font.pointSize: ScreenUtil.pxFont(16)
        }
        ThemedImage {
            objectName: "visaFreezeSwitch"
            anchors.right: parent.right
            width: ScreenUtil.w(52)
            height: ScreenUtil.w(30)
            source: VisaServices.freezeSwitchImage(page.manage.isFrozen, AppTheme.isDarkMode)
            TapHandler { onTapped: page.manage.toggle() }
        }
    }

    Column {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: ScreenUtil.w(24)
        spacing: ScreenUtil.w(4)
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: ScreenUtil.w(6)
            ThemedImage {
                objectName: "visaManageLogo"
                anchors.verticalCenter: parent.verticalCenter
                width: ScreenUtil.w(18)
                height: ScreenUtil.w(18)
                source: "assets/image/" + (AppTheme.isDarkMode ? "dark" : "light") + "/logo.png"
            }
            Text {
                objectName: "visaManageBrand"
                textFormat: Text.PlainText
                text: "Morventa CARD"
                color: AppTheme.colors.textPrimary
                font.pointSize: ScreenUtil.pxFont(14)
                font.weight: Font.Medium
            }
        }
        Text {
            objectName: "visaManageVersion"
            anchors.horizontalCenter: parent.horizontalCenter
            textFormat: Text.PlainText
            text: Lt.text("version") + " 1.0.0"
            color: AppTheme.colors.textTertiary
            font.pointSize: ScreenUtil.pxFont(12)
        }
    }
}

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
            backCallback: function() { Router.back() }
        }
    }

    Item {
        x: 16
        y: 24
        width: parent.width - 32
        height: 30
        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: Lt.text("visa_freeze")
            color: AppTheme.colors.textPrimary
            font.pointSize: ScreenUtil.spFont(16)
        }
        ThemedImage {
            objectName: "visaFreezeSwitch"
            anchors.right: parent.right
            width: 52
            height: 30
            opacity: page.manage.canToggle ? 1 : 0.4
            source: VisaServices.freezeSwitchImage(page.manage.isFrozen, AppTheme.isDarkMode)
            TapHandler { onTapped: page.manage.toggle() }
        }
    }

    Column {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 24
        spacing: 4
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 6
            ThemedImage {
                objectName: "visaManageLogo"
                anchors.verticalCenter: parent.verticalCenter
                width: 18
                height: 18
                source: "assets/image/" + (AppTheme.isDarkMode ? "dark" : "light") + "/logo.png"
            }
            Text {
                textFormat: Text.PlainText
                text: "Morventa CARD"
                color: AppTheme.colors.textPrimary
                font.pointSize: ScreenUtil.spFont(14)
                font.weight: Font.Medium
            }
        }
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            textFormat: Text.PlainText
            text: Lt.text("version") + " 1.0.0"
            color: AppTheme.colors.textTertiary
            font.pointSize: ScreenUtil.spFont(12)
        }
    }
}

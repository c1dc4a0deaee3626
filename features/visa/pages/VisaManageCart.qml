import QtQuick
import App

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
        Rectangle {
            objectName: "visaFreezeSwitch"
            anchors.right: parent.right
            width: 52
            height: 30
            radius: 15
            opacity: page.manage.canToggle ? 1 : 0.4
            color: page.manage.isFrozen ? AppTheme.colors.btnPrimary : AppTheme.colors.dividerColor
            Rectangle {
                x: page.manage.isFrozen ? parent.width - width - 3 : 3
                anchors.verticalCenter: parent.verticalCenter
                width: 24
                height: 24
                radius: 12
                color: "white"
            }
            TapHandler { onTapped: page.manage.toggle() }
        }
    }

    Column {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 24
        spacing: 4
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: "Morventa CARD"
            color: AppTheme.colors.textPrimary
            font.pointSize: ScreenUtil.spFont(14)
            font.weight: Font.Medium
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

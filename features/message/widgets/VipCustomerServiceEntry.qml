import QtQuick
import App

// The VIP customer-service chat card: the support avatar with its unread dot, the VIP badge, the
// agent's name and Start Chat. It takes no space unless a user is signed in and the chat bot offers
// it; the card keeps no state of its own.
Item {
    id: root

    /// The VipCustomerServiceEntryController (VipCustomerServiceEntryController::find()).
    property QtObject entry: null
    property bool isLogin: false
    property real margin: 0

    readonly property bool shown: root.isLogin && root.entry !== null && root.entry.visible

    objectName: "vipCustomerServiceEntry"
    visible: root.shown
    width: parent ? parent.width : 375
    height: root.shown ? card.height + 2 * root.margin : 0

    BoxShadow {
        id: cardShadow
        objectName: "vipCustomerServiceShadow"
        x: card.x - cardShadow.extent
        y: card.y - cardShadow.extent
        width: card.width + 2 * cardShadow.extent
        height: card.height + 2 * cardShadow.extent
        color: "#14000000"
        cornerRadius: 8
        blurRadius: 8
        offsetY: 2
    }
    Rectangle {
        id: card
        objectName: "vipCustomerServiceCard"
        x: root.margin
        y: root.margin
        width: root.width - 2 * root.margin
        height: 64
        radius: 8
        color: AppTheme.isDarkMode ? AppTheme.colors.bgCommonSecondary : AppTheme.colors.paletteAmberA10
        border.width: 1
        border.color: AppTheme.colors.dividerPrimary

        Item {
            id: avatar
            x: 12
            anchors.verticalCenter: parent.verticalCenter
            width: 35
            height: 35
            ThemedImage {
                objectName: "vipCustomerServiceAvatar"
                anchors.fill: parent
                source: "assets/images/support_avatar_vip.png"
            }
            Rectangle {
                objectName: "vipCustomerServiceUnread"
                visible: root.entry !== null && root.entry.unread
                anchors.right: parent.right
                anchors.top: parent.top
                width: 10
                height: 10
                radius: 5
                color: "#FF3B30"
            }
        }

        Column {
            anchors.left: avatar.right
            anchors.leftMargin: 10
            anchors.right: startChat.left
            anchors.rightMargin: 10
            anchors.verticalCenter: parent.verticalCenter
            spacing: 2
            VipOfficialBadge { x: -10; type: "vip" }
            StyledText {
                objectName: "vipCustomerServiceName"
                width: parent.width
                text: root.entry ? root.entry.displayName : ""
                weight: "medium"
                pixelSize: ScreenUtil.sp(14)
                elide: Text.ElideRight
                maximumLineCount: 1
                color: AppTheme.colors.textPrimary
            }
        }

        Rectangle {
            id: startChat
            objectName: "vipCustomerServiceStartChat"
            anchors.right: parent.right
            anchors.rightMargin: 12
            anchors.verticalCenter: parent.verticalCenter
            width: startChatText.implicitWidth + 24
            height: 28
            radius: 14
            color: "transparent"
            border.width: 1
            border.color: AppTheme.colors.paletteAmber
            StyledText {
                id: startChatText
                anchors.centerIn: parent
                text: Lt.text("start_chat")
                weight: "medium"
                pixelSize: ScreenUtil.sp(12)
                color: AppTheme.colors.paletteAmber
            }
            TapHandler { gesturePolicy: TapHandler.WithinBounds; onTapped: if (root.entry) root.entry.startChat() }
        }
    }
}

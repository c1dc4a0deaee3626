import QtQuick
import App

// The newest official message for signed-in users (a chat message or a letter): its text on one
// line, tap to open the message centre; the cross slides it away until the next start or sign-out.
Item {
    id: root

    property HomeController home: null
    readonly property var message: root.home ? root.home.displayedLatestMessage : ({})

    objectName: "homeLatestMessage"
    clip: true
    visible: !!root.home && root.home.isLogin && root.home.showLatestMessage && !!root.message.title
    implicitHeight: visible ? 36 + ScreenUtil.h(8) : 0

    Rectangle {
        x: 16
        y: root.home && root.home.latestMessageClosing ? -height : ScreenUtil.h(4)
        opacity: root.home && root.home.latestMessageClosing ? 0 : 1
        Behavior on y { NumberAnimation { duration: 200 } }
        Behavior on opacity { NumberAnimation { duration: 200 } }
        width: parent.width - 32
        height: 36
        radius: 8
        color: AppTheme.colors.bg2
        Row {
            x: 12
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width - 44
            spacing: 8
            ThemedImage {
                anchors.verticalCenter: parent.verticalCenter
                width: 16; height: 16
                source: "assets/image/svg/ic_message_center.svg"
                tint: AppTheme.colors.textSecondary
            }
            StyledText {
                objectName: "homeLatestMessageTitle"
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width - 24
                elide: Text.ElideRight
                text: root.message.isIm && root.message.from ? root.message.from + ": " + (root.message.title || "")
                                                             : (root.message.title || "")
                pixelSize: ScreenUtil.sp(12)
                color: AppTheme.colors.textPrimary
            }
        }
        MouseArea { anchors.fill: parent; onClicked: root.home.openMessageCentre() }
        Item {
            objectName: "homeLatestMessageClose"
            anchors.right: parent.right
            width: 36; height: 36
            ThemedImage {
                anchors.centerIn: parent
                width: 12; height: 12
                source: "assets/images/icon_close_dialog.svg"
                tint: AppTheme.colors.textSecondary
            }
            MouseArea { anchors.fill: parent; onClicked: root.home.closeLatestMessage() }
        }
    }
}

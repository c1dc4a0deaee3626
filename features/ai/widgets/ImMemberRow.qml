import QtQuick
import App

// One member row: round avatar, nickname with the role badge, "UID:" with the id as given, and on
// the right what the page puts there (a chevron, the time left).
Item {
    id: root

    property var member: ({})
    property string uidText: ""
    property Component trailing: null
    /// The nickname's widest, before its ellipsis (the row's room by default).
    property real nameMaxWidth: Infinity

    signal avatarTapped()
    signal tapped()

    implicitWidth: parent ? parent.width : ScreenUtil.screenWidth
    implicitHeight: ScreenUtil.h(64)

    // A member without a picture of their own gets the app's image placeholder.
    NetImageWidget {
        id: avatar
        objectName: "memberAvatar"
        x: ScreenUtil.w(16)
        anchors.verticalCenter: parent.verticalCenter
        width: 36
        height: 36
        radius: 18
        url: root.member.faceUrl || ""
    }
    CustomInkWell { anchors.fill: avatar; onTap: root.avatarTapped() }
    Column {
        id: texts
        anchors.left: avatar.right
        anchors.leftMargin: ScreenUtil.w(10)
        anchors.right: trail.left
        anchors.rightMargin: ScreenUtil.w(8)
        anchors.verticalCenter: parent.verticalCenter
        spacing: ScreenUtil.h(4)
        Row {
            width: parent.width
            spacing: ScreenUtil.w(6)
            StyledText {
                objectName: "memberName"
                width: Math.min(implicitWidth, parent.width - badge.width - ScreenUtil.w(6), root.nameMaxWidth)
                text: root.member.nickName || ""
                elide: Text.ElideRight
                maximumLineCount: 1
                weight: "medium"
                pixelSize: ScreenUtil.sp(14)
                color: AppTheme.colors.textPrimary
            }
            Rectangle {
                id: badge
                objectName: "memberRoleBadge"
                readonly property int role: root.member.role || 0
                visible: role === 400 || role === 300
                width: visible ? badgeText.implicitWidth + ScreenUtil.w(8) : 0
                height: badgeText.implicitHeight + ScreenUtil.h(2)
                radius: ScreenUtil.r(2)
                anchors.verticalCenter: parent.verticalCenter
                color: Qt.rgba(AppTheme.colors.themeNormal.r, AppTheme.colors.themeNormal.g, AppTheme.colors.themeNormal.b, 0.12)
                StyledText {
                    id: badgeText
                    anchors.centerIn: parent
                    text: badge.role === 400 ? "Owner" : "Admin"
                    pixelSize: ScreenUtil.sp(10)
                    color: AppTheme.colors.themeNormal
                }
            }
        }
        StyledText {
            objectName: "memberUid"
            text: "UID:" + root.uidText
            pixelSize: ScreenUtil.sp(12)
            color: AppTheme.colors.textTertiary
        }
    }
    CustomInkWell { anchors.fill: texts; onTap: root.tapped() }
    Loader {
        id: trail
        anchors.right: parent.right
        anchors.rightMargin: ScreenUtil.w(16)
        anchors.verticalCenter: parent.verticalCenter
        sourceComponent: root.trailing
    }
}

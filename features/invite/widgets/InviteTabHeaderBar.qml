import QtQuick
import App

// The bar over a tab's list: an icon, a label and its count, and a link to the reward list.
Item {
    id: root
    property string label
    property string count
    property string linkText
    signal linkTapped()

    objectName: "inviteTabHeaderBar"
    width: parent ? parent.width : ScreenUtil.screenWidth
    height: 48
    clip: true
    // Rounded at the top only: the fill runs on past the clipped bottom edge.
    Rectangle {
        objectName: "tabHeaderFill"
        width: parent.width
        height: parent.height + radius
        radius: 8
        gradient: Gradient {
            orientation: Gradient.Horizontal
            GradientStop { position: 0; color: AppTheme.colors.paletteTealA20 }
            GradientStop { position: 1; color: AppTheme.colors.paletteTealA10 }
        }
    }
    Row {
        x: 16
        anchors.verticalCenter: parent.verticalCenter
        spacing: 6
        ThemedImage { width: 14; height: 14; anchors.verticalCenter: parent.verticalCenter; source: "assets/images/invite/icon_invite_head.svg" }
        StyledText { anchors.verticalCenter: parent.verticalCenter; text: root.label; pixelSize: 12; color: AppTheme.colors.textSecondary }
        StyledText {
            objectName: "tabHeaderCount"
            anchors.verticalCenter: parent.verticalCenter
            text: root.count
            weight: "bold"
            pixelSize: 16
            color: AppTheme.colors.textPrimary
        }
    }
    Row {
        anchors.right: parent.right
        anchors.rightMargin: 12
        anchors.verticalCenter: parent.verticalCenter
        spacing: 2
        StyledText {
            objectName: "tabHeaderLinkText"
            width: Math.min(implicitWidth, 80)
            elide: Text.ElideRight
            anchors.verticalCenter: parent.verticalCenter
            text: root.linkText
            pixelSize: 12
            color: AppTheme.colors.textSecondary
        }
        ThemedImage { width: 12; height: 12; anchors.verticalCenter: parent.verticalCenter; source: "assets/images/invite/arrow_right.svg" }
    }
    CustomInkWell {
        objectName: "tabHeaderLink"
        anchors.right: parent.right
        width: 120
        height: parent.height
        onTap: root.linkTapped()
    }
}

import QtQuick
import App

// A loading placeholder: the content in a box of the page colour under a light band that sweeps
// from left to right every 1.5 s.
Item {
    id: root

    default property alias content: holder.data

    objectName: "intoShimmer"
    implicitWidth: holder.childrenRect.width
    implicitHeight: holder.childrenRect.height
    clip: true

    Rectangle {
        anchors.fill: parent
        color: AppTheme.colors.bgCommonPrimary
    }
    Item { id: holder; anchors.fill: parent }
    Rectangle {
        id: band
        width: parent.width
        height: parent.height
        gradient: Gradient {
            orientation: Gradient.Horizontal
            GradientStop { position: 0; color: AppTheme.colors.blackWhiteA8 }
            GradientStop { position: 0.35; color: AppTheme.colors.blackWhiteA8 }
            GradientStop { position: 0.5; color: AppTheme.colors.inputBackground }
            GradientStop { position: 0.65; color: AppTheme.colors.blackWhiteA8 }
            GradientStop { position: 1; color: AppTheme.colors.blackWhiteA8 }
        }
        opacity: 0.6
        NumberAnimation on x {
            from: -root.width
            to: root.width
            duration: 1500
            loops: Animation.Infinite
            running: root.visible
        }
    }
}

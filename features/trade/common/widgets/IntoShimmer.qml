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
    // The sweep covers the whole box at every moment: three widths wide, base colour beyond the
    // highlight, so the box never shows through unshimmered.
    Rectangle {
        id: band
        width: 3 * parent.width
        height: parent.height
        gradient: Gradient {
            orientation: Gradient.Horizontal
            GradientStop { position: 0; color: AppTheme.colors.blackWhiteA8 }
            GradientStop { position: 0.45; color: AppTheme.colors.blackWhiteA8 }
            GradientStop { position: 0.5; color: AppTheme.colors.inputBackground }
            GradientStop { position: 0.55; color: AppTheme.colors.blackWhiteA8 }
            GradientStop { position: 1; color: AppTheme.colors.blackWhiteA8 }
        }
        NumberAnimation on x {
            from: -2 * root.width
            to: 0
            duration: 1500
            loops: Animation.Infinite
            running: root.visible
        }
    }
}

import QtQuick
import App

// The hub's header picture, covered by the page background as the list scrolls (fade 0..1).
Item {
    id: root
    property real fade: 0
    property string source

    objectName: "inviteToolbarImage"
    width: ScreenUtil.w(375)
    height: 320

    ThemedImage {
        anchors.fill: parent
        fit: "cover"
        source: root.source
    }
    Rectangle {
        anchors.fill: parent
        color: AppTheme.colors.bgCommonPrimary
        opacity: root.fade
    }
}

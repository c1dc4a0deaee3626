import QtQuick
import App

// A dialog showing the caller's content in a white box with a 10-point inner margin, scrolling when
// the content is taller than the screen allows.
Item {
    id: dialog
    objectName: "adaptiveDialog"

    property url contentUrl
    property var contentProperties: ({})
    property real cornerRadius: ScreenUtil.r(16)
    /// The part of the screen the box may take.
    property real maxHeight: (Window.height > 0 ? Window.height : 812) * 0.8
    property alias contentItem: loader.item

    width: (Window.width > 0 ? Window.width : 375) - 2 * ScreenUtil.w(24)
    height: Math.min(loader.height + 2 * ScreenUtil.h(10), maxHeight)

    Rectangle {
        objectName: "adaptiveDialogBox"
        anchors.fill: parent
        radius: dialog.cornerRadius
        color: "#FFFFFF"
    }

    Flickable {
        id: scroll
        objectName: "adaptiveDialogScroll"
        anchors.fill: parent
        clip: true
        contentWidth: width
        contentHeight: loader.height + 2 * ScreenUtil.h(10)
        boundsBehavior: Flickable.StopAtBounds

        Loader {
            id: loader
            objectName: "adaptiveDialogContent"
            x: ScreenUtil.w(10)
            y: ScreenUtil.h(10)
            width: scroll.width - 2 * ScreenUtil.w(10)
        }
    }

    Component.onCompleted: loader.setSource(dialog.contentUrl, dialog.contentProperties)
}

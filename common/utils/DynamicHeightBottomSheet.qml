import QtQuick
import App

// A bottom sheet whose content keeps a 16-point margin and is at most maxHeight high, scrolling
// inside it; shorter content makes the sheet only as high as it is plus the margins. Closed by a
// tap outside or by dragging it down.
Item {
    id: sheet
    objectName: "dynamicHeightBottomSheet"

    property url contentUrl
    property var contentProperties: ({})
    property real maxHeight: 200
    property alias contentItem: loader.item
    readonly property real dragCloseDistance: 48

    width: parent ? parent.width : 375
    height: Math.min(loader.height + 32, maxHeight)

    Rectangle {
        objectName: "dynamicHeightBottomSheetBackground"
        anchors.fill: parent
        radius: 20
        color: AppTheme.colors.bgCommonPrimary

        // Square bottom corners.
        Rectangle {
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            height: parent.radius
            color: parent.color
        }
    }

    Flickable {
        id: scroll
        objectName: "dynamicHeightBottomSheetScroll"
        anchors.fill: parent
        clip: true
        contentWidth: width
        contentHeight: loader.height + 32
        boundsBehavior: Flickable.StopAtBounds

        Loader {
            id: loader
            objectName: "dynamicHeightBottomSheetContent"
            x: 16
            y: 16
            width: scroll.width - 32
        }
    }

    DragHandler {
        id: drag
        target: null
        xAxis.enabled: false
        onActiveChanged: {
            if (!active && translation.y > sheet.dragCloseDistance)
                Router.closeBottomSheet()
        }
    }

    Component.onCompleted: loader.setSource(sheet.contentUrl, sheet.contentProperties)
}

import QtQuick
import App

// A header of fixed size pinned at the top of a scrolling page. With a flickable and the header's
// inline place (anchorItem) it shows once that place has scrolled out of view; without them it
// always stays.
Item {
    id: root

    property Flickable flickable: null
    property Item anchorItem: null
    property real preferredSize: ScreenUtil.w(44)
    default property alias child: holder.data

    objectName: "stickyWidgetDelegate"
    y: root.flickable ? root.flickable.y : 0
    height: root.preferredSize
    visible: root.flickable === null || root.anchorItem === null || root.flickable.contentY > root.anchorItem.y
    z: 1

    Item {
        id: holder
        anchors.fill: parent
    }
}

import QtQuick
import App

// A pinned header over a scrolling page: once the page has scrolled its inline copy of the header
// (anchorItem) out of view, the child shows at the page's top, stretched over the header's height.
Item {
    id: root

    property Flickable flickable: null
    /// The header's place in the page's content.
    property Item anchorItem: null
    property real minExtent: ScreenUtil.w(44)
    property real maxExtent: root.minExtent
    default property alias child: holder.data

    objectName: "stickyTabBarDelegate"
    y: root.flickable ? root.flickable.y : 0
    height: Math.max(root.minExtent, root.maxExtent)
    visible: root.flickable !== null && root.anchorItem !== null && root.flickable.contentY > root.anchorItem.y
    z: 1

    Item {
        id: holder
        anchors.fill: parent
    }
}

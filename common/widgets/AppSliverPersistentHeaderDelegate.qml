import QtQuick

// A pinned list header of fixed height: use as a ListView header with
// headerPositioning: ListView.OverlayHeader.
//   header: AppSliverPersistentHeaderDelegate { fixedHeight: 44; child: Component { ... } }
Item {
    id: root

    property real fixedHeight: 0
    readonly property real minExtent: root.fixedHeight
    readonly property real maxExtent: root.fixedHeight
    property Component child: null

    objectName: "appSliverPersistentHeader"
    implicitWidth: parent ? parent.width : loader.implicitWidth
    height: root.fixedHeight
    z: 2

    Loader {
        id: loader
        anchors.fill: parent
        sourceComponent: root.child
    }
}

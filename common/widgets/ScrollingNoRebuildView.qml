import QtQuick
import App

// Holds back new items while its list scrolls, so live data does not move rows under the finger.
// The builder's root gets `items`; when it is a Flickable (a ListView), its scrolling is watched.
//   ScrollingNoRebuildView { items: model.rows; builder: Component { ListView { property var items; model: items } } }
Item {
    id: root

    property var items
    property Component builder: null
    readonly property alias viewState: viewState
    readonly property var child: loader.item

    objectName: "scrollingNoRebuildView"
    implicitWidth: loader.implicitWidth
    implicitHeight: loader.implicitHeight

    ScrollingNoRebuildViewState {
        id: viewState
        items: root.items
    }

    Loader {
        id: loader
        anchors.fill: parent
        sourceComponent: root.builder
        onLoaded: {
            if ("items" in item)
                item.items = Qt.binding(() => viewState.shownItems)
            if (item instanceof Flickable) {
                item.movementStarted.connect(viewState.scrollStarted)
                item.movementEnded.connect(viewState.scrollEnded)
            }
        }
    }
}

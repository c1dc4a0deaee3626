import QtQuick
import App

// Holds back new items while its list scrolls, so live data does not move rows under the finger.
// The builder's root gets `items`; the first Flickable at or below the root (a ListView) has its
// scrolling watched.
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

    // Breadth first, so the outermost scrolling view below the root is the one watched.
    function findFlickable(top) {
        const queue = [top]
        while (queue.length > 0) {
            const next = queue.shift()
            if (next instanceof Flickable)
                return next
            for (let i = 0; i < next.children.length; ++i)
                queue.push(next.children[i])
        }
        return null
    }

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
            const scroller = root.findFlickable(item)
            if (scroller) {
                scroller.movementStarted.connect(viewState.scrollStarted)
                scroller.movementEnded.connect(viewState.scrollEnded)
            }
        }
    }
}

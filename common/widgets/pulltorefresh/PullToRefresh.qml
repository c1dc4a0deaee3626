import QtQuick
import App

// A pull-to-refresh container around one Flickable (usually a ListView): pulling down past the
// header's height and letting go refreshes, pulling up at the end loads more. The refresh
// controller keeps the header and footer states; the screen's controller ends them.
Item {
    id: root

    property QtObject controller: null
    property bool enablePullDown: true
    property bool enablePullUp: false
    default property alias content: holder.data
    property Flickable flickable: holder.children.length > 0 ? holder.children[0] : null
    readonly property real headerHeight: 60
    readonly property string headerState: root.controller ? root.controller.headerState : "idle"
    readonly property string footerState: root.controller ? root.controller.footerState : "idle"
    readonly property bool headerShown: root.headerState === "refreshing" || root.headerState === "completed"
                                        || root.headerState === "failed"
    signal refresh()
    signal loadMore()

    objectName: "pullToRefresh"
    clip: true

    function release() {
        if (!root.controller || !root.flickable)
            return
        if (root.enablePullDown && root.controller.headerState === "canRefresh")
            root.controller.beginRefresh()
        else if (root.enablePullUp && root.controller.footerState === "canLoading")
            root.controller.beginLoading()
    }

    Connections {
        target: root.controller
        ignoreUnknownSignals: true
        function onRefreshRequested() { root.refresh() }
        function onLoadRequested() { root.loadMore() }
    }

    Connections {
        target: root.flickable
        ignoreUnknownSignals: true
        function onContentYChanged() {
            if (!root.controller || !root.flickable.dragging)
                return
            const pulled = root.flickable.originY - root.flickable.contentY
            if (root.enablePullDown)
                root.controller.setCanRefresh(pulled >= root.headerHeight)
            const over = root.flickable.contentY + root.flickable.height
                         - (root.flickable.originY + root.flickable.contentHeight + root.flickable.bottomMargin)
            if (root.enablePullUp)
                root.controller.setCanLoading(over >= root.headerHeight && root.flickable.contentHeight > 0)
        }
        function onDraggingChanged() { if (!root.flickable.dragging) root.release() }
    }

    Item {
        id: holder
        objectName: "pullToRefreshContent"
        anchors.fill: parent
    }

    // The header moves down with the content and stays while a refresh runs and shortly after.
    RefreshHeadView {
        id: header
        objectName: "pullToRefreshHeader"
        width: root.width
        height: root.headerHeight
        visible: root.enablePullDown && (root.headerShown || (root.flickable && root.flickable.contentY < root.flickable.originY))
        // Still while the result shows; plays while pulled and while the refresh runs.
        running: root.headerState !== "completed" && root.headerState !== "failed"
        y: root.headerShown ? 0 : (root.flickable ? Math.min(0, root.flickable.originY - root.flickable.contentY - root.headerHeight) : -root.headerHeight)
    }

    Binding {
        target: root.flickable
        when: root.flickable !== null
        property: "topMargin"
        value: root.headerShown && root.enablePullDown ? root.headerHeight : 0
        restoreMode: Binding.RestoreBindingOrValue
    }

    Component.onCompleted: {
        if (root.controller && root.controller.attach() && root.enablePullDown)
            root.controller.beginRefresh()
    }
    Component.onDestruction: if (root.controller) root.controller.detach()
}

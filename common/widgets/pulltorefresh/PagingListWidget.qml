import QtQuick
import App

// A page-number listing: rows separated by 12-point gaps, pull-down reloads from page 1 and pull-up
// (while more pages exist) loads the next. The controller is found in the service locator by its
// type name, or given directly.
Item {
    id: root

    property string controllerType
    property QtObject controller: binding.safeController
    /// One row: a component with `item` and `index` properties.
    property Component itemBuilder: null
    property Component emptyBuilder: null
    property bool enableLoadMore: true
    property bool enableRefresh: true
    /// The list's inner padding, scrolled with the rows: one number for every side, or {left, top, right, bottom}.
    property var padding: 0
    readonly property var _insets: typeof root.padding === "number"
                                   ? {left: root.padding, top: root.padding, right: root.padding, bottom: root.padding}
                                   : root.padding
    /// The empty content when none is given: the standard empty placeholder.
    readonly property Component defaultEmptyBuilder: defaultEmpty
    /// Free room below the last row, so a row can scroll clear of a button pinned over the list.
    property real bottomSpace: 0
    readonly property ListView listView: list

    objectName: "pagingListWidget"

    PageControllerBinding {
        id: binding
        typeName: root.controllerType
        createController: false
        deleteOnClose: false
    }

    PullToRefresh {
        id: refresher
        anchors.fill: parent
        controller: root.controller ? root.controller.refreshController : null
        enablePullDown: root.enableRefresh
        enablePullUp: root.enableLoadMore && root.controller !== null && root.controller.hasMore
        onRefresh: root.controller.requestRefreshData()
        onLoadMore: root.controller.requestLoadMoreData()

        ListView {
            id: list
            objectName: "pagingList"
            anchors.fill: parent
            leftMargin: root._insets.left || 0
            rightMargin: root._insets.right || 0
            // The refresh container owns the list's top margin: the top padding is a header.
            header: Item { width: 1; height: root._insets.top || 0 }
            flickableDirection: Flickable.VerticalFlick
            boundsBehavior: Flickable.DragOverBounds
            spacing: 12
            bottomMargin: (root._insets.bottom || 0) + root.bottomSpace
            model: root.controller ? root.controller.model : null
            delegate: CustomInkWell {
                id: row
                required property var item
                required property int index
                objectName: "pagingRow_" + row.index
                width: ListView.view.width - ListView.view.leftMargin - ListView.view.rightMargin
                height: rowLoader.height
                Loader {
                    id: rowLoader
                    width: parent.width
                    sourceComponent: root.itemBuilder
                    onLoaded: {
                        rowLoader.item.item = Qt.binding(() => row.item)
                        rowLoader.item.index = Qt.binding(() => row.index)
                    }
                }
            }
            footer: LoadFootView {
                width: list.width - list.leftMargin - list.rightMargin
                loadState: root.controller && refresher.enablePullUp ? root.controller.refreshController.footerState : "idle"
            }
        }
    }

    Loader {
        objectName: "pagingListEmpty"
        anchors.centerIn: parent
        active: root.controller !== null && root.controller.itemCount === 0
        sourceComponent: root.emptyBuilder !== null ? root.emptyBuilder : root.defaultEmptyBuilder
    }

    Component {
        id: defaultEmpty
        EmptyDataWidget {}
    }
}

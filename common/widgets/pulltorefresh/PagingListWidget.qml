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
    property Component itemDelegate: null
    property Component emptyComponent: null
    property bool enableLoadMore: true
    property bool enableRefresh: true
    property real padding: 0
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
            anchors.margins: root.padding
            flickableDirection: Flickable.VerticalFlick
            boundsBehavior: Flickable.DragOverBounds
            spacing: 12
            bottomMargin: root.bottomSpace
            model: root.controller ? root.controller.model : null
            delegate: CustomInkWell {
                id: row
                required property var item
                required property int index
                objectName: "pagingRow_" + row.index
                width: ListView.view.width
                height: rowLoader.height
                Loader {
                    id: rowLoader
                    width: parent.width
                    sourceComponent: root.itemDelegate
                    onLoaded: {
                        rowLoader.item.item = Qt.binding(() => row.item)
                        rowLoader.item.index = Qt.binding(() => row.index)
                    }
                }
            }
            footer: LoadFootView {
                width: list.width
                loadState: root.controller && refresher.enablePullUp ? root.controller.refreshController.footerState : "idle"
            }
        }
    }

    Loader {
        objectName: "pagingListEmpty"
        anchors.centerIn: parent
        active: root.controller !== null && root.controller.itemCount === 0
        sourceComponent: root.emptyComponent !== null ? root.emptyComponent : defaultEmpty
    }

    Component {
        id: defaultEmpty
        EmptyDataWidget {}
    }
}

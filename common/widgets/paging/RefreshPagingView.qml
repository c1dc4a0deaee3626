import QtQuick
import App

// A page-key listing that loads its next page by itself as rows near the end are built. Pull-down
// refreshes; while more pages are coming a spinner row ends the list. The controller is found in
// the service locator by its type name, or given directly.
Item {
    id: root

    property string controllerType
    property QtObject controller: binding.safeController
    /// One row: a component with `item` and `index` properties.
    property Component listBuilder: null
    property Component emptyBuilder: null
    readonly property string status: root.controller ? root.controller.status : "init"
    readonly property ListView listView: list

    objectName: "refreshPagingView"

    PageControllerBinding {
        id: binding
        typeName: root.controllerType
        createController: false
        deleteOnClose: false
    }

    PullToRefresh {
        anchors.fill: parent
        controller: root.controller ? root.controller.refreshController : null
        enablePullDown: true
        enablePullUp: false
        onRefresh: root.controller.refresh()

        ListView {
            id: list
            objectName: "refreshPagingList"
            anchors.fill: parent
            flickableDirection: Flickable.VerticalFlick
            boundsBehavior: Flickable.DragOverBounds
            model: root.controller ? root.controller.model : null
            delegate: Item {
                id: row
                required property var item
                required property int index
                objectName: "refreshPagingRow_" + row.index
                width: ListView.view.width
                height: rowLoader.height
                Loader {
                    id: rowLoader
                    width: parent.width
                    sourceComponent: root.listBuilder
                    onLoaded: {
                        rowLoader.item.item = Qt.binding(() => row.item)
                        rowLoader.item.index = Qt.binding(() => row.index)
                    }
                }
            }
            footer: LoadFootView {
                width: list.width
                loadState: root.status === "ongoing" ? "loading" : "idle"
            }
        }

    }

    // Drawn over the (empty) list, which still takes the pull-down.
    Loader {
        objectName: "refreshPagingEmpty"
        // As wide as the view: the placeholder centres its message in the width it is given.
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        active: root.status === "noItemsFound"
        sourceComponent: root.emptyBuilder !== null ? root.emptyBuilder : defaultEmpty
    }

    Component {
        id: defaultEmpty
        EmptyDataWidget {}
    }
}

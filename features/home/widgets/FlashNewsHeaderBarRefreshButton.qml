import QtQuick
import App
import App.features.home

// The refresh icon of the flash-news header bar. A tap spins it and fires `tap`; every refresh the
// home controller counts (from either flash-news button) spins it again from the start.
//   FlashNewsHeaderBarRefreshButton { controller: home; onTap: home.refreshFlashNewsAndScrollToTop() }
Item {
    id: root

    property HomeController controller
    readonly property alias spinning: spin.running

    signal tap()

    objectName: "flashNewsHeaderBarRefreshButton"
    implicitWidth: icon.width
    implicitHeight: icon.height

    RefreshButtonState {
        id: spin
        controller: root.controller
        onTap: root.tap()
    }

    CustomInkWell {
        objectName: "flashNewsHeaderBarRefreshTap"
        anchors.fill: parent
        onTap: spin._handleTap()

        ExImage {
            id: icon
            objectName: "flashNewsHeaderBarRefreshIcon"
            name: "icon_information_refresh"
            rotation: spin.value * 2 * 3.14159 * 180 / Math.PI
        }
    }
}

import QtQuick
import App
import App.features.home

// The refresh icon of the flash-news list. A tap spins it and fires `tap`; every refresh the home
// controller counts (from either flash-news button) spins it again from the start.
//   FlashNewsWidgetRefreshButton { controller: home; onTap: home.refreshFlashNewsAndScrollToTop() }
Item {
    id: root

    property HomeController controller
    readonly property alias spinning: spin.running

    signal tap()

    objectName: "flashNewsWidgetRefreshButton"
    implicitWidth: icon.width
    implicitHeight: icon.height

    RefreshButtonState {
        id: spin
        controller: root.controller
        resetWhenDone: true
        onTap: root.tap()
    }

    CustomInkWell {
        objectName: "flashNewsWidgetRefreshTap"
        anchors.fill: parent
        onTap: spin._handleTap()

        ExImage {
            id: icon
            objectName: "flashNewsWidgetRefreshIcon"
            name: "icon_information_refresh"
            rotation: spin.value * 360
        }
    }
}

import QtQuick
import App

// Shows OverlayHost's entries (toasts, the loading overlay) above every page and dialog.
// Place it last in the root window, filling it.
Item {
    id: overlayRoot
    objectName: "overlayLayer"
    z: 1000

    Repeater {
        model: OverlayHost

        delegate: Loader {
            id: entry
            required property int entryId
            required property url entryUrl
            required property var entryProperties

            objectName: "overlayEntry_" + entryId
            width: overlayRoot.width
            height: overlayRoot.height
            Component.onCompleted: entry.setSource(entry.entryUrl, entry.entryProperties)
        }
    }
}

import QtQuick
import App

// The base of the profile's tab lists: one row per entry its owner hands it, with room above for
// the page's header and below, so that a short list can still slide the header away.
ListView {
    id: root

    /// The registered controller the rows come from; the list never creates it.
    property QtObject controller: null
    property real topSpace: 0
    property real bottomSpace: 0

    clip: true
    header: Item { width: 1; height: root.topSpace }
    bottomMargin: root.bottomSpace
}

import QtQuick
import App

// Pages side by side whose height follows the page on show, animating over 100 ms when the page
// changes. Pages change only through currentIndex (a tab bar sets it), never by dragging; each page
// is built when first shown and kept afterwards.
//   ExpandablePageView { pages: [pageA, pageB]; currentIndex: tabs.currentIndex; onPageChanged: (i) => ... }
Item {
    id: root

    property list<Component> pages
    property int currentIndex: 0
    property int pageAnimationDuration: 300
    readonly property alias viewState: viewState
    readonly property real position: root.width > 0 ? -strip.x / root.width : root.currentIndex

    signal pageChanged(int index)

    objectName: "expandablePageView"
    clip: true
    implicitHeight: root.shownHeight
    property real shownHeight: viewState.targetHeight
    /// While the height or the page is still on its way.
    readonly property bool moving: root.shownHeight !== viewState.targetHeight || strip.x !== strip.restX

    Behavior on shownHeight {
        NumberAnimation {
            duration: viewState.animationDuration
            easing.type: Easing.InOutCubic
        }
    }

    ExpandablePageViewState {
        id: viewState
        initialPage: root.currentIndex
    }

    onPositionChanged: viewState._updatePage(root.position)
    onPagesChanged: viewState.pageCount = root.pages.length
    Component.onCompleted: {
        viewState.pageCount = root.pages.length
        root.notifiedPage = viewState.currentPage
    }

    property int notifiedPage: -1

    Connections {
        target: viewState
        function onChanged() {
            if (root.notifiedPage >= 0 && viewState.currentPage !== root.notifiedPage) {
                root.notifiedPage = viewState.currentPage
                root.pageChanged(viewState.currentPage)
            }
        }
    }

    Item {
        id: strip
        readonly property real restX: -Math.min(Math.max(root.currentIndex, 0), Math.max(root.pages.length - 1, 0)) * root.width
        x: restX
        width: root.width * root.pages.length
        height: root.height

        Behavior on x {
            NumberAnimation {
                duration: root.pageAnimationDuration
                easing.type: Easing.OutCubic
            }
        }

        Repeater {
            model: root.pages.length

            delegate: KeepAliveWrapper {
                id: slot

                required property int index

                objectName: "expandablePage_" + slot.index
                x: slot.index * root.width
                width: root.width
                wanted: Math.abs(root.position - slot.index) < 1
                sourceComponent: OverflowPage {
                    width: root.width
                    page: root.pages[slot.index]
                    onSizeReported: (h) => viewState.reportSize(slot.index, h)
                }
            }
        }
    }
}

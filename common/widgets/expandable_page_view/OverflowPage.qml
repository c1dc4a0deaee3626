import QtQuick

// A page of ExpandablePageView: as wide as the view, as high as its content wants, aligned to the top.
Item {
    id: root

    property Component page: null

    signal sizeReported(real height)

    objectName: "overflowPage"

    SizeReportingWidget {
        width: root.width
        onSizeReported: (w, h) => root.sizeReported(h)

        Loader {
            width: parent.width
            sourceComponent: root.page
        }
    }
}

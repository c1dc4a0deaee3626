import QtQuick
import App

// Grey blocks of a loading skeleton. lines lists the blocks as {width, height}; LineWidget is one block.
//   RavuBaseSkeleton { lines: [{ width: 120, height: 14 }, { width: 200, height: 12 }] }
Column {
    id: root

    component LineWidget: Rectangle {
        color: AppTheme.colors.pageTertiary
    }

    property var lines: []

    objectName: "ravuBaseSkeleton"
    spacing: ScreenUtil.h(8)

    Repeater {
        model: root.lines

        delegate: LineWidget {
            required property var modelData
            objectName: "ravuSkeletonLine"
            width: modelData.width
            height: modelData.height
        }
    }
}

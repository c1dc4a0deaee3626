import QtQuick
import App
import App.features.ai

// The income analysis page while its balances load: the header, the period chips, then a chart
// card, a statistics card and a second chart card, all as placeholder bars.
Flickable {
    id: root

    readonly property real margin: ScreenUtil.w(16)

    objectName: "inComeAnalyzeSkeleton"
    contentHeight: column.height + ScreenUtil.w(24)
    clip: true
    interactive: contentHeight > height

    component ChartCard: Rectangle {
        width: parent.width
        height: inner.height + ScreenUtil.w(24)
        radius: ScreenUtil.w(8)
        color: "transparent"
        border.width: 1
        border.color: AppTheme.colors.borderDefault
        property bool statistics: false
        Column {
            id: inner
            x: ScreenUtil.w(12)
            y: ScreenUtil.w(12)
            width: parent.width - ScreenUtil.w(24)
            spacing: ScreenUtil.w(10)
            SkeletonWidget { width: ScreenUtil.w(120); height: ScreenUtil.w(16) }
            Item {
                width: parent.width
                height: ScreenUtil.w(14)
                SkeletonWidget { width: ScreenUtil.w(90); height: parent.height }
                SkeletonWidget { anchors.right: parent.right; width: ScreenUtil.w(70); height: parent.height }
            }
            Row {
                visible: parent.parent.statistics
                width: parent.width
                spacing: ScreenUtil.w(8)
                Repeater { model: 3; SkeletonWidget { width: (inner.width - 2 * ScreenUtil.w(8)) / 3; height: ScreenUtil.w(28) } }
            }
            Repeater {
                model: parent.parent.statistics ? 5 : 6
                SkeletonWidget { width: inner.width; height: parent.parent.statistics ? ScreenUtil.w(36) : 1 }
            }
            Row {
                visible: !parent.parent.statistics
                width: parent.width
                spacing: ScreenUtil.w(8)
                Repeater { model: 6; SkeletonWidget { width: (inner.width - 5 * ScreenUtil.w(8)) / 6; height: ScreenUtil.w(10) } }
            }
        }
    }

    Column {
        id: column
        x: root.margin
        y: ScreenUtil.w(16)
        width: root.width - 2 * root.margin
        spacing: ScreenUtil.w(12)
        SkeletonWidget { width: ScreenUtil.w(160); height: ScreenUtil.w(14) }
        SkeletonWidget { width: ScreenUtil.w(220); height: ScreenUtil.w(28) }
        SkeletonWidget { width: ScreenUtil.w(120); height: ScreenUtil.w(12) }
        SkeletonWidget { width: ScreenUtil.w(200); height: ScreenUtil.w(12) }
        Row {
            spacing: ScreenUtil.w(8)
            Repeater { model: 3; SkeletonWidget { width: ScreenUtil.w(72); height: ScreenUtil.w(28) } }
        }
        ChartCard {}
        ChartCard { statistics: true }
        ChartCard {}
    }
}

import QtQuick
import App
import App.features.asset

// How a total splits over a few named amounts: the ring on the left (touch selects a slice), the
// legend with each item's share on the right (a tap selects its row), the selected item's name
// and share in the ring's centre. Shares are masked while hideAmount is set.
Item {
    id: root
    /// A FundPieData (AssetServices.fundPieData).
    property var pieData: AssetServices.fundPieData({})
    property int selectedIndex: -1
    readonly property var palette: ["#00B7D4", "#FECA39", "#C6C7F8", "#FF6C6C", "#6AA4E6", "#95A4FC"]
    readonly property var items: root.pieData && root.pieData.items ? root.pieData.items : []
    readonly property var values: root.pieData ? root.pieData.sliceValues() : []
    readonly property bool hasSlices: root.values.some(v => v > 0)
    // A change of the slices moves from the drawn values to the new ones in 150 ms, linearly.
    property var _fromValues: []
    property var _toValues: []
    property real _progress: 1
    readonly property var drawnValues: {
        const t = root._progress
        const n = Math.max(root._fromValues.length, root._toValues.length)
        const out = []
        for (let i = 0; i < n; ++i) {
            const a = i < root._fromValues.length ? root._fromValues[i] : 0
            const b = i < root._toValues.length ? root._toValues[i] : 0
            out.push(a + (b - a) * t)
        }
        return out
    }
    onValuesChanged: {
        const next = root.values.slice()
        if (root._toValues.length === 0) {
            root._fromValues = next
            root._toValues = next
            return
        }
        if (JSON.stringify(next) === JSON.stringify(root._toValues))
            return
        root._fromValues = root.drawnValues
        root._toValues = next
        slideAnimation.restart()
    }
    Component.onCompleted: { root._fromValues = root.values.slice(); root._toValues = root._fromValues }
    NumberAnimation {
        id: slideAnimation
        target: root
        property: "_progress"
        from: 0
        to: 1
        duration: 150
        easing.type: Easing.Linear
    }

    objectName: "fundCommonPieChart"
    width: parent ? parent.width : 375
    implicitHeight: Math.max(ring.height, legend.height) + 32

    function shareOf(index) {
        return root.pieData.shareText(index)
    }

    RingChart {
        id: ring
        objectName: "fundPieRing"
        x: 16
        y: 16
        // The 88-wide ring and room for the selected slice's extra 4 on each side.
        width: ScreenUtil.w(88 + 8)
        height: ScreenUtil.w(88 + 8)
        values: root.hasSlices ? root.drawnValues : [1]
        colors: root.hasSlices ? root.palette : [AppTheme.colors.cardBg1]
        selectedIndex: root.hasSlices ? root.selectedIndex : -1
        holeRadius: ScreenUtil.w(30)
        thickness: ScreenUtil.w(14)
        selectedExtra: ScreenUtil.w(4)
        gap: ScreenUtil.w(1)
        startAngle: 30

        MouseArea {
            anchors.fill: parent
            function pick(mouse) {
                const hit = ring.hitTest(mouse.x, mouse.y)
                root.selectedIndex = root.hasSlices ? hit : -1
            }
            onPressed: mouse => pick(mouse)
            onPositionChanged: mouse => pick(mouse)
        }

        Column {
            objectName: "fundPieCentre"
            anchors.centerIn: parent
            visible: root.selectedIndex >= 0 && root.selectedIndex < root.items.length
            Text {
                anchors.horizontalCenter: parent.horizontalCenter
                textFormat: Text.PlainText
                text: parent.visible ? root.items[root.selectedIndex].name : ""
                color: AppTheme.colors.textSecondary
                font.pointSize: ScreenUtil.spFont(10)
            }
            Text {
                objectName: "fundPieCentreShare"
                anchors.horizontalCenter: parent.horizontalCenter
                textFormat: Text.PlainText
                text: !parent.visible ? "" : (root.pieData.hideAmount ? "****" : root.shareOf(root.selectedIndex))
                color: AppTheme.colors.textPrimary
                font.pointSize: ScreenUtil.spFont(12)
                font.weight: Font.Bold
            }
        }
    }

    Flickable {
        id: legendView
        anchors.left: ring.right
        anchors.leftMargin: 24
        anchors.right: parent.right
        anchors.rightMargin: 16
        y: 16
        height: Math.min(legend.height, ScreenUtil.w(252))
        contentHeight: legend.height
        clip: true
        interactive: legend.height > ScreenUtil.w(252)
        Column {
            id: legend
            width: legendView.width
            spacing: 10
            Repeater {
                model: root.items.length
                Item {
                    required property int index
                    objectName: "fundPieLegend" + index
                    width: legend.width
                    height: 20
                    Rectangle {
                        anchors.verticalCenter: parent.verticalCenter
                        width: 8
                        height: 8
                        radius: 2
                        color: root.palette[index % 6]
                    }
                    Text {
                        x: 14
                        anchors.verticalCenter: parent.verticalCenter
                        textFormat: Text.PlainText
                        text: root.items[index].name
                        color: AppTheme.colors.textPrimary
                        font.pointSize: ScreenUtil.spFont(13)
                    }
                    Text {
                        objectName: "fundPieLegendShare" + index
                        anchors.right: parent.right
                        anchors.verticalCenter: parent.verticalCenter
                        textFormat: Text.PlainText
                        text: root.pieData.hideAmount ? "**** " : root.shareOf(index)
                        color: AppTheme.colors.textPrimary
                        font.pointSize: ScreenUtil.spFont(13)
                    }
                    TapHandler { onTapped: root.selectedIndex = index }
                }
            }
        }
    }
}

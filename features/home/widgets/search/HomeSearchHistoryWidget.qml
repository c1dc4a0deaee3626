import QtQuick
import App
import App.features.home

// "Past History": the stored entries as chips, two lines until "More" shows them all; the trash
// icon clears the history at once. Hidden while there is none.
Column {
    id: root

    property HomeSearchController ctl: null
    readonly property var chips: root.ctl ? root.ctl.historyChips : []

    objectName: "homeSearchHistory"
    visible: root.chips.length > 0
    spacing: 12

    Item {
        width: root.width
        height: ScreenUtil.h(24)
        StyledText {
            x: 16
            anchors.verticalCenter: parent.verticalCenter
            text: Lt.text("search_history")
            weight: "medium"
            pixelSize: ScreenUtil.sp(16)
            color: AppTheme.colors.textPrimary
        }
        ThemedImage {
            objectName: "homeSearchHistoryClear"
            anchors.right: parent.right
            anchors.rightMargin: 16
            anchors.verticalCenter: parent.verticalCenter
            width: 16
            height: 16
            source: "assets/images/common/ic_trash_can.svg"
            tint: AppTheme.colors.textSecondary
            MouseArea {
                anchors.fill: parent
                anchors.margins: -8
                onClicked: root.ctl.clearHistory()
            }
        }
    }
    // Chips 6w apart, lines 8h apart; two lines until "More", which shows them all. The wrap reports
    // the lines all chips need, so "More" shows only when they need more than two.
    ShrinkWrap {
        objectName: "homeSearchHistoryChips"
        x: 16
        width: root.width - 32
        maxLines: root.ctl && !root.ctl.historyExpanded ? 2 : 0
        spacing: ScreenUtil.w(6)
        runSpacing: ScreenUtil.h(8)
        onLineCount: (count) => { if (root.ctl) root.ctl.historyLineCount = count }
        Repeater {
            model: root.chips
            delegate: Rectangle {
                required property var modelData
                objectName: "homeSearchHistoryChip" + modelData.index
                implicitWidth: chipRow.implicitWidth + 20
                implicitHeight: ScreenUtil.h(28)
                radius: height / 2
                color: AppTheme.colors.bg3
                Row {
                    id: chipRow
                    anchors.centerIn: parent
                    StyledText {
                        text: modelData.label
                        pixelSize: ScreenUtil.sp(13)
                        color: AppTheme.colors.textPrimary
                    }
                    StyledText {
                        visible: modelData.type === 1
                        anchors.bottom: parent.bottom
                        text: "/" + modelData.quote
                        pixelSize: ScreenUtil.sp(11)
                        color: AppTheme.colors.textTertiary
                    }
                }
                MouseArea {
                    anchors.fill: parent
                    onClicked: root.ctl.openHistory(modelData.index)
                }
            }
        }
    }
    Row {
        objectName: "homeSearchHistoryMore"
        visible: !!root.ctl && !root.ctl.historyExpanded && root.ctl.historyLineCount > 2
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 4
        StyledText {
            text: Lt.text("more")
            pixelSize: ScreenUtil.sp(12)
            color: AppTheme.colors.textSecondary
        }
        ThemedImage {
            anchors.verticalCenter: parent.verticalCenter
            width: 12
            height: 12
            source: "assets/images/common/ic_arrow_down_square_w12.svg"
        }
        TapHandler { onTapped: root.ctl.historyExpanded = true }
    }
}

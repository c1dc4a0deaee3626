import QtQuick
import App
import App.features.home

// All results: the first three futures and spot rows, each with "More(n)" when there are more.
Flickable {
    id: root

    property HomeSearchController ctl: null
    readonly property int futureCount: root.ctl ? root.ctl.futureSearchList.count : 0
    readonly property int spotCount: root.ctl ? root.ctl.spotSearchList.count : 0

    objectName: "homeSearchAllTab"
    contentHeight: column.implicitHeight
    clip: true

    EmptyDataWidget {
        objectName: "homeSearchAllEmpty"
        visible: root.futureCount === 0 && root.spotCount === 0
        width: root.width
        topSpace: ScreenUtil.h(60)
        message: Lt.text("search_empty_tips")
    }
    Column {
        id: column
        width: root.width
        visible: root.futureCount > 0 || root.spotCount > 0
        Repeater {
            model: [
                { "future": true, "title": Lt.text("asset_tab_future") },
                { "future": false, "title": Lt.text("asset_tab_spot") }
            ]
            delegate: Column {
                id: section
                required property var modelData
                readonly property int count: modelData.future ? root.futureCount : root.spotCount
                objectName: modelData.future ? "homeSearchAllFutures" : "homeSearchAllSpot"
                visible: count > 0
                width: column.width
                StyledText {
                    x: 16
                    height: ScreenUtil.h(40)
                    verticalAlignment: Text.AlignVCenter
                    text: section.modelData.title
                    weight: "medium"
                    pixelSize: ScreenUtil.sp(16)
                    color: AppTheme.colors.textPrimary
                }
                HomeSearchResultList {
                    width: column.width
                    ctl: root.ctl
                    future: section.modelData.future
                    model: root.ctl ? (section.modelData.future ? root.ctl.futurePreviewList : root.ctl.spotPreviewList) : null
                }
                Rectangle {
                    objectName: section.modelData.future ? "homeSearchFutureMore" : "homeSearchSpotMore"
                    visible: section.count > 3
                    x: 16
                    width: column.width - 32
                    height: visible ? ScreenUtil.h(36) : ScreenUtil.h(8)
                    radius: 4
                    color: visible ? AppTheme.colors.bg3 : "transparent"
                    StyledText {
                        anchors.centerIn: parent
                        text: Lt.text("more") + "(" + section.count + ")"
                        pixelSize: ScreenUtil.sp(13)
                        color: AppTheme.colors.textSecondary
                    }
                    MouseArea {
                        anchors.fill: parent
                        onClicked: section.modelData.future ? root.ctl.switchToFutureTab() : root.ctl.switchToSpotTab()
                    }
                }
            }
        }
    }
}

import QtQuick
import QtQuick.Controls
import App
import App.features.home

// One flash-news item: headline, time, body and the disclaimer; "Load Failed" with a retry when
// the item could not be loaded. Each item opened has its own controller.
BasePage {
    id: root

    property var routeParameters: ({})
    readonly property string newsId: root.routeParameters && root.routeParameters.id ? String(root.routeParameters.id) : ""
    // Read once the page is complete: by then the tag holds the route's id, so no controller is
    // made under an empty tag first.
    property FlashNewsDetailController ctl: null
    Component.onCompleted: root.ctl = root.controller

    objectName: "flashNewsDetailPage"
    controllerType: "FlashNewsDetailController"
    controllerTag: root.newsId.length > 0 ? "flash_news_detail_" + root.newsId : ""
    backgroundColor: AppTheme.colors.pagePrimary

    appBar: Component {
        CommonAppBar {
            leading: Component { NewBackButton {} }
        }
    }

    Column {
        objectName: "flashNewsDetailFailed"
        anchors.centerIn: parent
        visible: !!root.ctl && !root.ctl.isLoading && !root.ctl.hasDetails
        spacing: 16
        StyledText {
            anchors.horizontalCenter: parent.horizontalCenter
            text: Lt.text("flash_news_detail_load_failed")
            color: AppTheme.colors.textSecondary
        }
        Rectangle {
            objectName: "flashNewsDetailRetry"
            anchors.horizontalCenter: parent.horizontalCenter
            width: retryText.implicitWidth + 40
            height: 36
            radius: 18
            color: AppTheme.colors.textPrimary
            StyledText {
                id: retryText
                anchors.centerIn: parent
                text: Lt.text("flash_news_detail_retry")
                color: AppTheme.colors.whiteBlack
            }
            MouseArea {
                anchors.fill: parent
                onClicked: root.ctl.retry()
            }
        }
    }

    Flickable {
        objectName: "flashNewsDetailBody"
        anchors.fill: parent
        visible: !!root.ctl && !root.ctl.isLoading && root.ctl.hasDetails
        contentHeight: body.implicitHeight + ScreenUtil.h(40)
        clip: true
        Column {
            id: body
            x: ScreenUtil.w(16)
            y: ScreenUtil.h(20)
            width: parent.width - 2 * ScreenUtil.w(16)
            spacing: 12
            StyledText {
                objectName: "flashNewsDetailTitle"
                width: parent.width
                wrapMode: Text.Wrap
                text: root.ctl ? root.ctl.title : ""
                weight: "bold"
                pixelSize: ScreenUtil.sp(20)
                color: AppTheme.colors.textPrimary
            }
            StyledText {
                objectName: "flashNewsDetailTime"
                visible: text.length > 0
                text: root.ctl ? root.ctl.timeText : ""
                pixelSize: ScreenUtil.sp(12)
                color: AppTheme.colors.textSecondary
            }
            StyledText {
                objectName: "flashNewsDetailContent"
                visible: text.length > 0
                width: parent.width
                wrapMode: Text.Wrap
                textFormat: Text.PlainText
                text: root.ctl ? root.ctl.content : ""
                pixelSize: ScreenUtil.sp(15)
                lineHeightMode: Text.FixedHeight
                lineHeight: 1.4 * ScreenUtil.fontPixels(font)
                color: AppTheme.colors.textPrimary
            }
            StyledText {
                objectName: "flashNewsDetailDisclaimer"
                width: parent.width
                wrapMode: Text.Wrap
                text: Lt.text("flash_news_detail_disclaimer")
                pixelSize: ScreenUtil.sp(11)
                color: AppTheme.colors.textSecondary
            }
        }
    }
}

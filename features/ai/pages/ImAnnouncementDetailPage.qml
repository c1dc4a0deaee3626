import QtQuick
import App
import App.features.ai

// "/ravu/ai/imAnnouncementDetailPage" ({"imGroupNotificationItem"}): one announcement in full, its
// time in UTC.
BasePage {
    id: page

    property var routeArguments: ({})
    readonly property alias ctl: detail

    objectName: "imAnnouncementDetailPage"

    ImAnnouncementDetailController { id: detail }

    Component.onCompleted: detail.start(page.routeArguments)

    appBar: Component {
        CommonAppBar {
            title: Lt.text("im_text_6")
            leading: Component { NewBackButton {} }
        }
    }

    Flickable {
        anchors.fill: parent
        anchors.margins: 16
        contentHeight: body.implicitHeight
        clip: true
        Column {
            id: body
            width: parent.width
            spacing: ScreenUtil.h(16)
            Row {
                spacing: ScreenUtil.w(10)
                Rectangle {
                    width: 36
                    height: 36
                    radius: width / 2
                    color: AppTheme.colors.bgCommonSecondary
                    NetImageWidget {
                        visible: String(detail.entry.avatar || "").length > 0
                        anchors.fill: parent
                        url: detail.entry.avatar || ""
                        radius: parent.radius
                    }
                }
                Column {
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: ScreenUtil.h(2)
                    StyledText {
                        objectName: "detailNickname"
                        text: detail.entry.nickname || ""
                        weight: "medium"
                        pixelSize: ScreenUtil.sp(14)
                        color: AppTheme.colors.textPrimary
                    }
                    StyledText {
                        objectName: "detailTime"
                        text: detail.entry.timeText || ""
                        pixelSize: ScreenUtil.sp(12)
                        color: AppTheme.colors.textSecondary
                    }
                }
            }
            StyledText {
                objectName: "detailText"
                width: parent.width
                wrapMode: Text.Wrap
                textFormat: Text.PlainText
                text: detail.entry.notification || ""
                pixelSize: ScreenUtil.sp(14)
                color: AppTheme.colors.textPrimary
            }
        }
    }
}

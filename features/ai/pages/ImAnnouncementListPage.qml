import QtQuick
import App
import App.features.ai

// "/ravu/im/imAnnouncementListPage" ({"groupInfo"}): the group's announcements, newest first; the
// owner and administrators add or edit them, everyone else reads them in full.
BasePage {
    id: page

    property var routeArguments: ({})
    readonly property alias ctl: announcements

    objectName: "imAnnouncementListPage"

    ImAnnouncementListController { id: announcements }

    Component.onCompleted: announcements.start(page.routeArguments)

    appBar: Component {
        CommonAppBar {
            title: Lt.text("im_text_6")
            leading: Component { NewBackButton {} }
            action: Component {
                ImAddAction {
                    objectName: "announcementAdd"
                    visible: announcements.canManage
                    onTapped: announcements.openAdd()
                }
            }
        }
    }

    ListView {
        id: list
        objectName: "announcementList"
        anchors.fill: parent
        clip: true
        model: announcements.entries
        delegate: Item {
            id: row
            required property var modelData
            required property int index
            objectName: "announcementRow_" + index
            width: list.width
            height: content.implicitHeight + ScreenUtil.h(24)

            Column {
                id: content
                x: ScreenUtil.w(16)
                y: ScreenUtil.h(12)
                width: parent.width - ScreenUtil.w(32)
                spacing: ScreenUtil.h(8)
                Item {
                    width: parent.width
                    height: 36
                    Rectangle {
                        id: avatar
                        objectName: "announcementAvatar"
                        width: 36
                        height: 36
                        radius: width / 2
                        color: AppTheme.colors.bgCommonSecondary
                        NetImageWidget {
                            visible: String(row.modelData.avatar).length > 0
                            anchors.fill: parent
                            url: row.modelData.avatar
                            radius: parent.radius
                        }
                    }
                    Column {
                        anchors.left: avatar.right
                        anchors.leftMargin: ScreenUtil.w(10)
                        anchors.right: chevron.left
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: ScreenUtil.h(2)
                        StyledText {
                            objectName: "announcementNickname"
                            width: parent.width
                            text: row.modelData.nickname
                            elide: Text.ElideRight
                            weight: "medium"
                            pixelSize: ScreenUtil.sp(14)
                            color: AppTheme.colors.textPrimary
                        }
                        StyledText {
                            objectName: "announcementTime"
                            text: row.modelData.timeText
                            pixelSize: ScreenUtil.sp(12)
                            color: AppTheme.colors.textSecondary
                        }
                    }
                    ExImage {
                        id: chevron
                        anchors.right: parent.right
                        anchors.verticalCenter: parent.verticalCenter
                        name: "chevronRight"
                    }
                }
                StyledText {
                    objectName: "announcementText"
                    width: parent.width
                    text: row.modelData.notification
                    wrapMode: Text.Wrap
                    maximumLineCount: 2
                    elide: Text.ElideRight
                    pixelSize: ScreenUtil.sp(14)
                    color: AppTheme.colors.textPrimary
                }
            }
            Rectangle {
                anchors.bottom: parent.bottom
                x: ScreenUtil.w(16)
                width: parent.width - ScreenUtil.w(32)
                height: 0.5
                visible: row.index < list.count - 1
                color: AppTheme.colors.dividerColor
            }
            CustomInkWell { anchors.fill: parent; onTap: announcements.openEntry(row.index) }
        }
    }
    ImMembersEmpty {
        objectName: "announcementEmpty"
        anchors.top: parent.top
        anchors.topMargin: ScreenUtil.h(80)
        anchors.horizontalCenter: parent.horizontalCenter
        visible: list.count === 0
    }
}

import QtQuick
import App

// The chat kit's profile of a group: picture, name and ID, the members, the message notification
// switch, and the quit (or, for its owner, dismiss) button.
BasePage {
    id: page

    property string groupID
    readonly property alias ctl: profile

    objectName: "chatGroupProfilePage"

    ChatProfileState { id: profile }

    Component.onCompleted: profile.startGroup(page.groupID)

    appBar: Component {
        CommonAppBar {
            title: profile.name
        }
    }

    Flickable {
        anchors.fill: parent
        contentHeight: body.implicitHeight + 24
        clip: true
        Column {
            id: body
            x: 16
            width: parent.width - 32
            spacing: 12
            Item { width: 1; height: 4 }
            Row {
                spacing: 12
                Rectangle {
                    objectName: "groupProfileFace"
                    width: 56
                    height: 56
                    radius: 8
                    color: AppTheme.colors.bgCommonSecondary
                    CustomInkWell { z: 1; anchors.fill: parent; onTap: profile.changeGroupFace() }
                    NetImageWidget {
                        visible: profile.faceUrl.length > 0
                        anchors.fill: parent
                        url: profile.faceUrl
                        radius: 8
                    }
                    ThemedImage {
                        visible: profile.faceUrl.length === 0
                        anchors.centerIn: parent
                        width: 28
                        height: 28
                        source: AppTheme.isDarkMode ? "assets/images/message/icon_group_dark.svg" : "assets/images/message/icon_group.svg"
                    }
                }
                Column {
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 4
                    StyledText {
                        objectName: "groupProfileName"
                        text: profile.name
                        weight: "bold"
                        pixelSize: ScreenUtil.sp(16)
                        color: AppTheme.colors.textPrimary
                    }
                    StyledText {
                        text: "ID: " + profile.idText
                        pixelSize: ScreenUtil.sp(12)
                        color: AppTheme.colors.textTertiary
                    }
                }
            }
            StyledText {
                objectName: "groupProfileCount"
                text: profile.memberCount + " " + Lt.text("im_people_count")
                weight: "medium"
                pixelSize: ScreenUtil.sp(14)
                color: AppTheme.colors.textPrimary
            }
            Flow {
                width: parent.width
                spacing: 12
                Repeater {
                    model: profile.members
                    delegate: Column {
                        required property var modelData
                        required property int index
                        objectName: "groupMember_" + index
                        width: 56
                        spacing: 4
                        Rectangle {
                            anchors.horizontalCenter: parent.horizontalCenter
                            width: 44
                            height: 44
                            radius: 22
                            color: AppTheme.colors.bgCommonSecondary
                            StyledText {
                                anchors.centerIn: parent
                                text: String(modelData.name).substring(0, 1).toUpperCase()
                                pixelSize: ScreenUtil.sp(15)
                                color: AppTheme.colors.textSecondary
                            }
                        }
                        StyledText {
                            objectName: "groupMemberName"
                            width: parent.width
                            horizontalAlignment: Text.AlignHCenter
                            text: modelData.name
                            elide: Text.ElideRight
                            pixelSize: ScreenUtil.sp(11)
                            color: AppTheme.colors.textSecondary
                        }
                    }
                }
            }
            Item {
                objectName: "groupMembersRow"
                width: parent.width
                height: 44
                StyledText {
                    anchors.verticalCenter: parent.verticalCenter
                    text: Lt.text("im_text_8")
                    pixelSize: ScreenUtil.sp(14)
                    color: AppTheme.colors.textPrimary
                }
                ExImage { anchors.right: parent.right; anchors.verticalCenter: parent.verticalCenter; width: 16; height: 16; name: "arrow_right_small" }
                CustomInkWell { anchors.fill: parent; onTap: profile.openMembers() }
            }
            Item {
                objectName: "groupAnnouncementRow"
                width: parent.width
                height: 44
                StyledText {
                    anchors.verticalCenter: parent.verticalCenter
                    text: Lt.text("im_text_6")
                    pixelSize: ScreenUtil.sp(14)
                    color: AppTheme.colors.textPrimary
                }
                ExImage { anchors.right: parent.right; anchors.verticalCenter: parent.verticalCenter; width: 16; height: 16; name: "arrow_right_small" }
                CustomInkWell { anchors.fill: parent; onTap: profile.openAnnouncements() }
            }
            Item {
                objectName: "groupNameRow"
                visible: profile.canEditName
                width: parent.width
                height: visible ? 44 : 0
                StyledText {
                    anchors.verticalCenter: parent.verticalCenter
                    text: Lt.text("im_text_9")
                    pixelSize: ScreenUtil.sp(14)
                    color: AppTheme.colors.textPrimary
                }
                ExImage { anchors.right: parent.right; anchors.verticalCenter: parent.verticalCenter; width: 16; height: 16; name: "arrow_right_small" }
                CustomInkWell { anchors.fill: parent; onTap: profile.editGroupName() }
            }
            Item {
                objectName: "groupMutedRow"
                visible: profile.canManage
                width: parent.width
                height: visible ? 44 : 0
                StyledText {
                    anchors.verticalCenter: parent.verticalCenter
                    text: Lt.text("im_text_5")
                    pixelSize: ScreenUtil.sp(14)
                    color: AppTheme.colors.textPrimary
                }
                ExImage { anchors.right: parent.right; anchors.verticalCenter: parent.verticalCenter; width: 16; height: 16; name: "arrow_right_small" }
                CustomInkWell { anchors.fill: parent; onTap: profile.openMutedMembers() }
            }
            Rectangle {
                width: parent.width
                height: 1
                color: AppTheme.colors.dividerPrimary
            }
            Item {
                objectName: "groupMuteRow"
                width: parent.width
                height: 44
                StyledText {
                    anchors.verticalCenter: parent.verticalCenter
                    text: Lt.text("im_mute_notifications")
                    pixelSize: ScreenUtil.sp(14)
                    color: AppTheme.colors.textPrimary
                }
                Rectangle {
                    objectName: "groupMuteSwitch"
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    width: 44
                    height: 24
                    radius: 12
                    color: profile.muted ? AppTheme.colors.brand : AppTheme.colors.bgCommonSecondary
                    Rectangle {
                        x: profile.muted ? parent.width - width - 2 : 2
                        anchors.verticalCenter: parent.verticalCenter
                        width: 20
                        height: 20
                        radius: 10
                        color: AppTheme.colors.textWhiteFixed
                    }
                    MouseArea {
                        anchors.fill: parent
                        onClicked: profile.setMuted(!profile.muted)
                    }
                }
            }
            Item { width: 1; height: 12 }
            Rectangle {
                objectName: "groupQuitButton"
                width: parent.width
                height: 44
                radius: 22
                color: AppTheme.colors.bgCommonSecondary
                StyledText {
                    anchors.centerIn: parent
                    text: profile.dismissMode ? "Dismiss Group" : "Quit Group"
                    weight: "medium"
                    pixelSize: ScreenUtil.sp(16)
                    color: AppTheme.colors.negative
                }
                MouseArea {
                    anchors.fill: parent
                    onClicked: profile.quitOrDismiss()
                }
            }
        }
    }
}

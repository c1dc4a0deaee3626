import QtQuick
import App

// The chat kit's profile of one user: avatar, name, UID (copyable) and a way back to the chat;
// opened from a group, the group's owner and administrators mute the member there, and the owner
// gives or takes back the administrator right.
BasePage {
    id: page

    property string userID
    property string groupID
    readonly property alias ctl: profile
    readonly property alias memberCtl: member

    objectName: "chatUserProfilePage"

    ChatProfileState {
        id: profile
        onRemarkSaved: remarkSheet.visible = false
    }
    GroupMemberProfileState {
        id: member
        onMuteDone: { muteSheet.visible = false; customSheet.visible = false }
    }

    Component.onCompleted: {
        profile.startUser(page.userID)
        member.start(page.userID, page.groupID)
    }

    appBar: Component {
        CommonAppBar {
            title: ""
        }
    }

    Column {
        x: 16
        width: parent.width - 32
        spacing: 12
        Item { width: 1; height: 12 }
        Rectangle {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 72
            height: 72
            radius: 36
            color: AppTheme.colors.bgCommonSecondary
            NetImageWidget {
                visible: profile.faceUrl.length > 0
                anchors.fill: parent
                url: profile.faceUrl
                radius: 36
            }
            StyledText {
                visible: profile.faceUrl.length === 0
                anchors.centerIn: parent
                text: profile.name.substring(0, 1).toUpperCase()
                pixelSize: ScreenUtil.sp(24)
                color: AppTheme.colors.textSecondary
            }
        }
        StyledText {
            objectName: "profileName"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: profile.name
            weight: "bold"
            pixelSize: ScreenUtil.sp(18)
            elide: Text.ElideRight
            color: AppTheme.colors.textPrimary
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 4
            StyledText {
                objectName: "profileUid"
                text: "UID: " + profile.idText
                pixelSize: ScreenUtil.sp(12)
                color: AppTheme.colors.textTertiary
            }
            CustomInkWell {
                objectName: "profileCopy"
                width: 14
                height: 14
                onTap: profile.copyId()
                ThemedImage {
                    anchors.fill: parent
                    source: "assets/images/message/icon_copy.svg"
                    tint: AppTheme.colors.textTertiary
                }
            }
        }
        Item { width: 1; height: 12 }
        Rectangle {
            objectName: "profileSendMessage"
            width: parent.width
            height: 44
            radius: 22
            color: AppTheme.colors.btnPrimary
            StyledText {
                anchors.centerIn: parent
                text: Lt.text("im_send_message")
                weight: "medium"
                pixelSize: ScreenUtil.sp(16)
                color: AppTheme.colors.textOnBtn
            }
            MouseArea {
                anchors.fill: parent
                onClicked: profile.sendMessage()
            }
        }
        Item {
            objectName: "profileRemarkRow"
            visible: profile.isFriend
            width: parent.width
            height: visible ? 44 : 0
            StyledText {
                anchors.verticalCenter: parent.verticalCenter
                text: Lt.text("edit_remark")
                pixelSize: ScreenUtil.sp(14)
                color: AppTheme.colors.textPrimary
            }
            StyledText {
                objectName: "profileRemark"
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width / 2
                horizontalAlignment: Text.AlignRight
                elide: Text.ElideRight
                text: profile.remark
                pixelSize: ScreenUtil.sp(12)
                color: AppTheme.colors.textSecondary
            }
            CustomInkWell {
                anchors.fill: parent
                onTap: {
                    remarkField.text = profile.remark
                    remarkSheet.visible = true
                }
            }
        }
        Item {
            objectName: "memberMuteRow"
            visible: member.canManage
            width: parent.width
            height: visible ? 44 : 0
            StyledText {
                anchors.verticalCenter: parent.verticalCenter
                text: Lt.text("im_mute")
                pixelSize: ScreenUtil.sp(14)
                color: AppTheme.colors.textPrimary
            }
            StyledText {
                objectName: "memberMuteLeft"
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                visible: member.muteLeft >= 1
                text: Math.ceil(member.muteLeft / 60) + " min"
                pixelSize: ScreenUtil.sp(12)
                color: AppTheme.colors.textSecondary
            }
            CustomInkWell { anchors.fill: parent; onTap: if (member.mayMute()) muteSheet.visible = true }
        }
        Item {
            objectName: "memberAdminRow"
            visible: member.showAdminSwitch
            width: parent.width
            height: visible ? 44 : 0
            StyledText {
                anchors.verticalCenter: parent.verticalCenter
                text: member.memberIsAdmin ? Lt.text("im_revoke_admin") : Lt.text("im_set_admin")
                pixelSize: ScreenUtil.sp(14)
                color: AppTheme.colors.textPrimary
            }
            CustomInkWell { anchors.fill: parent; onTap: member.toggleAdmin() }
        }
    }

    // The mute choices; "Custom" opens a second sheet with day chips and a date picker.
    Rectangle {
        id: muteSheet
        // Over the app bar too: the sheet is modal, nothing under its dim stays live.
        parent: page.scaffold
        objectName: "memberMuteSheet"
        visible: false
        anchors.fill: parent
        color: Qt.rgba(0, 0, 0, 0.5)
        MouseArea { anchors.fill: parent; onClicked: muteSheet.visible = false }
        Rectangle {
            anchors.bottom: parent.bottom
            anchors.bottomMargin: page.keyboardInset
            width: parent.width
            height: choices.implicitHeight + 24
            radius: 12
            color: AppTheme.colors.bgCommonPrimary
            MouseArea { anchors.fill: parent }
            Column {
                id: choices
                x: 16
                y: 12
                width: parent.width - 32
                StyledText {
                    width: parent.width
                    height: 40
                    verticalAlignment: Text.AlignVCenter
                    text: Lt.text("im_mute")
                    weight: "bold"
                    pixelSize: ScreenUtil.sp(16)
                    color: AppTheme.colors.textPrimary
                }
                Repeater {
                    model: member.muteOptions
                    delegate: Item {
                        required property var modelData
                        required property int index
                        objectName: "muteOption_" + index
                        width: choices.width
                        height: 44
                        StyledText {
                            anchors.verticalCenter: parent.verticalCenter
                            text: modelData.label
                            pixelSize: ScreenUtil.sp(14)
                            color: AppTheme.colors.textPrimary
                        }
                        CustomInkWell {
                            anchors.fill: parent
                            onTap: {
                                if (modelData.custom) {
                                    member.resetCustom()
                                    muteSheet.visible = false
                                    customSheet.visible = true
                                } else {
                                    member.mute(modelData.seconds)
                                }
                            }
                        }
                    }
                }
            }
        }
    }

    Rectangle {
        id: customSheet
        parent: page.scaffold
        objectName: "memberCustomMuteSheet"
        visible: false
        anchors.fill: parent
        color: Qt.rgba(0, 0, 0, 0.5)
        MouseArea { anchors.fill: parent; onClicked: customSheet.visible = false }
        Rectangle {
            anchors.bottom: parent.bottom
            anchors.bottomMargin: page.keyboardInset
            width: parent.width
            height: custom.implicitHeight + 36
            radius: 12
            color: AppTheme.colors.bgCommonPrimary
            MouseArea { anchors.fill: parent }
            Column {
                id: custom
                x: 16
                y: 12
                width: parent.width - 32
                spacing: 12
                StyledText {
                    width: parent.width
                    height: 40
                    verticalAlignment: Text.AlignVCenter
                    text: Lt.text("im_choose_mute_time")
                    weight: "bold"
                    pixelSize: ScreenUtil.sp(16)
                    color: AppTheme.colors.textPrimary
                }
                Row {
                    spacing: 8
                    Repeater {
                        model: member.customChips
                        delegate: Rectangle {
                            required property int modelData
                            readonly property bool chosen: member.customDays === modelData
                            objectName: "customMuteChip_" + modelData
                            width: (custom.width - 32) / 5
                            height: 32
                            radius: 6
                            color: chosen ? AppTheme.colors.btnPrimary : AppTheme.colors.inputBg
                            StyledText {
                                anchors.centerIn: parent
                                text: modelData + "D"
                                pixelSize: ScreenUtil.sp(13)
                                color: parent.chosen ? AppTheme.colors.textOnBtn : AppTheme.colors.textPrimary
                            }
                            CustomInkWell { anchors.fill: parent; onTap: member.pickCustomDays(modelData) }
                        }
                    }
                }
                Row {
                    width: parent.width
                    StyledText {
                        objectName: "customMuteStart"
                        width: parent.width / 2
                        text: member.customStartText
                        pixelSize: ScreenUtil.sp(14)
                        color: AppTheme.colors.textPrimary
                    }
                    StyledText {
                        objectName: "customMuteEnd"
                        width: parent.width / 2
                        horizontalAlignment: Text.AlignRight
                        text: member.customEndText
                        pixelSize: ScreenUtil.sp(14)
                        color: AppTheme.colors.textPrimary
                    }
                }
                ScrollDatePicker {
                    objectName: "customMutePicker"
                    width: parent.width
                    height: 160
                    options: DatePickerOptions {
                        itemExtent: 32
                        backgroundColor: AppTheme.colors.bgCommonPrimary
                    }
                    minDate: member.customMin
                    maxDate: member.customMax
                    selectedDate: member.customEnd
                    onDateTimeChanged: (d) => member.pickCustomDate(d)
                }
                SheetButtons {
                    width: parent.width
                    onReset: member.resetCustom()
                    onConfirm: member.confirmCustom()
                }
            }
        }
    }

    // The friend's remark: one field, Cancel / Confirm.
    Rectangle {
        id: remarkSheet
        parent: page.scaffold
        objectName: "profileRemarkSheet"
        visible: false
        anchors.fill: parent
        color: Qt.rgba(0, 0, 0, 0.5)
        MouseArea { anchors.fill: parent; onClicked: remarkSheet.visible = false }
        Rectangle {
            anchors.bottom: parent.bottom
            anchors.bottomMargin: page.keyboardInset
            width: parent.width
            height: remarkColumn.implicitHeight + 36
            radius: 12
            color: AppTheme.colors.bgCommonPrimary
            MouseArea { anchors.fill: parent }
            Column {
                id: remarkColumn
                x: 16
                y: 12
                width: parent.width - 32
                spacing: 12
                StyledText {
                    width: parent.width
                    height: 40
                    verticalAlignment: Text.AlignVCenter
                    text: Lt.text("edit_remark")
                    weight: "bold"
                    pixelSize: ScreenUtil.sp(16)
                    color: AppTheme.colors.textPrimary
                }
                InputField {
                    id: remarkField
                    objectName: "profileRemarkField"
                    width: parent.width
                    hintText: profile.name
                    maxLength: 32
                }
                Row {
                    width: parent.width
                    spacing: 16
                    AiDialogButton {
                        objectName: "profileRemarkCancel"
                        width: (parent.width - parent.spacing) / 2
                        accent: false
                        text: Lt.text("cancel")
                        onPressed: remarkSheet.visible = false
                    }
                    AiDialogButton {
                        objectName: "profileRemarkConfirm"
                        width: (parent.width - parent.spacing) / 2
                        text: Lt.text("confirm")
                        onPressed: profile.saveRemark(remarkField.text)
                    }
                }
            }
        }
    }
}

import QtQuick
import App
import App.features.account

// The account-switch sheet: the signed-in account, the other saved accounts (switch, remove) and
// "Add Account".
Rectangle {
    id: sheet

    property string routeName
    property var controller: null
    readonly property var ctl: sheet.controller
    // The veil behind this sheet.
    readonly property color barrierColor: AppTheme.isDarkMode ? "#EE333333" : "#99000000"

    objectName: "switchAccountPage"
    width: parent ? parent.width : 375
    // The route's holder takes its height from this sheet, so the sheet goes by the screen: taken from
    // the holder it came to nothing and only Add Account showed.
    height: Math.max(ScreenUtil.screenHeight, parent ? parent.height : 0) * 0.9
    radius: 12
    color: AppTheme.colors.pageSecondary

    PageControllerBinding {
        id: binding
        typeName: "SwitchAccountController"
        Component.onCompleted: if (!sheet.controller) sheet.controller = binding.controller
    }

    // The account's picture, circular; its initial while there is none, it loads or it failed.
    component Avatar: NetWorkImage {
        id: avatar
        property string userName
        property string avatarUrl
        objectName: "switchAccountAvatar"
        width: 40
        height: 40
        radius: 20
        url: avatar.avatarUrl
        placeholder: Component {
            Rectangle {
                radius: 20
                color: AppTheme.colors.bg3
                StyledText {
                    objectName: "switchAccountAvatarLetter"
                    anchors.centerIn: parent
                    text: sheet.ctl ? sheet.ctl.avatarText(avatar.userName) : "U"
                    weight: "bold"
                    color: AppTheme.colors.textPrimary
                }
            }
        }
    }

    // Everything above Add Account scrolls, so a full list never runs under the button.
    Flickable {
        objectName: "switchAccountScroll"
        anchors.fill: parent
        anchors.bottomMargin: 24 + 48 + 12
        contentHeight: content.implicitHeight + 16
        boundsBehavior: Flickable.StopAtBounds
        clip: true

    Column {
        id: content
        x: 16
        y: 8
        width: sheet.width - 32
        spacing: 12
        Rectangle { anchors.horizontalCenter: parent.horizontalCenter; width: 36; height: 4; radius: 2; color: AppTheme.colors.textTertiary }
        Item {
            width: parent.width
            height: 28
            StyledText { text: Lt.text("switch_account"); weight: "bold"; pixelSize: ScreenUtil.sp(18); color: AppTheme.colors.textPrimary }
            ExImage {
                objectName: "switchAccountClose"
                anchors.right: parent.right
                name: "icon_close"
                args: ({ "width": 20, "height": 20 })
                MouseArea { anchors.fill: parent; onClicked: sheet.ctl.close() }
            }
        }
        StyledText { text: Lt.text("tap_account_to_switch"); color: AppTheme.colors.textSecondary }
        Rectangle {
            objectName: "currentAccountCard"
            width: parent.width
            height: 72
            radius: 8
            color: AppTheme.colors.cardBg1
            Row {
                x: 16
                anchors.verticalCenter: parent.verticalCenter
                spacing: 12
                Avatar {
                    userName: sheet.ctl && sheet.ctl.currentAccount.userName !== undefined ? sheet.ctl.currentAccount.userName : ""
                    avatarUrl: sheet.ctl && sheet.ctl.currentAccount.avatar !== undefined ? sheet.ctl.currentAccount.avatar : ""
                }
                Column {
                    StyledText {
                        objectName: "currentAccountName"
                        text: sheet.ctl && sheet.ctl.currentAccount.userName !== undefined ? sheet.ctl.currentAccount.userName : "Unknown User"
                        weight: "medium"
                        color: AppTheme.colors.textPrimary
                    }
                    StyledText {
                        text: "UID:" + (sheet.ctl && sheet.ctl.currentAccount.userId !== undefined ? sheet.ctl.currentAccount.userId : "")
                        pixelSize: ScreenUtil.sp(12)
                        color: AppTheme.colors.textSecondary
                    }
                }
            }
            Rectangle {
                anchors.right: parent.right
                width: current.implicitWidth + 12
                height: 20
                radius: 4
                color: AppTheme.colors.bg3
                StyledText { id: current; anchors.centerIn: parent; text: Lt.text("ai_current"); pixelSize: ScreenUtil.sp(10); color: AppTheme.colors.textPrimary }
            }
        }
        Item {
            width: parent.width
            height: 24
            StyledText {
                objectName: "otherAccountsTitle"
                text: Lt.text("other_accounts") + " (" + (sheet.ctl ? sheet.ctl.otherAccounts.length : 0) + ")"
                weight: "medium"
                color: AppTheme.colors.textPrimary
            }
            // The edit icon, or "Completed" while editing.
            Item {
                objectName: "switchAccountEdit"
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                visible: sheet.ctl && sheet.ctl.otherAccounts.length > 0
                width: editing ? doneText.implicitWidth : 18
                height: 18
                readonly property bool editing: sheet.ctl ? sheet.ctl.editMode : false
                SafeSvgAsset {
                    objectName: "switchAccountEditIcon"
                    visible: !parent.editing
                    anchors.fill: parent
                    path: "assets/images/common/icon_edit.svg"
                    colorFilter: AppTheme.colors.textPrimary
                }
                StyledText {
                    id: doneText
                    objectName: "switchAccountEditDone"
                    visible: parent.editing
                    anchors.verticalCenter: parent.verticalCenter
                    text: Lt.text("intro_done")
                    color: AppTheme.colors.textPrimary
                }
                MouseArea { anchors.fill: parent; anchors.margins: -8; onClicked: sheet.ctl.editMode = !sheet.ctl.editMode }
            }
        }
        StyledText {
            objectName: "noOtherAccounts"
            visible: !sheet.ctl || sheet.ctl.otherAccounts.length === 0
            anchors.horizontalCenter: parent.horizontalCenter
            text: Lt.text("no_other_accounts")
            color: AppTheme.colors.textSecondary
        }
        Repeater {
            model: sheet.ctl ? sheet.ctl.otherAccounts : []
            delegate: Rectangle {
                id: other
                required property var modelData
                required property int index
                objectName: "otherAccountRow"
                width: parent ? parent.width : 0
                height: 56
                radius: 8
                color: AppTheme.colors.cardBg1
                Row {
                    x: 16
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 12
                    Avatar { userName: other.modelData.userName; avatarUrl: other.modelData.avatar || "" }
                    StyledText {
                        anchors.verticalCenter: parent.verticalCenter
                        width: other.width - 140
                        elide: Text.ElideRight
                        text: other.modelData.userName.length > 0 ? other.modelData.userName : "UID:" + other.modelData.userId
                        color: AppTheme.colors.textPrimary
                    }
                }
                MouseArea { anchors.fill: parent; onClicked: sheet.ctl.switchTo(other.index) }
                SafeSvgAsset {
                    objectName: "otherAccountDelete"
                    visible: sheet.ctl && sheet.ctl.editMode
                    anchors.right: parent.right
                    anchors.rightMargin: 16
                    anchors.verticalCenter: parent.verticalCenter
                    width: 28
                    height: 28
                    path: "assets/images/common/ic_delete.svg"
                    MouseArea { anchors.fill: parent; anchors.margins: -6; onClicked: sheet.ctl.confirmDelete(other.index) }
                }
            }
        }
        StyledText { width: parent.width; wrapMode: Text.Wrap; text: "*" + Lt.text("account_limit_security"); pixelSize: ScreenUtil.sp(12); color: AppTheme.colors.textSecondary }
    }
    }

    XOutlinedButton {
        objectName: "addAccount"
        x: 16
        width: parent.width - 32
        height: 48
        radius: 24
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 24
        onPressed: sheet.ctl.addAccount()
        StyledText { text: Lt.text("add_account"); weight: "medium"; color: AppTheme.colors.textPrimary }
    }
}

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
    property int pendingDelete: -1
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

    component Avatar: Rectangle {
        property string userName
        width: 40
        height: 40
        radius: 20
        color: AppTheme.colors.bg3
        StyledText { anchors.centerIn: parent; text: sheet.ctl ? sheet.ctl.avatarText(parent.userName) : "U"; weight: "bold"; color: AppTheme.colors.textPrimary }
    }

    Column {
        x: 16
        y: 8
        width: parent.width - 32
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
                Avatar { userName: sheet.ctl && sheet.ctl.currentAccount.userName !== undefined ? sheet.ctl.currentAccount.userName : "" }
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
            StyledText {
                objectName: "switchAccountEdit"
                anchors.right: parent.right
                visible: sheet.ctl && sheet.ctl.otherAccounts.length > 0
                text: sheet.ctl && sheet.ctl.editMode ? Lt.text("intro_done") : "\u270E"
                color: AppTheme.colors.textPrimary
                MouseArea { anchors.fill: parent; onClicked: sheet.ctl.editMode = !sheet.ctl.editMode }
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
                    Avatar { userName: other.modelData.userName }
                    StyledText {
                        anchors.verticalCenter: parent.verticalCenter
                        width: other.width - 140
                        elide: Text.ElideRight
                        text: other.modelData.userName.length > 0 ? other.modelData.userName : "UID:" + other.modelData.userId
                        color: AppTheme.colors.textPrimary
                    }
                }
                MouseArea { anchors.fill: parent; onClicked: sheet.ctl.switchTo(other.index) }
                StyledText {
                    objectName: "otherAccountDelete"
                    visible: sheet.ctl && sheet.ctl.editMode
                    anchors.right: parent.right
                    anchors.rightMargin: 16
                    anchors.verticalCenter: parent.verticalCenter
                    text: "\u2715"
                    color: AppTheme.colors.red3
                    MouseArea { anchors.fill: parent; anchors.margins: -8; onClicked: sheet.pendingDelete = other.index }
                }
            }
        }
        StyledText { width: parent.width; wrapMode: Text.Wrap; text: "*" + Lt.text("account_limit_security"); pixelSize: ScreenUtil.sp(12); color: AppTheme.colors.textSecondary }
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

    Rectangle {
        objectName: "deleteAccountDialog"
        visible: sheet.pendingDelete >= 0
        anchors.fill: parent
        radius: 12
        color: "#80000000"
        MouseArea { anchors.fill: parent }
        Rectangle {
            anchors.centerIn: parent
            width: parent.width * 0.85
            height: dialogColumn.implicitHeight + 40
            radius: 12
            color: AppTheme.colors.pageSecondary
            Column {
                id: dialogColumn
                x: 20
                y: 20
                width: parent.width - 40
                spacing: 16
                StyledText { text: Lt.text("close_account"); weight: "bold"; color: AppTheme.colors.textPrimary }
                StyledText { width: parent.width; wrapMode: Text.Wrap; horizontalAlignment: Text.AlignHCenter; text: Lt.text("account_logout_delete"); color: AppTheme.colors.textSecondary }
                Row {
                    width: parent.width
                    spacing: 12
                    AuthButton { objectName: "deleteCancel"; width: (parent.width - 12) / 2; text: Lt.text("cancel"); backgroundColor: AppTheme.colors.bg3; textColor: AppTheme.colors.textPrimary; onPressed: sheet.pendingDelete = -1 }
                    AuthButton {
                        objectName: "deleteConfirm"
                        width: (parent.width - 12) / 2
                        text: Lt.text("sure")
                        onPressed: { const i = sheet.pendingDelete; sheet.pendingDelete = -1; sheet.ctl.deleteAccount(i) }
                    }
                }
            }
        }
    }
}

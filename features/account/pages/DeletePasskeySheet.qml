import QtQuick
import App
import App.features.account

// The delete confirmation of a passkey: the warning, then Cancel or Confirm.
Rectangle {
    id: sheet
    property var passkeyId: -1
    readonly property var ctl: binding.safeController

    objectName: "deletePasskeySheet"
    width: parent ? parent.width : 375
    height: column.implicitHeight + 40
    radius: 12
    color: AppTheme.colors.pageSecondary

    PageControllerBinding {
        id: binding
        typeName: "PasskeyManagementController"
        createController: false
        deleteOnClose: false
    }

    Column {
        id: column
        x: 16
        y: 12
        width: parent.width - 32
        spacing: 20
        Rectangle { anchors.horizontalCenter: parent.horizontalCenter; width: 44; height: 4; radius: 2; color: AppTheme.colors.inputHovered }
        StyledText {
            width: parent.width
            wrapMode: Text.Wrap
            text: Lt.text("delete_passkey_warning_desc")
            pixelSize: ScreenUtil.sp(15)
            color: AppTheme.colors.textPrimary
        }
        Row {
            width: parent.width
            spacing: 12
            PillButton {
                objectName: "deleteCancel"
                width: (parent.width - 12) / 2
                text: Lt.text("cancel")
                onTapped: Router.closeBottomSheet()
            }
            PillButton {
                objectName: "deleteConfirm"
                width: (parent.width - 12) / 2
                primary: true
                text: Lt.text("confirm")
                onTapped: if (sheet.ctl) sheet.ctl.confirmDelete(sheet.passkeyId)
            }
        }
    }
}

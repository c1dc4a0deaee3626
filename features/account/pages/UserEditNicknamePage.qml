import QtQuick
import App

// The nickname sheet: the field with its rule, the changes left this year and Confirm. The sheet
// closes once a valid change was sent, whatever the back end answered.
Item {
    id: root

    property string routeName
    property string initialNickName
    property int remainingTimes: 0
    readonly property QtObject ctl: binding.safeController

    objectName: "userEditNicknamePage"
    width: parent ? parent.width : 375
    implicitHeight: column.implicitHeight + ScreenUtil.h(24)
    height: implicitHeight

    PageControllerBinding {
        id: binding
        typeName: "EditNicknameController"
        createController: false
        deleteOnClose: false
    }

    Column {
        id: column
        x: ScreenUtil.w(16)
        width: parent.width - ScreenUtil.w(32)
        spacing: ScreenUtil.h(12)

        InputField {
            id: field
            objectName: "nicknameField"
            width: parent.width
            hintText: Lt.text("placeholder_input_nickname")
            maxLength: 20
            textInputAction: "done"
            text: root.initialNickName
            validator: (t) => {
                const key = root.ctl ? root.ctl.validateText(t) : ""
                return key.length > 0 ? Lt.text(key) : ""
            }
            errorText: root.ctl ? root.ctl.errorText : ""
        }
        StyledText {
            objectName: "nicknameRule"
            width: parent.width
            text: Lt.text("rule_nickname_max_length") + Lt.message("rule_count_characters", [20])
            pixelSize: ScreenUtil.sp(12)
            color: AppTheme.colors.textSecondary
        }
        StyledText {
            objectName: "nicknameRemaining"
            width: parent.width
            wrapMode: Text.Wrap
            text: Lt.message("warn_tip_update_nickname", [root.remainingTimes])
            pixelSize: ScreenUtil.sp(12)
            color: AppTheme.colors.textSecondary
        }
        XTextButton {
            objectName: "nicknameConfirm"
            width: parent.width
            opacity: root.remainingTimes < 1 ? 0.4 : 1
            backgroundColor: AppTheme.colors.btnPrimary
            StyledText {
                text: Lt.text("confirm")
                weight: "semiBold"
                color: AppTheme.colors.textOnBtn
            }
            onPressed: {
                field.touched = true
                if (root.ctl)
                    root.ctl.submit(field.text, root.remainingTimes)
            }
        }
    }
}

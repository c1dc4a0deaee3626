import QtQuick
import App

// Shown in place of a list or page while nobody is signed in: register or sign in.
Item {
    id: root

    objectName: "emptyNoLoginWidget"
    width: parent ? parent.width : 375
    implicitHeight: column.implicitHeight + 2 * ScreenUtil.h(20)
    height: implicitHeight

    // The form itself, not the country step before it.
    function _handleRegister() { Router.push("/register/form") }
    function _handleLogin() { Router.push("/login") }

    Column {
        id: column
        x: ScreenUtil.w(20)
        y: ScreenUtil.h(20)
        width: parent.width - 2 * ScreenUtil.w(20)
        spacing: ScreenUtil.h(12)

        StyledText {
            objectName: "emptyNoLoginTips"
            x: ScreenUtil.w(30)
            width: parent.width - 2 * ScreenUtil.w(30)
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            maximumLineCount: 2
            text: Lt.text("tips_empty_no_login")
            pixelSize: ScreenUtil.sp(12)
            color: AppTheme.colors.textSecondary
        }
        Row {
            id: buttons
            width: parent.width
            spacing: ScreenUtil.w(12)
            Repeater {
                model: [{ "key": "register", "name": "emptyNoLoginRegister" },
                        { "key": "login", "name": "emptyNoLoginLogin" }]
                XTextButton {
                    id: button
                    required property var modelData
                    required property int index
                    objectName: modelData.name
                    // A delegate taken down with its page has no parent for a moment.
                    width: parent ? (parent.width - ScreenUtil.w(12)) / 2 : 0
                    height: ScreenUtil.h(32)
                    radius: ScreenUtil.r(16)
                    backgroundColor: AppTheme.colors.bgGrey
                    onPressed: button.index === 0 ? root._handleRegister() : root._handleLogin()
                    StyledText {
                        width: button.width - ScreenUtil.w(16)
                        horizontalAlignment: Text.AlignHCenter
                        elide: Text.ElideRight
                        text: Lt.text(button.modelData.key)
                        weight: "medium"
                        color: AppTheme.colors.textPrimary
                    }
                }
            }
        }
    }
}

import QtQuick
import App

// Reset and Confirm side by side, as the selection sheets end.
Row {
    id: root

    property real radius: ScreenUtil.w(6)
    property string resetToken: "medium16textPrimary"
    property string confirmToken: "medium16textPrimaryWhiteBlack"
    property var confirmColor: undefined

    signal reset()
    signal confirm()

    objectName: "sheetButtons"
    spacing: ScreenUtil.w(12)

    XTextButton {
        objectName: "sheetReset"
        width: (root.width - root.spacing) / 2
        height: ScreenUtil.h(40)
        radius: root.radius
        backgroundColor: AppTheme.colors.inputBg
        onPressed: root.reset()
        TokenText { token: root.resetToken; text: Lt.text("reset") }
    }
    XTextButton {
        objectName: "sheetConfirm"
        width: (root.width - root.spacing) / 2
        height: ScreenUtil.h(40)
        radius: root.radius
        backgroundColor: AppTheme.colors.btnPrimary
        onPressed: root.confirm()
        TokenText {
            token: root.confirmToken
            text: Lt.text("confirm")
            Component.onCompleted: if (root.confirmColor !== undefined) color = Qt.binding(() => root.confirmColor)
        }
    }
}

import QtQuick
import App

// Reset and Confirm side by side, as the selection sheets end.
Row {
    id: root

    property real radius: ScreenUtil.w(6)
    property string resetToken: "medium16textPrimary"
    property string confirmToken: "medium16textPrimaryWhiteBlack"
    property var confirmColor: undefined
    property real buttonHeight: ScreenUtil.h(40)
    // A sheet drawn in fixed pixels gives its label size here; 0 keeps the tokens' screen-scaled size.
    property real labelPixelSize: 0

    signal reset()
    signal confirm()

    function _fixLabelSize(label) {
        if (root.labelPixelSize > 0)
            label.font = Qt.binding(() => Qt.font({ family: label.textStyle.font.family, weight: label.textStyle.font.weight,
                                                    pointSize: ScreenUtil.pxFont(root.labelPixelSize) }))
    }

    objectName: "sheetButtons"
    spacing: ScreenUtil.w(12)

    XTextButton {
        objectName: "sheetReset"
        width: (root.width - root.spacing) / 2
        height: root.buttonHeight
        radius: root.radius
        backgroundColor: AppTheme.colors.inputBg
        onPressed: root.reset()
        TokenText {
            objectName: "sheetResetLabel"
            token: root.resetToken
            text: Lt.text("reset")
            Component.onCompleted: root._fixLabelSize(this)
        }
    }
    XTextButton {
        objectName: "sheetConfirm"
        width: (root.width - root.spacing) / 2
        height: root.buttonHeight
        radius: root.radius
        backgroundColor: AppTheme.colors.btnPrimary
        onPressed: root.confirm()
        TokenText {
            objectName: "sheetConfirmLabel"
            token: root.confirmToken
            text: Lt.text("confirm")
            Component.onCompleted: {
                if (root.confirmColor !== undefined)
                    color = Qt.binding(() => root.confirmColor)
                root._fixLabelSize(this)
            }
        }
    }
}

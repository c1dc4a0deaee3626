import QtQuick
import App

// The back end's limits, shown as text; the client checks none of them.
Rectangle {
    id: root
    objectName: "priceWarningHint"
    width: parent ? parent.width : 343
    height: column.implicitHeight + ScreenUtil.w(24)
    radius: ScreenUtil.w(8)
    color: "transparent"
    border.width: 0.5
    border.color: AppTheme.colors.borderDefault

    Column {
        id: column
        x: ScreenUtil.w(12)
        y: ScreenUtil.w(12)
        width: root.width - ScreenUtil.w(24)
        spacing: ScreenUtil.w(6)
        Repeater {
            model: [["trade_pw_hint_1", "10"], ["trade_pw_hint_2", "70"], ["trade_pw_hint_3", "90"]]
            StyledText {
                required property var modelData
                width: column.width
                wrapMode: Text.Wrap
                text: Lt.message(modelData[0], [modelData[1]])
                pixelSize: ScreenUtil.sp(12)
                color: AppTheme.colors.textSecondary
            }
        }
    }
}

import QtQuick
import App

// The flow's full-width pill button: strong when enabled, muted (and deaf) when not.
XTextButton {
    id: root

    property string label

    height: 48
    radius: 30
    backgroundColor: AppTheme.colors.white78
    disabledColor: AppTheme.colors.cardBg1

    StyledText {
        objectName: root.objectName + "Label"
        text: root.label
        weight: "semiBold"
        pixelSize: ScreenUtil.sp(16)
        elide: Text.ElideRight
        color: root.enabled ? AppTheme.colors.reversWhite78 : AppTheme.colors.textSecondary
    }
}

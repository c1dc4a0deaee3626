import QtQuick
import App

// The flow's full-width pill button: strong when enabled, muted (and deaf) when not.
XTextButton {
    id: root

    property string label
    property real labelPixelSize: ScreenUtil.sp(16)

    height: 48
    radius: 30
    backgroundColor: AppTheme.colors.white78
    disabledColor: AppTheme.colors.cardBg1

    StyledText {
        objectName: root.objectName + "Label"
        // One line, cut with an ellipsis inside the pill.
        width: Math.min(implicitWidth, Math.max(0, root.width - 24))
        text: root.label
        weight: "semiBold"
        pixelSize: root.labelPixelSize
        elide: Text.ElideRight
        color: root.enabled ? AppTheme.colors.reversWhite78 : AppTheme.colors.textSecondary
    }
}

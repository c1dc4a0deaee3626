import QtQuick
import App

// The body of a tips label's dialog: the tip and, 16 below, the second tip in a secondary colour.
Column {
    id: root
    property string tip
    property string secondTip

    objectName: "tipsDialogContent"
    width: parent ? parent.width : ScreenUtil.w(300)
    spacing: 16

    StyledText {
        objectName: "tipsDialogTip"
        width: parent.width
        wrapMode: Text.Wrap
        text: root.tip
        pixelSize: ScreenUtil.sp(14)
        color: AppTheme.colors.textPrimary
    }
    StyledText {
        objectName: "tipsDialogSecondTip"
        visible: root.secondTip.length > 0
        width: parent.width
        wrapMode: Text.Wrap
        text: root.secondTip
        pixelSize: ScreenUtil.sp(12)
        color: AppTheme.colors.textSecondary
    }
}

import QtQuick
import App

// A notice strip above the market header; it carries no notice and stays hidden.
Item {
    objectName: "mainTipsWarningWidget"
    implicitWidth: 375
    implicitHeight: 0
    visible: false
    Column {
        Text { text: ""; color: AppTheme.colors.textPrimary }
        Text { text: ""; color: AppTheme.colors.textSecondary }
    }
    ThemedImage {
        anchors.right: parent.right
        source: "assets/images/icon_close_dialog.svg"
        tint: AppTheme.colors.textTertiary
        visible: false
    }
}

import QtQuick
import App

// The warning box of a futures bonus that a transfer out clears: an information icon and the text.
// The transfer page shows it under the amount, and the clear-bonus confirmation holds it.
Rectangle {
    id: root
    property string text
    width: parent ? parent.width : 0
    height: Math.max(tipText.implicitHeight, 16) + 20
    radius: 8
    color: AppTheme.colors.warningBg
    ThemedImage {
        objectName: "transferBonusTipIcon"
        x: 10
        y: 10
        width: 16
        height: 16
        source: "assets/images/common/ic_info_w20.svg"
        tint: AppTheme.colors.warningDefault
    }
    Text {
        id: tipText
        objectName: "transferBonusTipText"
        x: 32
        y: 10
        width: parent.width - 42
        wrapMode: Text.Wrap
        textFormat: Text.PlainText
        text: root.text
        color: AppTheme.colors.textPrimary
        font.pointSize: ScreenUtil.spFont(12)
    }
}

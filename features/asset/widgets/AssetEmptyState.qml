import QtQuick
import App

// The empty-assets picture with its caption.
Column {
    id: root
    property string caption: Lt.text("assets_no_assets")
    width: parent ? parent.width : 375
    topPadding: 32
    bottomPadding: 32
    spacing: 8
    ThemedImage {
        anchors.horizontalCenter: parent.horizontalCenter
        width: 96
        height: 96
        source: "assets/ravu_images/asset/ic-empty-assets.png"
    }
    Text {
        anchors.horizontalCenter: parent.horizontalCenter
        textFormat: Text.PlainText
        text: root.caption
        color: AppTheme.colors.textTertiary
        font.pointSize: ScreenUtil.spFont(14)
    }
}

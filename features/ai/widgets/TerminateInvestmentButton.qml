import QtQuick
import App
import App.features.ai

// "End Hosting" after the AI Daily group: an outlined full-width button.
Item {
    id: root
    signal pressed()
    objectName: "aiAssetEndDelegation"
    height: ScreenUtil.w(40)
    Rectangle {
        x: ScreenUtil.w(16)
        width: parent.width - ScreenUtil.w(32)
        height: parent.height
        radius: height / 2
        color: "transparent"
        border.width: 1
        border.color: AppTheme.colors.brand
        AiLabelText { anchors.centerIn: parent; text: Lt.text("ai_text_end_hosting"); size: 14; wrapMode: Text.NoWrap }
        TapHandler { onTapped: root.pressed() }
    }
}

import QtQuick
import App
import App.features.ai

// The end-custody entry after the AI Daily group.
Rectangle {
    id: root
    signal pressed()
    objectName: "aiAssetEndDelegation"
    height: ScreenUtil.w(44)
    radius: ScreenUtil.w(8)
    color: AppTheme.colors.bgCommonSecondary
    AiLabelText { x: ScreenUtil.w(12); anchors.verticalCenter: parent.verticalCenter; text: Lt.text("ai_text_end_delegation"); size: 14 }
    ExImage {
        anchors.right: parent.right
        anchors.rightMargin: ScreenUtil.w(12)
        anchors.verticalCenter: parent.verticalCenter
        width: ScreenUtil.w(16)
        height: ScreenUtil.w(16)
        name: "arrow_right_small"
    }
    TapHandler { onTapped: root.pressed() }
}

import QtQuick
import App
import App.features.ai

// "End Hosting" after the AI Daily group: the standard outlined button, 16 in from each side.
Item {
    id: root
    signal terminate()
    objectName: "aiAssetEndDelegation"
    height: ScreenUtil.w(40)
    XTextButton {
        objectName: "aiAssetEndDelegationButton"
        x: ScreenUtil.w(16)
        width: parent.width - ScreenUtil.w(32)
        height: parent.height
        radius: ScreenUtil.w(50)
        outlined: true
        onPressed: root.terminate()
        AiLabelText { text: Lt.text("ai_text_end_hosting"); size: 14; wrapMode: Text.NoWrap }
    }
}

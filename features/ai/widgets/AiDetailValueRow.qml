import QtQuick
import App
import App.features.ai

// A detail row: the label at the left, the value at the right; a value "amount unit" shows its
// unit in the secondary colour (unless `whole`: the value as one text), and a copyable value
// carries the copy icon.
Item {
    id: root
    property string label
    property string value
    property bool isRed: false
    property bool copy: false
    property bool whole: false
    signal copied(string text)
    readonly property var parts: root.whole ? [root.value] : root.value.split(" ")

    width: parent ? parent.width : 0
    height: ScreenUtil.w(32)
    AiLabelText { anchors.verticalCenter: parent.verticalCenter; text: root.label; look: "secondary"; size: 13 }
    Row {
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        spacing: 4
        AiLabelText { objectName: root.objectName.length > 0 ? root.objectName + "_value" : ""; text: root.parts.length < 2 ? root.value : root.parts[0]; look: root.isRed ? "fall" : "primary"; size: 13; wrapMode: Text.NoWrap }
        AiLabelText { visible: root.parts.length >= 2; text: root.parts.length >= 2 ? root.parts[1] : ""; look: "secondary"; size: 13; wrapMode: Text.NoWrap }
        ThemedImage { visible: root.copy; width: 14; height: 14; source: "assets/images/common/ic_copy.svg"; tint: AppTheme.colors.textSecondary; anchors.verticalCenter: parent.verticalCenter }
        TapHandler { enabled: root.copy; onTapped: root.copied(root.value) }
    }
}

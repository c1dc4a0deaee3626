import QtQuick
import App
import App.features.ai

// Two label-over-value halves, the left aligned left and the right aligned right.
Item {
    property string leftLabel
    property string leftValue
    property string leftLook: "primary"
    property string rightLabel
    property string rightValue
    property string rightLook: "primary"

    width: parent ? parent.width : 0
    implicitHeight: Math.max(l.implicitHeight, r.implicitHeight)
    Column {
        id: l
        width: parent.width / 2
        spacing: ScreenUtil.w(2)
        AiLabelText { text: leftLabel; look: "secondary"; size: 11 }
        AiLabelText { objectName: "aiPairValue"; text: leftValue; look: leftLook; size: 12; font.weight: Font.Medium }
    }
    Column {
        id: r
        anchors.right: parent.right
        width: parent.width / 2
        spacing: ScreenUtil.w(2)
        AiLabelText { width: parent.width; horizontalAlignment: Text.AlignRight; text: rightLabel; look: "secondary"; size: 11 }
        AiLabelText { objectName: "aiPairValue"; width: parent.width; horizontalAlignment: Text.AlignRight; text: rightValue; look: rightLook; size: 12; font.weight: Font.Medium }
    }
}

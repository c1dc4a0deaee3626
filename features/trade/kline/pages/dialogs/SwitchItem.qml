import QtQuick
import App
import App.features.trade

// One display switch: a checkbox bound to the holder's field and a dash-underlined label that opens the
// switch's explanation.
Row {
    id: root

    property bool value: false
    property string label
    property string tips
    property bool square: false
    property bool twoButtonExplanation: false
    property real labelMaxWidth: 100
    signal toggled(bool value)

    spacing: 4

    RavuAppCheckbox {
        visible: !root.square
        objectName: root.objectName + "Box"
        anchors.verticalCenter: parent.verticalCenter
        size: 16
        value: root.value
        onToggled: (v) => root.toggled(v)
    }
    AppCheckbox {
        visible: root.square
        objectName: root.objectName + "Square"
        anchors.verticalCenter: parent.verticalCenter
        checked: root.value
        onChanged: (v) => root.toggled(v)
    }
    CustomInkWell {
        objectName: root.objectName + "Label"
        width: labelText.width
        height: labelText.height + 4
        onTap: KlineSettingsActions.showExplanation(root.label, root.tips, root.twoButtonExplanation)
        Text {
            id: labelText
            width: Math.min(implicitWidth, root.labelMaxWidth)
            textFormat: Text.PlainText
            text: root.label
            elide: root.square ? Text.ElideNone : Text.ElideRight
            wrapMode: root.square ? Text.WordWrap : Text.NoWrap
            color: AppTheme.colors.textPrimary
            font.family: AppTheme.fontFamily
            font.pixelSize: 13
        }
        DashLine {
            anchors.top: labelText.bottom
            anchors.topMargin: 1
            width: labelText.width
            color: AppTheme.colors.textTertiary
        }
    }
}

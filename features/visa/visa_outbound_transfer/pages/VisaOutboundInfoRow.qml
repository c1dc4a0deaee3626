import QtQuick
import App

// A label at the left and its value right-aligned, with an optional hint under the value.
Item {
    id: row
    property string label
    property string value
    property string hint
    property bool emphasised: false
    property string key
    // Meta and confirm rows read small; the payee summary uses its larger sizes.
    property int labelSize: 12
    property int valueSize: 12
    property int emphasisedSize: 15
    /// The hint under the value: secondary on the confirm page, muted on the calculator pages.
    property color hintColor: AppTheme.colors.textSecondary
    width: parent ? parent.width : 0
    height: Math.max(labelText.implicitHeight, valueColumn.implicitHeight)
    Text {
        id: labelText
        objectName: "visaOutboundLabel_" + row.key
        width: row.width * 0.4
        textFormat: Text.PlainText
        text: row.label
        wrapMode: Text.WordWrap
        maximumLineCount: 2
        elide: Text.ElideRight
        color: AppTheme.colors.textSecondary
        font.pointSize: ScreenUtil.pxFont(row.labelSize)
    }
    Column {
        id: valueColumn
        anchors.right: parent.right
        width: row.width * 0.58
        spacing: 2
        Text {
            objectName: "visaOutboundValue_" + row.key
            width: parent.width
            horizontalAlignment: Text.AlignRight
            wrapMode: Text.WrapAnywhere
            textFormat: Text.PlainText
            text: row.value
            color: AppTheme.colors.textPrimary
            font.pointSize: ScreenUtil.pxFont(row.emphasised ? row.emphasisedSize : row.valueSize)
            font.weight: row.emphasised ? Font.Medium : Font.Normal
        }
        Text {
            objectName: "visaOutboundHint_" + row.key
            width: parent.width
            visible: row.hint.length > 0
            horizontalAlignment: Text.AlignRight
            wrapMode: Text.WordWrap
            maximumLineCount: 2
            elide: Text.ElideRight
            textFormat: Text.PlainText
            text: row.hint
            color: row.hintColor
            font.pointSize: ScreenUtil.pxFont(10)
        }
    }
}

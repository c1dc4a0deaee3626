import QtQuick
import App
import App.features.trade

// A title taking the free width, and a right-aligned number field.
Item {
    id: root

    property string title
    property alias text: field.text
    property string maxValue: "999"
    property int decimals: 0
    property alias field: field
    signal edited(string text)

    implicitHeight: Math.max(30, label.implicitHeight) + 12

    Text {
        id: label
        width: parent.width - box.width - 8
        height: 30
        verticalAlignment: Text.AlignVCenter
        textFormat: Text.PlainText
        text: root.title
        elide: Text.ElideRight
        color: AppTheme.colors.textPrimary
        font.family: AppTheme.fontFamily
        font.pixelSize: 15
    }
    Rectangle {
        id: box
        anchors.right: parent.right
        width: 74
        height: 30
        radius: 3
        color: AppTheme.colors.inputBackground
        AppTextField {
            id: field
            objectName: root.objectName + "Field"
            anchors.fill: parent
            anchors.leftMargin: 8
            anchors.rightMargin: 8
            horizontalAlignment: TextInput.AlignRight
            inputMethodHints: Qt.ImhDigitsOnly
            font.pixelSize: 14
            formatters: [{ formatText: (old, t) => NumberInputFilter.format(t, root.maxValue, root.decimals) }]
            onChanged: (t) => root.edited(t)
        }
    }
}

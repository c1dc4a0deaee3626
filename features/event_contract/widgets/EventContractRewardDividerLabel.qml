import QtQuick
import App

// A centred label between two short lines that fade in toward it.
Row {
    id: root
    property string text
    spacing: 8
    readonly property real lineWidth: Math.max(12, (width - label.width - 2 * spacing) / 2)
    Rectangle {
        anchors.verticalCenter: parent.verticalCenter
        width: root.lineWidth
        height: 1
        gradient: Gradient {
            orientation: Gradient.Horizontal
            GradientStop { position: 0; color: "transparent" }
            GradientStop { position: 1; color: AppTheme.colors.brand }
        }
    }
    Text {
        id: label
        width: Math.min(implicitWidth, root.width * 0.7)
        textFormat: Text.PlainText
        text: root.text
        wrapMode: Text.Wrap
        horizontalAlignment: Text.AlignHCenter
        color: AppTheme.colors.brand
        font.pointSize: ScreenUtil.spFont(12)
    }
    Rectangle {
        anchors.verticalCenter: parent.verticalCenter
        width: root.lineWidth
        height: 1
        gradient: Gradient {
            orientation: Gradient.Horizontal
            GradientStop { position: 0; color: AppTheme.colors.brand }
            GradientStop { position: 1; color: "transparent" }
        }
    }
}

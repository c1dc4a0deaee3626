import QtQuick
import App

// The minimum-input bar above the keyboard: the hint on the left, "Completed" on the right.
Rectangle {
    id: root
    objectName: "minNumInputHintWidget"
    property string text
    signal done()
    implicitWidth: 375
    implicitHeight: 40
    color: AppTheme.colors.pageSecondary
    Text {
        objectName: "minHintText"
        anchors.left: parent.left
        anchors.leftMargin: 16
        anchors.verticalCenter: parent.verticalCenter
        width: Math.min(200, parent.width - 100)
        textFormat: Text.PlainText
        text: root.text
        wrapMode: Text.Wrap
        maximumLineCount: 2
        elide: Text.ElideRight
        font.pointSize: ScreenUtil.spFont(12)
        color: AppTheme.colors.textSecondary
    }
    Text {
        objectName: "minHintDone"
        anchors.right: parent.right
        anchors.rightMargin: 16
        anchors.verticalCenter: parent.verticalCenter
        text: Lt.text("finish")
        font.pointSize: ScreenUtil.spFont(14)
        font.weight: Font.Medium
        color: AppTheme.colors.themeNormal
        MouseArea { anchors.fill: parent; anchors.margins: -8; onClicked: root.done() }
    }
}

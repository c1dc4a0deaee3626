import QtQuick
import App

// The minimum-input bar above the keyboard: the hint on the left, "Completed" on the right.
Rectangle {
    id: root
    objectName: "minNumInputHintWidget"
    property string text
    signal done()
    implicitWidth: 375
    implicitHeight: ScreenUtil.h(40)
    color: AppTheme.colors.inputBg
    Text {
        objectName: "minHintText"
        anchors.left: parent.left
        anchors.leftMargin: ScreenUtil.w(14)
        anchors.verticalCenter: parent.verticalCenter
        width: Math.min(ScreenUtil.w(200), parent.width - ScreenUtil.w(100))
        textFormat: Text.PlainText
        text: root.text
        wrapMode: Text.Wrap
        maximumLineCount: 2
        elide: Text.ElideRight
        font.pointSize: ScreenUtil.spFont(11)
        font.weight: Font.Medium
        color: AppTheme.colors.keyboardText
    }
    Text {
        objectName: "minHintDone"
        anchors.right: parent.right
        anchors.rightMargin: ScreenUtil.w(12)
        anchors.verticalCenter: parent.verticalCenter
        text: Lt.text("finish")
        font.pointSize: ScreenUtil.spFont(14)
        font.weight: Font.Medium
        color: "#FF00ADCB"
        MouseArea { anchors.fill: parent; anchors.margins: -8; onClicked: root.done() }
    }
}

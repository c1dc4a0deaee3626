import QtQuick
import App

// The face values a note market sells, in the panel under the quantity field; a tap picks one.
Rectangle {
    id: root
    objectName: "selectVOVozCouponValueDialog"
    property var values: []
    signal picked(string value)
    implicitWidth: ScreenUtil.w(160)
    implicitHeight: Math.max(list.height, 1)
    color: AppTheme.colors.dialogBackground
    radius: ScreenUtil.r(3)
    Column {
        id: list
        width: parent.width
        Repeater {
            model: root.values
            delegate: Item {
                required property string modelData
                objectName: "faceValue"
                width: list.width
                height: ScreenUtil.h(36)
                Text {
                    x: ScreenUtil.w(12)
                    anchors.verticalCenter: parent.verticalCenter
                    textFormat: Text.PlainText
                    text: modelData
                    font.pointSize: ScreenUtil.spFont(13)
                    color: AppTheme.colors.textPrimary
                }
                MouseArea { anchors.fill: parent; onClicked: root.picked(modelData) }
            }
        }
    }
}

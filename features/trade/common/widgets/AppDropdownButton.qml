import QtQuick
import App

// A drop-down trigger: the text (at most 45 % of the screen wide) and a small arrow in grey; it
// opens nothing itself, the owner shows its list on `tap`. `customContent` replaces text and arrow.
CustomInkWell {
    id: root

    property string text
    property Component customContent
    property real horizontalInset: ScreenUtil.w(8)
    property real verticalInset: ScreenUtil.w(4)

    objectName: "appDropdownButton"
    implicitWidth: box.width
    implicitHeight: box.height

    Rectangle {
        id: box
        width: inner.width + 2 * root.horizontalInset
        height: inner.height + 2 * root.verticalInset
        radius: ScreenUtil.w(4)
        color: "transparent"
        Item {
            id: inner
            x: root.horizontalInset
            y: root.verticalInset
            width: custom.active ? custom.width : defaultRow.width
            height: custom.active ? custom.height : defaultRow.height
            Loader {
                id: custom
                active: root.customContent !== null
                sourceComponent: root.customContent
            }
        Row {
            id: defaultRow
            visible: !custom.active
            spacing: ScreenUtil.w(2)
            Text {
                objectName: "appDropdownButtonText"
                anchors.verticalCenter: parent.verticalCenter
                width: Math.min(implicitWidth, ScreenUtil.screenWidth * 0.45)
                elide: Text.ElideRight
                textFormat: Text.PlainText
                text: root.text
                color: "#808080"
                font.family: AppTheme.fontFamily
                font.pointSize: ScreenUtil.spFont(12)
            }
            SafeSvgAsset {
                anchors.verticalCenter: parent.verticalCenter
                width: ScreenUtil.w(12)
                height: ScreenUtil.w(12)
                path: "assets/images/icon_arrow_down_w12.svg"
                colorFilter: "#808080"
            }
        }
        }
    }
}

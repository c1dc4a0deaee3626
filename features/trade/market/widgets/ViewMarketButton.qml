import QtQuick
import App

// The flat market button of the market lists and the home page: a bordered bar 40 high with its
// title centred; the caller gives its outer margin.
Item {
    id: root

    property string title
    property real margin: 0

    signal tap()

    objectName: "viewMarketButton"
    implicitWidth: parent ? parent.width : ScreenUtil.screenWidth
    implicitHeight: ScreenUtil.h(40) + 2 * root.margin

    Rectangle {
        x: root.margin
        y: root.margin
        width: root.width - 2 * root.margin
        height: ScreenUtil.h(40)
        radius: ScreenUtil.r(8)
        color: "transparent"
        border.width: 1
        border.color: AppTheme.colors.borderDefault
        Text {
            objectName: root.objectName + "Title"
            anchors.centerIn: parent
            textFormat: Text.PlainText
            text: root.title
            color: AppTheme.colors.textPrimary
            font.family: AppTheme.fontFamily
            font.weight: Font.Medium
            font.pointSize: ScreenUtil.spFont(14)
        }
        CustomInkWell {
            anchors.fill: parent
            onTap: root.tap()
        }
    }
}

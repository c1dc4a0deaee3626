import QtQuick
import App

// The header row of the team pages' dialogs and sheets: an optional left icon, the title, and an
// optional close icon at the end that closes the dialog or sheet; below, 15 points of space and an
// optional hairline, then a 10-point margin.
Item {
    id: header
    objectName: "myDialogTitle"

    property string title
    /// Name of the close icon (an SVG of the team pages' image folder); none when empty.
    property string imgPath
    property bool isTitle: false
    /// Name of the left icon; none when empty.
    property string leftImg
    property bool needLine: true
    property real titleSize: ScreenUtil.sp(14)

    width: parent ? parent.width : 375
    implicitHeight: row.height + ScreenUtil.h(15) + (needLine ? 0.5 : 0) + ScreenUtil.h(10)
    height: implicitHeight

    function iconUrl(name) {
        return "qrc:/" + MyUtils.urlSpit(name)
    }

    Row {
        id: row
        width: parent.width
        height: Math.max(titleText.implicitHeight, leftIcon.visible ? leftIcon.height : 0, closeIcon.visible ? closeIcon.height : 0)

        Image {
            id: leftIcon
            objectName: "myDialogTitleLeftIcon"
            visible: header.leftImg !== ""
            width: visible ? ScreenUtil.w(20) : 0
            height: visible ? ScreenUtil.w(20) : 0
            anchors.verticalCenter: parent.verticalCenter
            sourceSize.width: width
            sourceSize.height: height
            source: visible ? header.iconUrl(header.leftImg) : ""
        }

        Item {
            width: leftIcon.visible ? ScreenUtil.w(10) : 0
            height: 1
        }

        Text {
            id: titleText
            objectName: "myDialogTitleText"
            anchors.verticalCenter: parent.verticalCenter
            width: row.width - x - (closeIcon.visible ? closeIcon.width : 0)
            textFormat: Text.PlainText
            text: header.title
            color: AppTheme.colors.textPrimary
            font.pointSize: ScreenUtil.spFont(header.titleSize)
            font.weight: header.isTitle ? Font.Bold : Font.Normal
            elide: Text.ElideRight
        }

        Image {
            id: closeIcon
            objectName: "myDialogTitleClose"
            visible: header.imgPath !== ""
            width: visible ? ScreenUtil.w(14) : 0
            height: visible ? ScreenUtil.h(14) : 0
            anchors.verticalCenter: parent.verticalCenter
            sourceSize.width: ScreenUtil.w(14)
            sourceSize.height: ScreenUtil.w(14)
            source: visible ? header.iconUrl(header.imgPath) : ""

            MouseArea {
                objectName: "myDialogTitleCloseArea"
                anchors.fill: parent
                anchors.margins: -ScreenUtil.w(8)
                enabled: closeIcon.visible
                onClicked: Router.back()
            }
        }
    }

    Rectangle {
        objectName: "myDialogTitleLine"
        visible: header.needLine
        y: row.height + ScreenUtil.h(15)
        width: parent.width
        height: 0.5
        color: "#EAEBEC"
    }
}

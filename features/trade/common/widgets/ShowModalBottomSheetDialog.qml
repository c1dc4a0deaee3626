import QtQuick
import App

// Any content in a sheet 400 high with a title and a close icon; the sheet rises above the
// on-screen keyboard.
Item {
    id: root

    property string title
    property url content
    property var contentProperties: ({})
    property bool enableDrag: true
    property bool isScrollControlled: true
    property color backgroundColor: AppTheme.colors.bgCommonPrimary

    objectName: "showModalBottomSheetDialog"
    width: parent ? parent.width : ScreenUtil.screenWidth
    implicitHeight: 400 + Qt.inputMethod.keyboardRectangle.height

    Rectangle {
        width: parent.width
        height: 400
        radius: 10
        color: AppTheme.colors.bgCommonPrimary

        Item {
            id: header
            width: parent.width
            height: Math.max(titleText.implicitHeight, 24) + 40
            Text {
                id: titleText
                objectName: "showModalBottomSheetTitle"
                x: 16
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width - 32 - 24
                elide: Text.ElideRight
                textFormat: Text.PlainText
                text: root.title
                color: AppTheme.colors.textPrimary
                font.family: AppTheme.fontFamily
                font.weight: Font.Medium
                font.pointSize: ScreenUtil.pxFont(17) // the second title style is not scaled
            }
            CustomInkWell {
                objectName: "showModalBottomSheetClose"
                anchors.right: parent.right
                anchors.rightMargin: 16
                anchors.verticalCenter: parent.verticalCenter
                width: 24
                height: 24
                onTap: Router.closeBottomSheet()
                SafeSvgAsset {
                    anchors.fill: parent
                    path: "assets/images/icon_close_dialog.svg"
                    colorFilter: AppTheme.colors.iconClose
                }
            }
        }
        Loader {
            objectName: "showModalBottomSheetContent"
            anchors.top: header.bottom
            anchors.bottom: parent.bottom
            width: parent.width
            Component.onCompleted: if (root.content.toString().length > 0) setSource(root.content, root.contentProperties)
        }
    }
}

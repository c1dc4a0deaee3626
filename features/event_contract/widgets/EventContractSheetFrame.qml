import QtQuick
import App

// The frame of the event-contract page's bottom sheets: a drag handle, the bold title with a close
// icon that closes the sheet without a result, and the content, scrolled past 72 % of the screen.
Item {
    id: root

    property string title
    property string closeName: "ecSheetClose"
    default property alias content: body.data
    // What the app's sheet host reads.
    property bool enableDrag: true
    property bool isScrollControlled: true
    property var backgroundColor

    width: parent ? parent.width : ScreenUtil.screenWidth
    implicitHeight: panel.height

    Rectangle {
        id: panel
        anchors.bottom: parent.bottom
        width: parent.width
        height: handle.height + titleRow.height + scroller.height + ScreenUtil.h(16) + ScreenUtil.bottomSafeInset
        radius: ScreenUtil.w(16)
        color: AppTheme.colors.dialogBackground
        Rectangle {
            anchors.bottom: parent.bottom
            width: parent.width
            height: parent.radius
            color: parent.color
        }
        Item {
            id: handle
            width: parent.width
            height: ScreenUtil.h(20)
            Rectangle {
                anchors.centerIn: parent
                width: ScreenUtil.w(36)
                height: 4
                radius: 2
                color: AppTheme.colors.borderDefault
            }
        }
        Item {
            id: titleRow
            anchors.top: handle.bottom
            width: parent.width
            height: ScreenUtil.h(40)
            Text {
                x: ScreenUtil.w(16)
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width - ScreenUtil.w(64)
                textFormat: Text.PlainText
                text: root.title
                elide: Text.ElideRight
                color: AppTheme.colors.textPrimary
                font.pointSize: ScreenUtil.spFont(16)
                font.weight: Font.Bold
            }
            ThemedImage {
                objectName: root.closeName
                anchors.right: parent.right
                anchors.rightMargin: ScreenUtil.w(16)
                anchors.verticalCenter: parent.verticalCenter
                width: ScreenUtil.w(20)
                height: ScreenUtil.w(20)
                source: "qrc:/assets/images/icon_close_dialog.svg"
                tint: AppTheme.colors.textSecondary
                TapHandler {
                    margin: 8
                    onTapped: Router.closeBottomSheet()
                }
            }
        }
        Flickable {
            id: scroller
            anchors.top: titleRow.bottom
            width: parent.width
            height: Math.min(body.implicitHeight, ScreenUtil.sh(0.72) - handle.height - titleRow.height)
            contentHeight: body.implicitHeight
            interactive: contentHeight > height
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            Column {
                id: body
                x: ScreenUtil.w(16)
                width: scroller.width - ScreenUtil.w(32)
                spacing: ScreenUtil.h(12)
            }
        }
    }
}

import QtQuick
import QtQuick.Window
import App

// The frame of the AI order sheets: rounded top, drag handle, title at the left, then the content
// (scrolled when it outgrows the sheet), clear of the bottom safe area. The content closes the sheet with Router.closeBottomSheet(choice).
Rectangle {
    id: root

    property string title
    default property alias content: body.data
    property real maxBodyHeight: -1

    objectName: "aiSheetFrame"
    width: parent ? parent.width : ScreenUtil.screenWidth
    height: column.implicitHeight + ScreenUtil.bottomSafeInset + ScreenUtil.w(16)
    color: AppTheme.colors.pageSecondary
    radius: ScreenUtil.w(12)

    Rectangle {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: root.radius
        color: root.color
    }

    Column {
        id: column
        width: parent.width
        spacing: ScreenUtil.w(12)

        Item {
            width: parent.width
            height: ScreenUtil.w(20)
            Rectangle {
                objectName: "aiSheetHandle"
                anchors.centerIn: parent
                width: ScreenUtil.w(36)
                height: ScreenUtil.w(4)
                radius: height / 2
                color: AppTheme.colors.dividerColor
            }
        }
        Text {
            id: titleText
            objectName: "aiSheetTitle"
            x: ScreenUtil.w(16)
            width: parent.width - ScreenUtil.w(32)
            textFormat: Text.PlainText
            text: root.title
            color: AppTheme.colors.textPrimary
            font.family: AppTheme.fontFamily
            font.weight: Font.DemiBold
            font.pointSize: ScreenUtil.spFont(18)
            wrapMode: Text.Wrap
        }
        // A body taller than the sheet may be scrolls inside it.
        Flickable {
            id: bodyScroll
            objectName: "aiSheetBody"
            readonly property real cap: root.maxBodyHeight >= 0 ? root.maxBodyHeight
                                      : Math.max(ScreenUtil.w(160), (root.Window.window ? root.Window.height : ScreenUtil.screenHeight) * 0.85
                                                 - titleText.height - ScreenUtil.w(44) - ScreenUtil.bottomSafeInset)
            x: ScreenUtil.w(16)
            width: parent.width - ScreenUtil.w(32)
            height: Math.min(body.implicitHeight, cap)
            contentWidth: width
            contentHeight: body.implicitHeight
            interactive: contentHeight > height
            boundsBehavior: Flickable.StopAtBounds
            clip: true
            Column {
                id: body
                width: bodyScroll.width
                spacing: ScreenUtil.w(12)
            }
        }
    }
}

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
    // The pickers' frame: a 56-high header with the title in bold 14 and a close icon, a thin
    // divider, rows without gaps, no handle.
    property bool pickerHeader: false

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
        spacing: root.pickerHeader ? 0 : ScreenUtil.w(12)

        Item {
            objectName: "aiSheetPickerHeader"
            visible: root.pickerHeader
            width: parent.width
            height: visible ? ScreenUtil.h(56) : 0
            Text {
                x: ScreenUtil.w(16)
                width: parent.width - ScreenUtil.w(72)
                anchors.verticalCenter: parent.verticalCenter
                textFormat: Text.PlainText
                text: root.title
                color: AppTheme.colors.textPrimary
                font.family: AppTheme.fontFamily
                font.weight: Font.Bold
                font.pointSize: ScreenUtil.spFont(14)
                elide: Text.ElideRight
            }
            ExImage {
                objectName: "aiSheetClose"
                anchors.right: parent.right
                anchors.rightMargin: ScreenUtil.w(16)
                anchors.verticalCenter: parent.verticalCenter
                width: ScreenUtil.w(24)
                height: ScreenUtil.h(24)
                name: "icon_close"
                TapHandler { onTapped: Router.closeBottomSheet() }
            }
        }
        Rectangle {
            visible: root.pickerHeader
            width: parent.width
            height: visible ? 0.5 : 0
            color: AppTheme.colors.dividerColor
        }
        Item {
            visible: !root.pickerHeader
            width: parent.width
            height: visible ? ScreenUtil.w(20) : 0
            Rectangle {
                objectName: "aiSheetHandle"
                anchors.centerIn: parent
                width: ScreenUtil.w(40)
                height: ScreenUtil.h(4)
                radius: height / 2
                color: AppTheme.colors.dividerColor
            }
        }
        Text {
            id: titleText
            objectName: "aiSheetTitle"
            visible: !root.pickerHeader && root.title !== ""
            height: visible ? implicitHeight : 0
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
                                                 - (root.pickerHeader ? ScreenUtil.h(56) + 1 : titleText.height + ScreenUtil.w(44)) - ScreenUtil.bottomSafeInset)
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
                spacing: root.pickerHeader ? 0 : ScreenUtil.w(12)
            }
        }
    }
}

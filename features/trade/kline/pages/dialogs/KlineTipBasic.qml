import QtQuick
import QtQuick.Window
import App

// The tip dialog: a title, an explanation ("\n" starts a new line) and a Confirm button.
Rectangle {
    id: root

    property string title
    property string content
    readonly property real screenWidth: Window.width > 0 ? Window.width : ScreenUtil.screenWidth
    readonly property real screenHeight: Window.height > 0 ? Window.height : ScreenUtil.screenHeight

    objectName: "klineTipBasic"
    width: root.screenWidth > root.screenHeight ? 280 : root.screenWidth - 72
    height: Math.min(column.implicitHeight + 56, root.screenHeight * 0.6)
    radius: 16
    color: AppTheme.colors.pageSecondary
    scale: 0
    Component.onCompleted: scale = 1
    // Linear start easing out: the cubic (0.35, 0.91) (0.33, 0.97).
    Behavior on scale {
        NumberAnimation { duration: 300; easing.type: Easing.BezierSpline; easing.bezierCurve: [0.35, 0.91, 0.33, 0.97, 1, 1] }
    }

    Column {
        id: column
        x: 24
        y: 32
        width: parent.width - 48
        Text {
            id: titleText
            objectName: "klineTipTitle"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            textFormat: Text.PlainText
            text: root.title
            color: AppTheme.colors.textPrimary
            font.family: AppTheme.fontFamily
            font.pixelSize: 18
            font.weight: Font.Medium
        }
        Item { width: 1; height: 8 }
        // A long explanation scrolls between the title and the button, which always show.
        Flickable {
            id: contentView
            objectName: "klineTipContentView"
            width: parent.width
            height: Math.min(contentText.implicitHeight,
                             Math.max(40, root.screenHeight * 0.6 - 56 - titleText.implicitHeight - 8 - 24 - 40))
            contentHeight: contentText.implicitHeight
            interactive: contentHeight > height
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            Text {
                id: contentText
                objectName: "klineTipContent"
                width: contentView.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                textFormat: Text.PlainText
                text: root.content.split("\\n").join("\n")
                color: AppTheme.colors.textSecondary
                font.family: AppTheme.fontFamily
                font.pixelSize: 14
            }
        }
        Item { width: 1; height: 24 }
        XTextButton {
            objectName: "klineTipConfirm"
            width: parent.width
            height: 40
            radius: 20
            backgroundColor: AppTheme.colors.btnPrimary
            onPressed: Router.closeDialog()
            Text {
                textFormat: Text.PlainText
                text: Lt.text("confirm")
                color: AppTheme.colors.textOnBtn
                font.family: AppTheme.fontFamily
                font.pixelSize: 14
            }
        }
    }
}

import QtQuick
import App

// The toast's box: icon and message on a dark grey box, at most 300w wide, at most 8 lines.
Item {
    id: root

    property string iconPath
    property string message
    /// A bold line above the message; none when empty.
    property string title
    property color backgroundColor: "#FF3D3D3D"
    property real maxWidth: ScreenUtil.w(300)

    signal tap()

    readonly property real iconSide: root.iconPath.length > 0 ? ScreenUtil.w(22) : 0
    readonly property real iconGap: root.iconPath.length > 0 ? 8 : 0
    readonly property real textRoom: Math.min(root.maxWidth, ScreenUtil.w(300)) - 32 - root.iconSide - root.iconGap

    objectName: "basicSnackBar"
    readonly property real titleHeight: root.title.length > 0 ? titleText.height + 2 : 0

    implicitWidth: 32 + root.iconSide + root.iconGap + Math.max(messageText.width, root.title.length > 0 ? titleText.width : 0)
    implicitHeight: 20 + Math.max(root.iconSide, root.titleHeight + messageText.height)

    // Black at 12 %, 4w right and 5w down, blurred by 12, spread 1.
    BoxShadow {
        id: shadow
        objectName: "basicSnackBarShadow"
        anchors.fill: parent
        anchors.margins: -shadow.extent
        color: "#1F000000"
        cornerRadius: ScreenUtil.w(8)
        blurRadius: 12
        spreadRadius: 1
        offsetX: ScreenUtil.w(4)
        offsetY: ScreenUtil.w(5)
    }

    Rectangle {
        objectName: "basicSnackBarBox"
        anchors.fill: parent
        radius: ScreenUtil.w(8)
        color: root.backgroundColor
    }

    ThemedImage {
        objectName: "basicSnackBarIcon"
        visible: root.iconPath.length > 0
        x: 16
        y: 10
        width: root.iconSide
        height: root.iconSide
        source: root.iconPath

        MouseArea {
            objectName: "basicSnackBarIconTap"
            anchors.fill: parent
            onClicked: root.tap()
        }
    }

    StyledText {
        id: titleText
        objectName: "basicSnackBarTitle"
        visible: root.title.length > 0
        x: 16 + root.iconSide + root.iconGap
        y: 10
        width: Math.min(implicitWidth, Math.max(0, root.textRoom))
        text: root.title
        color: "#FFFFFFFF"
        weight: "semiBold"
        pixelSize: ScreenUtil.sp(14)
        elide: Text.ElideRight
    }

    StyledText {
        id: messageText
        objectName: "basicSnackBarMessage"
        x: 16 + root.iconSide + root.iconGap
        y: 10 + root.titleHeight
        width: Math.min(implicitWidth, Math.max(0, root.textRoom))
        text: root.message
        color: "#FFFFFFFF"
        pixelSize: 14
        // A 20-px line: a proportional factor would multiply the font's own, taller line.
        lineHeightMode: Text.FixedHeight
        lineHeight: 20
        wrapMode: Text.Wrap
        maximumLineCount: 8
        elide: Text.ElideRight
        horizontalAlignment: Text.AlignLeft
    }
}

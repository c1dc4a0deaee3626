import QtQuick
import App

// A solid pill button 40 high filling the width it is given; the label shrinks to fit down to 12.
Rectangle {
    id: root
    property string text
    property color textColor: "#FFFFFFFF"
    property real fontSize: ScreenUtil.sp(15)
    signal pressed()
    height: ScreenUtil.h(40)
    radius: ScreenUtil.r(20)
    StyledText {
        anchors.centerIn: parent
        width: parent.width - ScreenUtil.w(8)
        horizontalAlignment: Text.AlignHCenter
        maximumLineCount: 1
        fontSizeMode: Text.HorizontalFit
        minimumPointSize: ScreenUtil.spFont(12)
        text: root.text
        weight: "medium"
        lineHeightMode: Text.FixedHeight
        lineHeight: 1.1 * ScreenUtil.fontPixels(font)
        pixelSize: ScreenUtil.sp(root.fontSize)
        color: root.textColor
    }
    TapHandler { onTapped: root.pressed() }
}

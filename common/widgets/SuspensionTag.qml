import QtQuick
import App

// The letter header of an alphabetical list: the letter on the section background, full width.
Rectangle {
    id: root

    property string tag

    objectName: "suspensionTag"
    width: parent ? parent.width : 375
    height: ScreenUtil.h(30)
    color: AppTheme.colors.bgCommonSecondary

    StyledText {
        objectName: "suspensionTagText"
        x: ScreenUtil.w(16)
        anchors.verticalCenter: parent.verticalCenter
        text: root.tag
        weight: "medium"
        pixelSize: ScreenUtil.sp(14)
        color: AppTheme.isDarkMode ? "#FFFFFF" : "#000000"
    }
}

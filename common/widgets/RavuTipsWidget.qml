import QtQuick
import App

// The warning box of the withdrawal and network-selection pages.
Item {
    id: root

    property string message
    property var margin: undefined // {left, top, right, bottom}; 16w left and right when absent

    readonly property real marginLeft: root.margin !== undefined ? (root.margin.left || 0) : ScreenUtil.w(16)
    readonly property real marginRight: root.margin !== undefined ? (root.margin.right || 0) : ScreenUtil.w(16)
    readonly property real marginTop: root.margin !== undefined ? (root.margin.top || 0) : 0
    readonly property real marginBottom: root.margin !== undefined ? (root.margin.bottom || 0) : 0

    objectName: "ravuTipsWidget"
    implicitWidth: parent ? parent.width : ScreenUtil.screenWidth
    implicitHeight: box.height + root.marginTop + root.marginBottom

    Rectangle {
        id: box
        objectName: "ravuTipsWidgetBox"
        x: root.marginLeft
        y: root.marginTop
        width: root.width - root.marginLeft - root.marginRight
        height: Math.max(16, text.height) + 2 * ScreenUtil.w(14)
        radius: 8
        color: AppTheme.colors.pageTertiary
        border.width: 1
        border.color: AppTheme.colors.dividerSecondary

        ThemedImage {
            id: icon
            objectName: "ravuTipsWidgetIcon"
            x: ScreenUtil.w(16)
            anchors.verticalCenter: parent.verticalCenter
            width: 16
            height: 16
            source: AppTheme.isDarkMode ? "assets/ravu_images/asset/warning_dark.png"
                                        : "assets/ravu_images/asset/warning_light.png"
        }

        TokenText {
            id: text
            objectName: "ravuTipsWidgetText"
            x: icon.x + icon.width + ScreenUtil.w(8)
            anchors.verticalCenter: parent.verticalCenter
            width: box.width - x - ScreenUtil.w(16)
            token: "regular12textPrimary"
            text: root.message
            wrapMode: Text.Wrap
        }
    }
}

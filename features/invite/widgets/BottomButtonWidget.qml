import QtQuick
import App

// A full-width button pinned to the bottom of a page, above the safe area; disabled ignores taps.
Item {
    id: root
    property string label
    property bool enabledFlag: true
    property real bottomInset: ScreenUtil.bottomSafeInset
    signal tapped()

    objectName: "bottomButtonWidget"
    width: parent ? parent.width : ScreenUtil.screenWidth
    // 8 above the button, 34 and the safe area below it.
    height: ScreenUtil.h(8) + ScreenUtil.h(40) + ScreenUtil.h(34) + bottomInset
    anchors.bottom: parent ? parent.bottom : undefined

    Rectangle {
        anchors.fill: parent
        color: AppTheme.colors.bgCommonPrimary
    }
    XTextButton {
        backgroundColor: AppTheme.colors.btnPrimary
        objectName: "bottomButton"
        x: ScreenUtil.w(16)
        y: ScreenUtil.h(8)
        width: parent.width - ScreenUtil.w(32)
        height: ScreenUtil.h(40)
        radius: ScreenUtil.r(8)
        padding: ({ left: ScreenUtil.w(12), top: ScreenUtil.h(8), right: ScreenUtil.w(12), bottom: ScreenUtil.h(8) })
        enabled: root.enabledFlag
        onPressed: if (root.enabledFlag) root.tapped()
        StyledText {
            text: root.label
            weight: "bold"
            pixelSize: ScreenUtil.sp(12)
            color: AppTheme.colors.textPrimaryWhiteBlack
        }
    }
}

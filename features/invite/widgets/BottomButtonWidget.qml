import QtQuick
import App

// A full-width button pinned to the bottom of a page, above the safe area; disabled ignores taps.
Item {
    id: root
    property string label
    property bool enabledFlag: true
    property real bottomInset: 0
    signal tapped()

    objectName: "bottomButtonWidget"
    width: parent ? parent.width : ScreenUtil.screenWidth
    height: 44 + 16 + bottomInset
    anchors.bottom: parent ? parent.bottom : undefined

    Rectangle {
        anchors.fill: parent
        color: AppTheme.colors.bgCommonPrimary
    }
    XTextButton {
        backgroundColor: AppTheme.colors.btnPrimary
        objectName: "bottomButton"
        x: 16
        y: 8
        width: parent.width - 32
        height: 44
        enabled: root.enabledFlag
        opacity: root.enabledFlag ? 1 : 0.4
        onPressed: if (root.enabledFlag) root.tapped()
        StyledText {
            text: root.label
            weight: "medium"
            color: AppTheme.colors.textOnBtn
        }
    }
}

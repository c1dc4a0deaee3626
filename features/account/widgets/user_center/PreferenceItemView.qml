import QtQuick
import App

// A choice row: an optional leading picture, the label and a check mark on the current choice.
Item {
    id: root

    property bool selected: false
    property bool highlightSelected: false
    property string text
    property Component leading: null

    signal tap()

    width: parent ? parent.width : 343
    // At least 48, with 13 above and below the tallest of picture, label and check.
    height: Math.max(ScreenUtil.h(48), Math.max(leadingLoader.height, label.implicitHeight, check.height) + ScreenUtil.h(26))

    TapHandler { onTapped: root.tap() }

    Loader {
        id: leadingLoader
        anchors.verticalCenter: parent.verticalCenter
        sourceComponent: root.leading
        width: item ? item.width : 0
    }
    StyledText {
        id: label
        objectName: "preferenceItemText"
        anchors.left: leadingLoader.right
        anchors.leftMargin: root.leading ? ScreenUtil.w(8) : 0
        // 8 before the check; a row without the check gives its room to the label.
        anchors.right: root.selected ? check.left : parent.right
        anchors.rightMargin: ScreenUtil.w(8)
        anchors.verticalCenter: parent.verticalCenter
        text: root.text
        elide: Text.ElideRight
        maximumLineCount: 1
        color: root.selected && root.highlightSelected ? AppTheme.colors.themeNormal : AppTheme.colors.textPrimary
    }
    ThemedImage {
        id: check
        objectName: "preferenceItemCheck"
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        visible: root.selected
        width: ScreenUtil.w(16)
        height: ScreenUtil.w(16)
        source: "assets/ravu_images/home/check_on.svg"
    }
}

import QtQuick
import App

// The index history's symbol list: a tap closes the sheet with the row's api key, the current one
// carries a check mark.
Item {
    id: root

    // [{api, label, selected}]
    property var options: []
    property bool enableDrag: true
    property bool isScrollControlled: true
    property var backgroundColor

    objectName: "ecIndexHistorySymbolSheet"
    width: parent ? parent.width : ScreenUtil.screenWidth
    implicitHeight: panel.height

    Rectangle {
        id: panel
        anchors.bottom: parent.bottom
        width: parent.width
        height: handle.height + list.height + ScreenUtil.bottomSafeInset
        radius: ScreenUtil.w(16)
        color: AppTheme.colors.dialogBackground
        Rectangle {
            anchors.bottom: parent.bottom
            width: parent.width
            height: parent.radius
            color: parent.color
        }
        Item {
            id: handle
            width: parent.width
            height: ScreenUtil.h(20)
            Rectangle {
                anchors.centerIn: parent
                width: ScreenUtil.w(36)
                height: 4
                radius: 2
                color: AppTheme.colors.borderDefault
            }
        }
        ListView {
            id: list
            objectName: "ecIndexHistorySymbolList"
            anchors.top: handle.bottom
            width: parent.width
            height: Math.min(contentHeight, ScreenUtil.sh(0.55))
            clip: true
            interactive: contentHeight > height
            model: root.options
            delegate: Item {
                required property var modelData
                required property int index
                objectName: "ecIndexSymbolRow_" + modelData.api
                width: list.width
                height: ScreenUtil.h(52)
                Text {
                    x: ScreenUtil.w(16)
                    anchors.verticalCenter: parent.verticalCenter
                    textFormat: Text.PlainText
                    text: modelData.label
                    color: AppTheme.colors.textPrimary
                    font.pointSize: ScreenUtil.spFont(16)
                    font.weight: Font.Medium
                }
                // A drawn check: the font's tick glyph reads as a "v".
                ThemedImage {
                    objectName: "ecIndexSymbolCheck_" + modelData.api
                    visible: modelData.selected === true
                    anchors.right: parent.right
                    anchors.rightMargin: ScreenUtil.w(16)
                    anchors.verticalCenter: parent.verticalCenter
                    width: ScreenUtil.w(16)
                    height: width
                    source: "assets/image/svg/icon_selected.svg"
                    tint: AppTheme.colors.textPrimary
                }
                TapHandler { onTapped: Router.closeBottomSheet(modelData.api) }
            }
        }
    }
}

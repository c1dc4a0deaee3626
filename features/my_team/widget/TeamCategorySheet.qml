import QtQuick
import App

// The header's category choice: "Yesterday" and "Team Results"; a tap closes with the position.
Column {
    id: root
    property var options: []
    property int selected: 0

    objectName: "teamCategorySheet"
    width: parent ? parent.width : ScreenUtil.screenWidth
    Repeater {
        model: root.options
        delegate: Item {
            objectName: "teamCategory" + index
            width: root.width
            height: ScreenUtil.w(56)
            StyledText {
                x: ScreenUtil.w(16)
                anchors.verticalCenter: parent.verticalCenter
                text: modelData
                pixelSize: ScreenUtil.sp(16)
                color: index === root.selected ? AppTheme.colors.btnPrimary : AppTheme.colors.textPrimary
            }
            Image {
                visible: index === root.selected
                anchors.right: parent.right
                anchors.rightMargin: ScreenUtil.w(16)
                anchors.verticalCenter: parent.verticalCenter
                width: ScreenUtil.w(12)
                height: ScreenUtil.w(12)
                source: "qrc:/assets/image/svg/icon_sheet_select.svg"
            }
            TapHandler { onTapped: Router.closeBottomSheet(index) }
        }
    }
}

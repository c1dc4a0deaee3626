import QtQuick
import App

// A choice sheet of the team pages (the header's categories, a member's products or currencies):
// one 56-high row per option, the chosen one ticked; a tap closes with the position. The rows
// scroll once they outgrow the sheet.
Flickable {
    id: root
    property var options: []
    property int selected: 0

    objectName: "teamCategorySheet"
    width: parent ? parent.width : ScreenUtil.screenWidth
    implicitHeight: rows.height
    contentHeight: rows.height
    interactive: contentHeight > height
    boundsBehavior: Flickable.StopAtBounds
    clip: true

    Column {
        id: rows
        width: root.width
        Repeater {
            model: root.options
            delegate: Item {
                required property var modelData
                required property int index
                objectName: "teamCategory" + index
                width: rows.width
                height: ScreenUtil.w(56)
                StyledText {
                    objectName: "teamCategoryText" + index
                    x: ScreenUtil.w(16)
                    anchors.verticalCenter: parent.verticalCenter
                    text: modelData
                    pixelSize: ScreenUtil.sp(16)
                    color: AppTheme.colors.textPrimary
                }
                ThemedImage {
                    objectName: "teamCategoryTick"
                    visible: index === root.selected
                    anchors.right: parent.right
                    anchors.rightMargin: ScreenUtil.w(16)
                    anchors.verticalCenter: parent.verticalCenter
                    width: ScreenUtil.w(12)
                    height: ScreenUtil.w(12)
                    source: "assets/image/svg/icon_sheet_select.svg"
                    tint: AppTheme.colors.primary
                }
                TapHandler { onTapped: Router.closeBottomSheet(index) }
            }
        }
    }
}

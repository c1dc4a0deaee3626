import QtQuick
import App

// The token pair sheet of the conversion history; a row closes it with its position.
Rectangle {
    id: root
    property var pairs: []
    property string current
    property string heading
    objectName: "financeSwapPairSheet"
    width: parent ? parent.width : 375
    height: ScreenUtil.w(260)
    radius: 16
    color: AppTheme.colors.bgCommonPrimary
    Text { objectName: "financeSwapPairHeading"; x: 16; y: 16; textFormat: Text.PlainText; text: root.heading; color: AppTheme.colors.textPrimary; font.pointSize: ScreenUtil.spFont(16); font.weight: Font.Medium }
    ThemedImage { objectName: "financeSwapPairClose"; anchors.right: parent.right; anchors.rightMargin: 16; y: 14; width: 24; height: 24; source: "assets/images/icon_close_dialog.svg"; TapHandler { onTapped: Router.closeBottomSheet() } }
    Rectangle { y: 55; width: parent.width; height: 0.5; color: AppTheme.colors.dividerColor }
    // More pairs than fit scroll under the title.
    Flickable {
        objectName: "financeSwapPairList"
        y: 56
        width: parent.width
        height: parent.height - y
        contentHeight: pairColumn.implicitHeight
        interactive: contentHeight > height
        boundsBehavior: Flickable.StopAtBounds
        clip: true
    Column {
        id: pairColumn
        width: parent.width
        Repeater {
            model: root.pairs
            Item {
                required property string modelData
                required property int index
                objectName: "financeSwapPairRow_" + index
                width: root.width
                height: 52
                Text { x: 16; anchors.verticalCenter: parent.verticalCenter; textFormat: Text.PlainText; text: parent.modelData; color: AppTheme.colors.textPrimary; font.pointSize: ScreenUtil.spFont(14) }
                ThemedImage { visible: parent.modelData === root.current; anchors.right: parent.right; anchors.rightMargin: 16; anchors.verticalCenter: parent.verticalCenter; width: 16; height: 16; source: "assets/image/svg/icon_sheet_select.svg"; tint: AppTheme.colors.textPrimary }
                TapHandler { onTapped: Router.closeBottomSheet(parent.index) }
            }
        }
    }
    }
}

import QtQuick
import App
import App.features.trade

// The side filter: All, Buy and Sell side by side; a tap closes the sheet with {selectSide, index}.
Item {
    id: root
    /// -1 for all, 0 buy, 1 sell.
    property int selectSide: -1

    objectName: "directionSelectDialog"
    width: parent ? parent.width : 375
    implicitHeight: ScreenUtil.h(24) + row.height + ScreenUtil.h(40)

    Row {
        id: row
        x: ScreenUtil.w(16); y: ScreenUtil.h(24)
        spacing: ScreenUtil.w(12)
        Repeater {
            model: DirectionData.items()
            delegate: SelectableContainer {
                id: option
                required property var modelData
                required property int index
                objectName: "direction" + index
                width: (root.width - 2 * ScreenUtil.w(16) - 2 * ScreenUtil.w(12)) / 3
                height: label.implicitHeight
                selected: modelData.side === root.selectSide
                hideCheckMark: true
                // The title with 7.5 above and below.
                Text {
                    id: label
                    width: parent.width
                    topPadding: ScreenUtil.h(7.5)
                    bottomPadding: ScreenUtil.h(7.5)
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    textFormat: Text.PlainText
                    text: modelData.title
                    color: option.selected ? AppTheme.colors.btnPrimary : AppTheme.colors.textPrimary
                    font.pointSize: ScreenUtil.pxFont(16)
                    font.weight: Font.Medium
                }
                onTap: Router.closeBottomSheet({ selectSide: modelData.side, index: index })
            }
        }
    }
}

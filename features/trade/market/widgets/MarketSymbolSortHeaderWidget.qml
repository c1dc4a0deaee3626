import QtQuick
import App
import App.features.trade

// The column titles of a market list; each title with its mark is a tap target cycling that
// column's order in the list's sort controller.
//   MarketSymbolSortHeaderWidget { sortController: list.sortController }
MarketUiItemRow {
    id: root

    property MarketSymbolHeaderSortController sortController
    readonly property int sortType: root.sortController ? root.sortController.sortType : 0

    objectName: "marketSymbolSortHeader"
    rowHeight: ScreenUtil.h(32)

    component SortTitle: CustomInkWell {
        id: title
        property string text
        property int column
        property color textColor: AppTheme.colors.textSecondary
        implicitWidth: label.implicitWidth + ScreenUtil.w(16)
        implicitHeight: label.implicitHeight + ScreenUtil.h(8)
        onTap: {
            if (!root.sortController)
                return
            if (title.column === 0) root.sortController.toggleSortByName()
            else if (title.column === 1) root.sortController.toggleSortByVolume()
            else if (title.column === 2) root.sortController.toggleSortByPrice()
            else root.sortController.toggleSortByChange()
        }
        Row {
            anchors.verticalCenter: parent.verticalCenter
            anchors.right: parent.right
            spacing: ScreenUtil.w(4)
            Text {
                id: label
                // Cut with an ellipsis when the group is given less room than it needs.
                width: Math.min(implicitWidth, title.width - ScreenUtil.w(16))
                textFormat: Text.PlainText
                text: title.text
                color: title.textColor
                font.family: AppTheme.fontFamily
                font.pointSize: ScreenUtil.spFont(12)
                elide: Text.ElideRight
                maximumLineCount: 1
            }
            MarketSortIcon {
                objectName: "sortIcon" + title.column
                anchors.verticalCenter: parent.verticalCenter
                direction: root.sortType >= 0 && root.sortController ? root.sortController.columnDirection(title.column) : 0
            }
        }
    }

    leftCell: Row {
        spacing: ScreenUtil.w(8)
        SortTitle { objectName: "sortByName"; text: Lt.text("market_pairs"); column: 0 }
        SortTitle { objectName: "sortByVolume"; text: Lt.text("volume"); column: 1 }
    }
    middleCell: Item {
        implicitHeight: price.implicitHeight
        SortTitle { id: price; objectName: "sortByPrice"; anchors.right: parent.right; text: Lt.text("market_trade_price"); column: 2 }
    }
    rightCell: Item {
        implicitHeight: change.implicitHeight
        // "Change" stands right-aligned in a box 60 wide.
        SortTitle {
            id: change
            objectName: "sortByChange"
            anchors.right: parent.right
            width: Math.min(implicitWidth, ScreenUtil.w(60))
            text: Lt.text("change")
            column: 3
            textColor: "#808080"
        }
    }
}

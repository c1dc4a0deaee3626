import QtQuick
import App
import App.features.trade

// The column titles of a home market card: name, price and the change, whose title with its mark is
// the one tap target, cycling the change order of the card's sort controller.
//   MarketPairInfoHeaderWidget { nameTitle: "..."; sortController: market.sortControllerFor("HomeHotSortTag") }
MarketUiItemRow {
    id: root

    property string nameTitle: Lt.text("name")
    property string changeTitle: Lt.text("change")
    property MarketSymbolHeaderSortController sortController

    objectName: "marketPairInfoHeader"
    rowHeight: ScreenUtil.h(32)

    component Title: Text {
        textFormat: Text.PlainText
        color: AppTheme.colors.textSecondary
        font.family: AppTheme.fontFamily
        font.pointSize: ScreenUtil.spFont(12)
        maximumLineCount: 1
        elide: Text.ElideRight
    }

    leftCell: Title { objectName: "headerName"; text: root.nameTitle }
    middleCell: Item {
        implicitHeight: price.implicitHeight
        Title { id: price; anchors.right: parent.right; text: Lt.text("market_trade_price") }
    }
    rightCell: CustomInkWell {
        objectName: "headerChange"
        implicitHeight: change.implicitHeight + ScreenUtil.h(8)
        onTap: if (root.sortController) root.sortController.toggleSortByChange()
        Row {
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            spacing: ScreenUtil.w(4)
            Title {
                id: change
                width: Math.min(implicitWidth, ScreenUtil.w(84) - ScreenUtil.w(16))
                text: root.changeTitle
            }
            MarketSortIcon {
                objectName: "changeSortIcon"
                anchors.verticalCenter: parent.verticalCenter
                themeIndependent: true
                direction: root.sortController && root.sortController.sortType >= 0 ? root.sortController.columnDirection(3) : 0
            }
        }
    }
}

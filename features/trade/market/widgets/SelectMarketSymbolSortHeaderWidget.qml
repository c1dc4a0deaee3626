import QtQuick
import App
import App.features.trade

// The symbol picker's column titles: "Name" at the start; "Price" / "24h Chg%" at the end. Each
// title with its mark is a tap target cycling that column's order; the picker has no volume column.
//   SelectMarketSymbolSortHeaderWidget { sortController: sheet.sortController }
Item {
    id: root

    property MarketSymbolHeaderSortController sortController
    readonly property int sortType: root.sortController ? root.sortController.sortType : 0

    objectName: "selectMarketSymbolSortHeader"
    implicitWidth: parent ? parent.width : ScreenUtil.screenWidth
    implicitHeight: ScreenUtil.h(32)

    component SortTitle: CustomInkWell {
        id: title
        property string text
        property int column
        property bool themeIndependent: false
        implicitWidth: label.implicitWidth + ScreenUtil.w(16)
        implicitHeight: label.implicitHeight + ScreenUtil.h(8)
        onTap: {
            if (!root.sortController)
                return
            if (title.column === 0) root.sortController.toggleSortByName()
            else if (title.column === 2) root.sortController.toggleSortByPrice()
            else root.sortController.toggleSortByChange()
        }
        Row {
            anchors.verticalCenter: parent.verticalCenter
            anchors.right: parent.right
            spacing: ScreenUtil.w(4)
            Text {
                id: label
                textFormat: Text.PlainText
                text: title.text
                color: AppTheme.colors.textSecondary
                font.family: AppTheme.fontFamily
                font.pointSize: ScreenUtil.spFont(11)
                elide: Text.ElideRight
                maximumLineCount: 1
            }
            MarketSortIcon {
                objectName: "sortIcon" + title.column
                anchors.verticalCenter: parent.verticalCenter
                themeIndependent: title.themeIndependent
                direction: root.sortType >= 0 && root.sortController ? root.sortController.columnDirection(title.column) : 0
            }
        }
    }

    SortTitle {
        objectName: "sortByName"
        x: ScreenUtil.w(16)
        anchors.verticalCenter: parent.verticalCenter
        text: Lt.text("market_pairs")
        column: 0
    }
    Row {
        anchors.right: parent.right
        anchors.rightMargin: ScreenUtil.w(16)
        anchors.verticalCenter: parent.verticalCenter
        SortTitle { objectName: "sortByPrice"; text: Lt.text("market_trade_price"); column: 2 }
        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: "/"
            color: AppTheme.colors.textSecondary
            font.family: AppTheme.fontFamily
            font.pointSize: ScreenUtil.spFont(11)
        }
        Item { width: ScreenUtil.w(2); height: 1 }
        SortTitle { objectName: "sortByChange"; text: Lt.text("market_up_down_rate_24h"); column: 3; themeIndependent: true }
    }
}

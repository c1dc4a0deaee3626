import QtQuick
import QtQuick.Layouts
import App
import App.features.trade

// The symbol picker's favourites tab: Spot and Futures pills over the two favourites lists.
ColumnLayout {
    id: tab

    property SelectMarketSymbolDialogState sheetState
    property bool shown: false
    property int starSubTab: 0

    // The lists start right under the pills (no gap above their header).
    spacing: 0
    Row {
        objectName: "selectMarketSymbolStarSubTabBar"
        Layout.leftMargin: ScreenUtil.w(16)
        spacing: ScreenUtil.w(8)
        Repeater {
            model: [Lt.text("market_choose_present"), Lt.text("market_choose_future")]
            delegate: CustomInkWell {
                required property int index
                required property string modelData
                objectName: "selectMarketSymbolStarSubTab" + index
                width: pill.implicitWidth + ScreenUtil.w(20)
                height: ScreenUtil.h(24)
                onTap: tab.starSubTab = index
                Rectangle {
                    anchors.fill: parent
                    radius: height / 2
                    color: tab.starSubTab === index ? AppTheme.colors.pageTertiary : "transparent"
                }
                Text {
                    id: pill
                    anchors.centerIn: parent
                    textFormat: Text.PlainText
                    text: modelData
                    color: tab.starSubTab === index ? AppTheme.colors.textPrimary : AppTheme.colors.textTertiary
                    font.family: AppTheme.fontFamily
                    font.weight: tab.starSubTab === index ? Font.Medium : Font.Normal
                    font.pointSize: ScreenUtil.spFont(12)
                }
            }
        }
    }
    StackLayout {
        Layout.fillWidth: true
        Layout.fillHeight: true
        currentIndex: tab.starSubTab
        SelectMarketSymbolStarSpotSubTab {
            controller: tab.sheetState.starSpotList
            sheetState: tab.sheetState
            shown: tab.shown && tab.starSubTab === 0
        }
        SelectMarketSymbolStarFutureSubTab {
            controller: tab.sheetState.starFutureList
            sheetState: tab.sheetState
            shown: tab.shown && tab.starSubTab === 1
        }
    }
}

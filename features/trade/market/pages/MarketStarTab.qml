import QtQuick
import QtQuick.Layouts
import App
import App.features.trade

// The market page's favourites tab: the spot, futures and VeVoz sub-tabs and the edit button.
ColumnLayout {
    id: tab

    property MarketPageState pageState
    property bool shown: false
    property int starSubTab: 0

    spacing: ScreenUtil.h(6)
    // Spot, futures and VeVoz favourites, each kept alive.
    Row {
        Layout.leftMargin: ScreenUtil.w(16)
        Layout.topMargin: ScreenUtil.h(6)
        Layout.preferredHeight: ScreenUtil.h(24)
        spacing: ScreenUtil.w(16)
        Repeater {
            model: [Lt.text("market_choose_present"), Lt.text("market_choose_future"), "VeVoz"]
            delegate: CustomInkWell {
                required property int index
                required property string modelData
                objectName: "marketStarSubTab" + index
                width: subLabel.implicitWidth
                height: ScreenUtil.h(24)
                onTap: tab.starSubTab = index
                Text {
                    id: subLabel
                    anchors.verticalCenter: parent.verticalCenter
                    textFormat: Text.PlainText
                    text: modelData
                    color: tab.starSubTab === index ? "#00ADCB" : AppTheme.colors.textSecondary
                    font.family: AppTheme.fontFamily
                    font.pointSize: ScreenUtil.spFont(14)
                }
            }
        }
    }
    // Edit the favourites of the shown kind.
    CustomInkWell {
        objectName: "marketStarEdit"
        Layout.alignment: Qt.AlignRight
        Layout.topMargin: -ScreenUtil.h(30)
        Layout.rightMargin: ScreenUtil.w(8)
        implicitWidth: ScreenUtil.w(36)
        implicitHeight: ScreenUtil.h(24)
        visible: tab.starSubTab < 2
        onTap: Router.push("/trade-market/editStar", undefined, tab.starSubTab === 1 ? { tab: "future" } : {})
        SafeSvgAsset {
            anchors.centerIn: parent
            width: ScreenUtil.w(18)
            height: ScreenUtil.w(18)
            path: "assets/images/trade/icon_edit_star.svg"
            colorFilter: AppTheme.colors.textSecondary
        }
    }
    StackLayout {
        Layout.fillWidth: true
        Layout.fillHeight: true
        currentIndex: tab.starSubTab
        MarketStarSpotSubTab {
            controller: tab.pageState.starSpotList
            starController: tab.pageState.starController
            shown: tab.shown && tab.starSubTab === 0
            onRowTapped: (symbol, future) => tab.pageState.openKline(symbol, future)
        }
        MarketStarFutureSubTab {
            controller: tab.pageState.starFutureList
            starController: tab.pageState.starController
            shown: tab.shown && tab.starSubTab === 1
            onRowTapped: (symbol, future) => tab.pageState.openKline(symbol, future)
        }
        // The AI module sits above trade: its VeVoz sub-tab is loaded by name.
        Loader {
            id: vevozSubTab
            source: RouterName.pageUrl("MarketStarVevozSubTab")
        }
    }
}

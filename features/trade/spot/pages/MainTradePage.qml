import QtQuick
import QtQuick.Layouts
import App
import App.features.trade

// The trade tab's host: one tab, "Spot", holding the spot trade page, which is made once and kept
// while the tab is hidden. A trade-tab event from another screen brings its first tab forward.
Rectangle {
    id: root
    objectName: "mainTradePage"

    property QtObject tradeController: null
    /// The header's symbol tap, forwarded to the trade tab.
    signal symbolTap()

    property int currentTab: 0
    readonly property var tabTitles: [Lt.text("asset_spot_account")]

    color: AppTheme.colors.bgCommonPrimary

    Connections {
        target: root.tradeController
        ignoreUnknownSignals: true
        function onTradeTabSelected() { root.currentTab = 0 }
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        Row {
            objectName: "mainTradeTabs"
            Layout.leftMargin: ScreenUtil.w(16)
            Layout.preferredHeight: ScreenUtil.h(40)
            spacing: ScreenUtil.w(20)
            Repeater {
                model: root.tabTitles
                delegate: CustomInkWell {
                    required property int index
                    required property string modelData
                    objectName: "mainTradeTab" + index
                    width: label.implicitWidth
                    height: ScreenUtil.h(40)
                    onTap: root.currentTab = index
                    StyledText {
                        id: label
                        objectName: "mainTradeTabText" + index
                        anchors.verticalCenter: parent.verticalCenter
                        text: modelData
                        weight: root.currentTab === index ? "semiBold" : "regular"
                        pixelSize: ScreenUtil.sp(18)
                        color: root.currentTab === index ? AppTheme.colors.textPrimary : AppTheme.colors.textSecondary
                    }
                    CustomIndicator {
                        visible: root.currentTab === index
                        color: AppTheme.colors.textPrimary
                    }
                }
            }
        }

        StackLayout {
            Layout.fillWidth: true
            Layout.fillHeight: true
            currentIndex: root.currentTab

            SpotTradePage {
                id: spot
                symbolTapHandler: () => root.symbolTap()
            }
        }
    }
}

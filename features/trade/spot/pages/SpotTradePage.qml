import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import App
import App.features.trade
import App.features.user_guide

// The spot trade page: header, then (pulled down to refresh) the opening countdown, the order form
// beside the order book, and the open orders or assets below; the minimum-amount bar lies over the
// bottom while a quantity or total is typed.
Rectangle {
    id: root
    objectName: "spotTradePage"
    property SpotTradePageState pageState: SpotTradePageState {}
    /// Start the follows when shown (a test may start the state itself).
    property bool autoStart: true
    property bool _started: false
    /// The trade tab opens the picker itself; standing alone, the page does.
    property var symbolTapHandler: null
    /// The spot kind; the only one this page trades.
    readonly property string bizType: "SPOT"
    /// The trade tab's symbol notifier (the app-wide one when none is given).
    property QtObject symbolChangeController: null
    onSymbolChangeControllerChanged: if (pageState && symbolChangeController) pageState.symbolChangeController = symbolChangeController
    Component.onCompleted: if (autoStart && pageState) { pageState.start(""); _started = true }
    // A hidden tab stops every follow; shown again, they restart.
    onVisibleChanged: if (_started && pageState) visible ? pageState.onVisible() : pageState.onInvisible()
    Component.onDestruction: if (pageState) pageState.stop()
    readonly property var form: pageState ? pageState.form : null
    readonly property bool buying: form ? form.side === 0 : true
    color: AppTheme.colors.bgCommonPrimary

    // The body inside the trade hint container, which lays the minimum-amount bar over its bottom
    // while the form asks for it.
    TradeFloatingWidget {
        anchors.fill: parent
        marketType: "spot"
        spotHint: Component { SpotInputMinHintWidget { hint: root.form ? root.form.minHint : null } }
        spotHintShown: root.form && root.form.minHint ? root.form.minHint.showOrder : false

        ColumnLayout {
            anchors.fill: parent
            spacing: 0

            MainTipsWarningWidget { Layout.fillWidth: true }

            SpotHeadMarketWidget {
                id: header
                Layout.fillWidth: true
                pageState: root.pageState
                onSymbolTap: root.symbolTapHandler ? root.symbolTapHandler() : root.pageState.openSymbolPicker()
                onMore: root.pageState.openMore()
                onChartToggle: (on) => root.pageState.chartSwitchOn = on
            }

            // The shared pull-to-refresh header over the scrolling area; pull up is off.
            PullToRefresh {
                objectName: "spotTradeRefresh"
                Layout.fillWidth: true
                Layout.fillHeight: true
                controller: root.pageState ? root.pageState.refreshController : null

                Flickable {
                    id: scroller
                    objectName: "spotTradeScroll"
                    anchors.fill: parent
                    clip: true
                    contentWidth: width
                    contentHeight: content.implicitHeight + 60
                    boundsBehavior: Flickable.DragOverBounds

                    Column {
                        id: content
                        width: scroller.width
                        spacing: 0

                        // The mini price chart: shown while the header's switch and the chart preference are on.
                        MiniKlineWidget {
                            objectName: "spotMiniKline"
                            width: parent.width
                            visible: root.pageState ? root.pageState.showMiniChart : false
                            controller: root.pageState ? root.pageState.miniKline : null
                            marketType: "1"
                            symbol: root.pageState ? root.pageState.symbol : ""
                            onPriceTap: (price) => root.pageState.onChartPriceTap(price)
                        }

                        SpotAdvanceOpenWidget {
                            width: parent.width
                            visible: root.pageState ? !root.pageState.hideOpening : false
                            countdown: root.pageState ? root.pageState.countdown : null
                        }

                        RowLayout {
                            id: orderRow
                            objectName: "orderRow"
                            x: ScreenUtil.w(16)
                            width: parent.width - 2 * ScreenUtil.w(16)
                            spacing: ScreenUtil.w(15)
                            layoutDirection: root.pageState && root.pageState.layoutLeft ? Qt.LeftToRight : Qt.RightToLeft
                            SpotTradeLeftWidget {
                                objectName: "spotTradeLeftWidget"
                                Layout.alignment: Qt.AlignTop
                                Layout.preferredWidth: (orderRow.width - orderRow.spacing) * 208 / 375
                                // 372 high; a step error line that the free space cannot take pushes the
                                // button down instead of drawing over it.
                                Layout.preferredHeight: Math.max(ScreenUtil.h(372), neededHeight)
                                form: root.form
                                layoutSide: root.pageState && root.pageState.layoutLeft ? "left" : "right"
                            }
                            SpotTradeRightWidget {
                                Layout.alignment: Qt.AlignTop
                                Layout.preferredWidth: (orderRow.width - orderRow.spacing) * 167 / 375
                                Layout.preferredHeight: ScreenUtil.h(372)
                                book: root.pageState ? root.pageState.book : null
                            }
                        }

                        // The risk notice below the order row is held behind a switch that stays off:
                        // it has no notice to give.
                        Loader {
                            objectName: "spotRiskWarningSwitch"
                            width: parent.width
                            active: false
                            sourceComponent: Component { SpotRiskWarningWidget {} }
                        }

                        Item { objectName: "spotTradeBottomGap"; width: 1; height: ScreenUtil.h(20) }

                        // Open orders and assets.
                        SpotTradeBottomWidget {
                            objectName: "spotTradeBottom"
                            width: parent.width
                            height: Math.max(implicitHeight, 240)
                            pageState: root.pageState
                            Column {
                                width: parent ? parent.width : 0
                                // On a note market the notes stand for the assets.
                                SpotTradeAsset {
                                    width: parent.width
                                    visible: root.pageState ? !root.pageState.isNft : true
                                    assets: root.pageState ? root.pageState.assets : null
                                }
                                NftCouponAsset {
                                    width: parent.width
                                    visible: root.pageState ? root.pageState.isNft : false
                                    notes: root.pageState ? root.pageState.softnotes : []
                                    signedIn: root.pageState ? root.pageState.signedIn : false
                                }
                            }
                        }
                    }
                }
            }
        }
    }

    // The feature tour, once per device, after the first frame.
    QtObject { Component.onCompleted: if (root.autoStart) UserIntro.show("spot", root) }
}

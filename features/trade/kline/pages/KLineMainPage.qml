import QtQuick
import QtQuick.Controls
import App
import App.features.trade

// The upright K-line page of one market: title with the symbol drawer, the price-alert bell and the
// star, the Price and Info tabs, the header with the chart panel (or the opening countdown, or the
// failure view), the order book and latest trades under a bar that stays pinned, and the trade bar.
Rectangle {
    id: root
    objectName: "kLineMainPage"
    property string type: "1"
    property string symbol: "btc_usdt"
    readonly property alias pageState: ps
    signal symbolSwitched(string symbol, string type)
    signal fullScreenRequested()
    color: AppTheme.colors.bgCommonPrimary

    KLineMainPageState {
        id: ps
        type: root.type
        symbol: root.symbol
        onSymbolSwitched: (s, t) => root.symbolSwitched(s, t)
    }

    Component.onCompleted: if (visible) ps.onVisible()
    onVisibleChanged: visible ? ps.onVisible() : ps.onInvisible()
    Component.onDestruction: ps.onInvisible()

    AppNavBar {
        id: bar
        objectName: "klineNavBar"
        width: parent.width
        // The title starts 36 from the left, just past the back arrow, not in the middle.
        centerWidget: Component {
            Item {
                implicitWidth: root.width
                implicitHeight: 44
            Row {
                x: ScreenUtil.w(36)
                anchors.verticalCenter: parent.verticalCenter
                spacing: 4
                Text {
                    objectName: "klineTitle"
                    anchors.verticalCenter: parent.verticalCenter
                    textFormat: Text.PlainText
                    text: ps.title
                    font.family: AppTheme.fontFamily
                    font.pointSize: ScreenUtil.spFont(18)
                    font.weight: Font.Bold
                    color: AppTheme.colors.textPrimary
                }
                ThemedImage {
                    anchors.verticalCenter: parent.verticalCenter
                    width: 10; height: 10
                    source: "assets/image/svg/arrow_down.svg"
                    tint: AppTheme.colors.textSecondary // drawn black
                }
                TapHandler { onTapped: ps.openSymbolDrawer() }
            }
            }
        }
        actions: [
            Component {
                Item {
                    objectName: "klinePriceAlert"
                    visible: ps.canSetPriceAlert
                    width: visible ? ScreenUtil.w(22) + 8 : 0
                    height: 44
                    SafeSvgAsset {
                        anchors.centerIn: parent
                        width: ScreenUtil.w(22); height: ScreenUtil.w(22)
                        path: "assets/images/trade/icon_price_alert.svg"
                        colorFilter: AppTheme.colors.textPrimary
                    }
                    MouseArea { anchors.fill: parent; onClicked: ps.openPriceAlert() }
                }
            },
            Component {
                Item {
                    objectName: "klineStar"
                    width: ScreenUtil.w(24) + 16
                    height: 44
                    SafeSvgAsset {
                        anchors.centerIn: parent
                        width: ScreenUtil.w(24); height: ScreenUtil.w(24)
                        path: ps.isFavorite ? "assets/images/trade/start2.svg" : "assets/images/trade/unstart2.svg"
                    }
                    MouseArea { anchors.fill: parent; onClicked: ps.toggleFavorite() }
                }
            }
        ]
    }

    FuturesTabBar {
        id: pageTabs
        objectName: "klinePageTabs"
        anchors.top: bar.bottom
        width: parent.width
        leftInset: 16
        // The page draws its own 1-high divider under the bar.
        showDivider: false
        titles: ps.isNft ? [Lt.text("price")] : [Lt.text("price"), Lt.text("k_line_infomation")]
        currentIndex: ps.pageTabIndex
        onTapped: (index) => ps.pageTabIndex = index
    }

    Rectangle {
        id: divider
        anchors.top: pageTabs.bottom
        width: parent.width
        height: ScreenUtil.w(1)
        color: AppTheme.colors.bgStrokePrimaryLine
    }

    Flickable {
        id: priceTab
        objectName: "klinePriceTab"
        visible: ps.pageTabIndex === 0
        anchors.top: divider.bottom
        anchors.bottom: bottomBar.top
        width: parent.width
        contentHeight: column.height + bookBar.height + bookContent.height
        clip: true
        boundsBehavior: Flickable.StopAtBounds

        Column {
            id: column
            width: priceTab.width

            MarketCurrentHeaderWidget {
                width: parent.width
                height: 106
                pageState: ps
            }

            Loader {
                id: chartArea
                objectName: "klineChartArea"
                width: parent.width
                // The depth chart's section is its bar and the 300 chart; the hidden indicator bar below
                // it takes no room there.
                height: !ps.isOpen || ps.isLoadFailed ? 400 : !ps.isShowKline ? 328 : (item ? item.implicitHeight : 400)
                sourceComponent: !ps.isOpen ? countdownC : ps.isLoadFailed ? failedC : chartC
            }
            // Until the first candles arrive the section keeps the 400 of the other states below the header.
            Item {
                objectName: "klineChartAreaFill"
                width: parent.width
                height: ps.isOpen && !ps.isLoadFailed && ps.candleCount === 0 ? Math.max(0, 400 - chartArea.height) : 0
            }

            Rectangle { width: parent.width; height: 8; color: AppTheme.colors.bgStrokePrimaryLine }
        }

        // Pinned: once scrolled past, the book bar stays at the top of the tab.
        Rectangle {
            id: bookBar
            objectName: "klineBookBar"
            z: 2
            y: Math.max(column.height, priceTab.contentY)
            width: priceTab.width
            height: 40
            color: AppTheme.colors.bgCommonPrimary

            Row {
                anchors.left: parent.left
                anchors.leftMargin: ScreenUtil.w(16)
                anchors.verticalCenter: parent.verticalCenter
                spacing: ScreenUtil.w(12)
                Repeater {
                    model: [Lt.text("k_line_entrust_order"), Lt.text("k_line_latest_transaction")]
                    delegate: Rectangle {
                        id: pill
                        required property int index
                        required property string modelData
                        readonly property bool selected: ps.bookTabIndex === index
                        objectName: "klineBookTab_" + index
                        width: pillText.implicitWidth + 2 * ScreenUtil.w(12)
                        height: ScreenUtil.w(24)
                        radius: height / 2
                        color: selected ? AppTheme.colors.highlightColor : "transparent"
                        Text {
                            id: pillText
                            anchors.centerIn: parent
                            textFormat: Text.PlainText
                            text: pill.modelData
                            font.family: AppTheme.fontFamily
                            font.pointSize: ScreenUtil.pxFont(12)
                            font.weight: pill.selected ? Font.Medium : Font.Normal
                            color: AppTheme.colors.textPrimary
                        }
                        MouseArea { anchors.fill: parent; onClicked: ps.bookTabIndex = pill.index }
                    }
                }
            }

            Rectangle {
                id: stepPill
                objectName: "klineDepthStep"
                visible: ps.bookTabIndex === 0
                anchors.right: parent.right
                anchors.rightMargin: 16
                anchors.verticalCenter: parent.verticalCenter
                width: stepRow.implicitWidth + 16
                height: 24
                radius: ScreenUtil.w(12)
                color: AppTheme.colors.inputBackground
                Row {
                    id: stepRow
                    anchors.centerIn: parent
                    spacing: 3
                    Text {
                        objectName: "klineDepthStepText"
                        anchors.verticalCenter: parent.verticalCenter
                        textFormat: Text.PlainText
                        text: ps.depthStepText
                        font.family: AppTheme.fontFamily
                        font.pointSize: ScreenUtil.pxFont(10)
                        font.weight: Font.Medium
                        color: AppTheme.colors.textPrimary
                    }
                    ThemedImage {
                        visible: !ps.isNft
                        anchors.verticalCenter: parent.verticalCenter
                        width: 6; height: 4
                        source: "assets/images/common/new_down_down.svg"
                        tint: AppTheme.colors.textSecondary // drawn black
                    }
                }
                MouseArea {
                    anchors.fill: parent
                    enabled: !ps.isNft
                    onClicked: ps.openDepthStepChooser()
                }
            }
        }

        Item {
            id: bookContent
            y: column.height + bookBar.height
            width: priceTab.width
            height: ps.bookTabIndex === 0 ? depthPage.implicitHeight : tradesPage.implicitHeight
            DepthPage {
                id: depthPage
                width: parent.width
                visible: ps.bookTabIndex === 0
                // Hidden, the tab holds no rows, so its updates draw nothing.
                depthItems: visible ? ps.depthRowModel : null
                quoteCoin: ps.quoteCoin
                viewTop: priceTab.contentY - bookContent.y
                viewBottom: viewTop + priceTab.height
            }
            TradeRecordPage {
                id: tradesPage
                width: parent.width
                visible: ps.bookTabIndex === 1
                records: visible ? ps.tradeRowModel : null
                loaded: ps.tradesLoaded
                quoteCoin: ps.quoteCoin
            }
        }
    }

    // Spot: the coin's own tab, made anew for each symbol; futures: the contract's figures.
    Loader {
        id: coinInfoTab
        objectName: "klineCoinInfoTab"
        visible: ps.pageTabIndex === 1 && !ps.isFutures
        active: visible
        anchors.top: divider.bottom
        anchors.bottom: bottomBar.top
        width: parent.width
        property string key: ps.infoCoin + "|" + ps.infoIsEtf
        onKeyChanged: { sourceComponent = null; sourceComponent = coinIntroC }
        Component.onCompleted: sourceComponent = coinIntroC
    }
    Component {
        id: coinIntroC
        CoinIntroductionPage {
            coin: ps.infoCoin
            isEtf: ps.infoIsEtf
            etfNetAssetController: ps.etfNetAssetController
        }
    }

    Loader {
        id: infoTab
        objectName: "klineFuturesInfoTab"
        visible: ps.pageTabIndex === 1 && ps.isFutures
        active: visible
        anchors.top: divider.bottom
        anchors.bottom: bottomBar.top
        width: parent.width
        sourceComponent: FuturesKLineInformationPage {
            symbol: ps.symbol
            marketType: ps.marketKind
        }
    }

    KLineBottomActionWidget {
        id: bottomBar
        anchors.bottom: parent.bottom
        width: parent.width
        height: 72 + ScreenUtil.bottomSafeInset
        pageState: ps
    }

    Component {
        id: countdownC
        OpenQuotationCountdownWidget {
            openTime: ps.nextStateTime
            onFinish: ps.openingReached()
        }
    }
    Component {
        id: failedC
        KLineLoadingWidget {
            failed: true
            onRetry: ps.refresh()
        }
    }
    Component {
        id: chartC
        KChartMainWidget {
            pageState: ps
            onFullScreenTap: root.fullScreenRequested()
        }
    }
}

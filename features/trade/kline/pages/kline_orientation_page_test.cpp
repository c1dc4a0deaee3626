// The K-line route: the wrapper shows the upright page while taller than wide and the landscape page
// otherwise, keeping the symbol; the pages follow the sandbox's ticker, candles, book and trades, show
// the countdown of a market not open yet and the failure view, in both themes.
#include "candle_engine/candle_engine_widget.h"
#include "common/service/currency_service.h"
#include "common/theme/screen_util.h"
#include "features/trade/common/apis/config_repositories.h"
#include "features/trade/common/apis/kline_settings_local_repository.h"
#include "common/service/event_bus.h"
#include "features/trade/common/trade_screens_fixture_test.h"
#include "features/trade/common/utils/trade_route_helper.h"
#include "features/trade/futures/apis/futures_repository.h"
#include "features/trade/futures/global_state/futures_state.h"
#include "features/trade/kline/pages/k_line_main_page_state.h"
#include "features/trade/kline/utils/k_line_chart_data.h"
#include "features/trade/kline/widgets/kline_orientation.h"
#include "features/trade/kline/widgets/open_quotation_countdown_widget_state.h"
#include "sandbox/src/futures/sandbox_futures.h"
#include "sandbox/src/futures/sandbox_futures_engine.h"
#include "sandbox/src/sandbox_server.h"
#include "sandbox/src/spot_listings/sandbox_spot_listings.h"
#include "tests/support/page_harness.h"

#include <QDateTime>
#include <QFont>
#include <QPointer>
#include <QRegularExpression>
#include <functional>
#include <memory>
#include <QQuickItem>
#include <QSignalSpy>
#include <QQuickWindow>

namespace {

class KlinePageScreens : public TradeScreensTest
{
protected:
    void SetUp() override
    {
        TradeScreensTest::SetUp();
        KlineSettingsLocalRepository::resetForTest();
        EventBus::eventBus().resetForTest();
        await(SpotMarketConfigRepository::instance().getSpotMarketConfigFromApi());
        openHarness();
        Router& router = Router::instance();
        router.reset();
        router.setRoutes({GetPage("/trade/kline-main",
                                  QUrl("qrc:/App/features/trade/kline/pages/KlineOrientationPage.qml"),
                                  RouteTransition::None)});
    }
    void TearDown() override
    {
        TradeScreensTest::TearDown();
        KlineSettingsLocalRepository::resetForTest();
        EventBus::eventBus().resetForTest();
    }
    void open(KlineMarketType kind, const QString& symbol)
    {
        goKlinePage(kind, symbol);
        ASSERT_TRUE(page().load(QUrl("qrc:/App/app/router/RouterStackView.qml")));
    }
    KLineMainPageState* upright()
    {
        return page().item("kLineMainPage")->property("pageState").value<KLineMainPageState*>();
    }
    KLineMainPageState* sideways()
    {
        return page().item("kLineFullscreenPage")->property("pageState").value<KLineMainPageState*>();
    }
    bool loaded(KLineMainPageState* s)
    {
        return s && s->lastPrice() != "--" && s->candleCount() > 0 && !s->isLoading();
    }
    void turn(int w, int h)
    {
        page().window()->resize(w, h);
        qobject_cast<QQuickItem*>(page().root())->setSize(QSizeF(w, h));
        page().settle();
    }
};

TEST_P(KlinePageScreens, TheRouteOpensTheUprightPageAndTurningKeepsTheSymbol)
{
    open(KlineMarketType::spot, "eth_usdt");
    ASSERT_TRUE(page().waitFor([&] { return page().exists("kLineMainPage") && loaded(upright()); }, 8000));
    KLineMainPageState* s = upright();
    EXPECT_EQ(page().text("klineTitle"), "ETH/USDT");
    EXPECT_NEAR(page().item("klineTitle")->mapToScene(QPointF()).x(), ScreenUtil::instance().w(36), 0.5)
        << "the title starts past the back arrow";
    EXPECT_NEAR(page().item("futuresTab_0")->mapToItem(page().item("klinePageTabs"), QPointF()).x(), 16, 0.5)
        << "the page tabs start 16 in";
    EXPECT_TRUE(page().waitFor([&] { return sandbox().subscriptions(SandboxSocketKind::SpotPublic).contains("kline@eth_usdt,15m"); }));
    ASSERT_TRUE(page().waitFor([&] { return !s->depthRows().isEmpty() && !s->tradeRows().isEmpty(); }, 8000));
    EXPECT_LE(s->tradeRows().size(), KLineMainPageState::kMaxTradeRows);
    EXPECT_EQ(s->intervalLabels().size(), 5) << "five intervals before More upright";
    EXPECT_EQ(s->moreLabel(), "More");
    page().settle();
    page().screenshot(shot("kline_page"));

    // The merge step is picked in the item-choose sheet, the finest step checked at first.
    const QStringList steps = s->depthStepTexts();
    ASSERT_GE(steps.size(), 2);
    EXPECT_EQ(page().text("klineDepthStepText"), steps.first());
    page().tap("klineDepthStep");
    ASSERT_TRUE(page().waitFor([&] { return page().shown("itemChooseRow1") != nullptr; }));
    EXPECT_EQ(page().text("itemChooseTitle"), "Order Book Depth");
    EXPECT_TRUE(page().item("itemChooseCheck0")->isVisible());
    page().settle();
    page().screenshot(shot("kline_depth_step_sheet"));
    ASSERT_TRUE(page().tapShown("itemChooseRow1"));
    ASSERT_TRUE(page().waitFor([&] { return !page().exists("itemChooseDialog"); }));
    EXPECT_EQ(page().text("klineDepthStepText"), steps[1]);
    EXPECT_EQ(s->depthStepIndex(), 1);

    // Another interval from the bar, then one from the "More" list.
    const int h4 = int(s->intervals().indexOf(KlineInterval::hour4));
    ASSERT_GE(h4, 0);
    page().tap("klineInterval_" + QString::number(h4));
    ASSERT_TRUE(page().waitFor([&] { return sandbox().subscriptions(SandboxSocketKind::SpotPublic).contains("kline@eth_usdt,4h"); }));
    ASSERT_TRUE(page().waitFor([&] { return !s->isLoading(); }));
    page().tap("klineIntervalMore");
    page().settle();
    page().screenshot(shot("kline_page_more"));
    {
        // The list hangs from the bar: only what lies below it is dimmed, four cells a row.
        QQuickItem* bar = page().item("klineIntervalBar");
        QQuickItem* dim = page().item("klineMoreDim");
        ASSERT_TRUE(bar && dim);
        const double barBottom = bar->mapToScene(QPointF(0, bar->height())).y();
        EXPECT_NEAR(dim->mapToScene(QPointF(0, 0)).y(), barBottom, 0.5);
        EXPECT_EQ(dim->property("color").value<QColor>(), QColor::fromRgba(0x66000000));
        EXPECT_EQ(page().text("klineIntervalMoreLabel"), "More") << "while open";
        QQuickItem* first = page().item("klineOverflow_0");
        QQuickItem* fifth = page().item("klineOverflow_4");
        ASSERT_TRUE(first && fifth);
        EXPECT_EQ(fifth->x(), first->x()) << "the fifth cell starts the second row";
        EXPECT_EQ(fifth->y() - first->y(), first->height() + 10);
    }
    page().tap("klineOverflow_0");
    EXPECT_EQ(s->moreLabel(), s->overflowLabels().first());
    EXPECT_TRUE(s->moreSelected());
    ASSERT_TRUE(page().waitFor([&] { return !s->isLoading(); }));
    page().settle();
    EXPECT_EQ(page().text("klineIntervalMoreLabel"), s->overflowLabels().first()) << "closed, it names the chosen interval";
    EXPECT_EQ(page().item("klineOverflowText_0")->property("color").value<QColor>(), QColor::fromRgba(0xFF00ADCB));

    // Indicators: a fifth lower one replaces the fourth.
    klineDataParamsProvider()->updateSecondaryStates({});
    page().tap("klineMain_EMA");
    EXPECT_TRUE(s->mainChosen()[1].toBool());
    for (int i = 1; i <= 5; ++i)
        s->toggleSecondary(i);
    EXPECT_EQ(s->secondaryCount(), 4);
    EXPECT_TRUE(s->secondaryChosen()[5].toBool());
    EXPECT_FALSE(s->secondaryChosen()[4].toBool());

    // The depth chart, then the trades tab.
    s->showDepthChart(); // the tab scrolls in after "More"
    EXPECT_FALSE(s->isShowKline());
    s->setBookTabIndex(1);
    page().settle();
    EXPECT_FALSE(page().item("klineDepthStep")->isVisible());
    page().screenshot(shot("kline_page_depth_trades"));
    s->setPageTabIndex(1);
    page().settle();
    page().screenshot(shot("kline_page_info"));
    s->setPageTabIndex(0);
    s->selectIntervalTab(1);
    ASSERT_TRUE(page().waitFor([&] { return loaded(s) && s->isShowKline(); }));
    page().settle();

    // A pair picked in the drawer is the one the landscape page shows after full screen turns the window.
    s->changeSymbol("sol_usdt", false);
    ASSERT_TRUE(page().waitFor([&] { return loaded(s) && s->symbol() == "sol_usdt"; }, 8000));
    {
        // The chart is taller than the tab: scroll its lower corner, where the button sits, into view.
        QQuickItem* tab = page().item("klinePriceTab");
        QQuickItem* button = page().item("klineFullScreen");
        const double bottom = button->mapToItem(tab->property("contentItem").value<QQuickItem*>(), QPointF(0, button->height())).y();
        tab->setProperty("contentY", std::max(0.0, bottom + 24 - tab->height()));
        page().settle();
    }
    {
        QQuickItem* button = page().item("klineFullScreen");
        QQuickItem* panel = page().item("kChartMainWidget");
        const QPointF bottomLeft = button->mapToItem(panel, QPointF(0, button->height()));
        EXPECT_EQ(bottomLeft.x(), 16);
        EXPECT_EQ(panel->height() - bottomLeft.y(), 60) << "over the candles' lower left corner, not in the interval bar";
    }
    page().tap("klineFullScreen");
    ASSERT_TRUE(page().waitFor([&] { return page().exists("kLineFullscreenPage") && loaded(sideways()); }, 8000));
    EXPECT_EQ(sideways()->symbol(), "sol_usdt");
    EXPECT_FALSE(page().exists("kLineMainPage"));
    page().settle();
    page().screenshot(shot("kline_landscape"));
    {
        // Sideways the screen is wide, yet the bar's headings keep their logical sizes (h6 11, h5 12,
        // indicators 10), and "More" for an interval among the tabs is in the common tertiary ink.
        auto& screen = ScreenUtil::instance();
        const auto pixels = [&](const QString& name) { return screen.fontPixels(page().item(name)->property("font").value<QFont>()); };
        EXPECT_DOUBLE_EQ(pixels("klineIntervalLabel_0"), 11);
        EXPECT_DOUBLE_EQ(pixels("klineIntervalMoreLabel"), 12);
        EXPECT_EQ(page().item("klineIntervalMoreLabel")->property("color").value<QColor>(),
                  QColor::fromRgba(GetParam() == PageTheme::Dark ? 0x66FFFFFF : 0xFF999999));
        // The content keeps clear of the status bar and the bottom inset.
        const double bar = screen.statusBarHeight(), inset = screen.bottomSafeInset();
        screen.setStatusBarHeight(20);
        screen.setBottomSafeInset(10);
        page().settle();
        QQuickItem* content = page().item("klineFullscreenContent");
        EXPECT_EQ(content->y(), 20);
        EXPECT_EQ(page().item("kLineFullscreenPage")->height() - content->y() - content->height(), 10);
        screen.setStatusBarHeight(bar);
        screen.setBottomSafeInset(inset);
        page().settle();
    }
    page().tap("klineFullscreenClose");
    ASSERT_TRUE(page().waitFor([&] { return page().exists("kLineMainPage") && loaded(upright()); }, 8000));
    EXPECT_EQ(upright()->symbol(), "sol_usdt");
    Router::instance().back();
    page().settle();
}

// A market of the other kind picked in the drawer is the one, of its kind, shown after a turn and
// after turning back.
TEST_P(KlinePageScreens, TheDrawersKindSurvivesATurn)
{
    await(FuturesMarketConfigRepository::instance().getFuturesMarketConfigFromApi());
    open(KlineMarketType::spot, "eth_usdt");
    ASSERT_TRUE(page().waitFor([&] { return page().exists("kLineMainPage") && loaded(upright()); }, 8000));
    upright()->changeSymbol("btc_usdt", true);
    ASSERT_TRUE(page().waitFor([&] { return upright()->marketType() == KlineMarketType::uType && upright()->symbol() == "btc_usdt"; }));
    // The sizes follow the window, as in the app.
    ScreenUtil::instance().follow(page().window());
    page().settle();
    // The upright header comes back at the size it had before the turn.
    const auto headerSize = [&] {
        return std::make_pair(page().item("marketCurrentHeader")->height(),
                              page().item("klineLastPrice")->property("font").value<QFont>().pointSizeF());
    };
    const auto before = headerSize();
    turn(812, 375);
    ASSERT_TRUE(page().waitFor([&] { return page().exists("kLineFullscreenPage") && loaded(sideways()); }, 8000));
    EXPECT_EQ(sideways()->marketType(), KlineMarketType::uType) << "the futures contract, not the spot pair";
    EXPECT_EQ(sideways()->symbol(), "btc_usdt");
    EXPECT_TRUE(page().waitFor([&] { return sandbox().subscriptions(SandboxSocketKind::FuturesPublic).contains("ticker@btc_usdt"); }));
    turn(375, 812);
    ASSERT_TRUE(page().waitFor([&] { return page().exists("kLineMainPage") && loaded(upright()); }, 8000));
    EXPECT_EQ(upright()->marketType(), KlineMarketType::uType);
    EXPECT_EQ(upright()->symbol(), "btc_usdt");
    page().settle();
    EXPECT_EQ(headerSize(), before);
    page().screenshot(shot("kline_turned_back"));
    ScreenUtil::instance().follow(nullptr);
}

// The tab not chosen under the book bar holds no rows, so the book's and the trades' pushes draw nothing
// there; chosen, it shows the newest rows at once.
TEST_P(KlinePageScreens, TheHiddenBookTabHoldsNoRowsAndShowsTheNewestWhenChosen)
{
    open(KlineMarketType::spot, "eth_usdt");
    ASSERT_TRUE(page().waitFor([&] { return page().exists("kLineMainPage") && loaded(upright()); }, 8000));
    KLineMainPageState* s = upright();
    ASSERT_TRUE(page().waitFor([&] { return !s->depthRows().isEmpty() && !s->tradeRows().isEmpty(); }, 8000));
    ASSERT_TRUE(page().waitFor([&] { return page().exists("klineDepthRow_0"); }));
    EXPECT_FALSE(page().exists("klineTradeRow_0")) << "the trades tab is not chosen: no rows";

    // A trade while the tab is hidden: no row takes it, and the tab shows it once chosen.
    s->didReceiveTradeRecentDatas({TradeModel{QDateTime::currentMSecsSinceEpoch() + 60'000, "4321.5", "1", "eth_usdt", true}},
                                  false, "eth_usdt");
    EXPECT_FALSE(page().exists("klineTradeRow_0"));
    page().tap("klineBookTab_1");
    ASSERT_TRUE(page().waitFor([&] { return page().exists("klineTradeRow_0"); }));
    EXPECT_EQ(page().text("klineTradePrice_0"), s->tradeRows().first().toMap().value("price").toString());
    EXPECT_EQ(page().findAll("klineTradeRow_" + QString::number(s->tradeRows().size() - 1)).size(), 1);
    EXPECT_TRUE(page().waitFor([&] { return !page().exists("klineDepthRow_0"); })) << "the book tab, now hidden, holds no rows";

    page().tap("klineBookTab_0");
    ASSERT_TRUE(page().waitFor([&] { return page().exists("klineDepthRow_0"); }));
    EXPECT_TRUE(page().waitFor([&] { return !page().exists("klineTradeRow_0"); }));
}

// Under the trades tab the book's updates still reach the chart but make no rows; chosen, the book tab
// shows the rows of the newest book the moment the page tells of the switch.
TEST_P(KlinePageScreens, TheHiddenBookTabMakesNoRowsPerUpdateAndTheNewestWhenChosen)
{
    open(KlineMarketType::spot, "eth_usdt");
    ASSERT_TRUE(page().waitFor([&] { return page().exists("kLineMainPage") && loaded(upright()); }, 8000));
    KLineMainPageState* s = upright();
    ASSERT_TRUE(page().waitFor([&] { return !s->depthRows().isEmpty(); }, 8000));
    klineParamsProvider()->updateDepthPrice(true); // the chart's best-bid line tells that a book arrived
    auto* chart = qobject_cast<KChartWidget*>(page().item("klineChart"));
    ASSERT_TRUE(chart);
    ASSERT_TRUE(page().waitFor([&] { return chart->bidPrice().has_value(); }));
    page().tap("klineBookTab_1");
    QSignalSpy rows(s, &KLineMainPageState::depthRowsChanged);
    for (int move = 0; move < 2; ++move) {
        const std::optional<double> before = chart->bidPrice();
        ASSERT_TRUE(page().waitFor([&] {
            sandbox().tick();
            advance(DepthProducer::throttleMs); // the book's updates are drawn at most once a window
            return chart->bidPrice() != before;
        })) << move;
    }
    EXPECT_EQ(rows.count(), 0) << "rows were made for the hidden tab";

    QVariant shownWhenTold;
    std::optional<double> bidWhenTold;
    const auto told = QObject::connect(s, &KLineMainPageState::stateChanged, [&] {
        bidWhenTold = chart->bidPrice();
        if (s->depthRowModel()->count() > 0)
            shownWhenTold = s->depthRowModel()->get(0).value("buyPrice");
    });
    page().tap("klineBookTab_0");
    QObject::disconnect(told);
    ASSERT_TRUE(bidWhenTold && shownWhenTold.isValid());
    EXPECT_NEAR(shownWhenTold.toString().remove(',').toDouble(), *bidWhenTold, 1e-9);
}

TEST_P(KlinePageScreens, TheInfoTabDescribesAnEtfTokenAsAnEtfAndACoinByItsBase)
{
    registerSandboxSpotListings(sandbox());
    EtfMarketConfigRepository::resetForTest();
    CurrencyConfigRepository::resetForTest();
    await(SpotMarketConfigRepository::instance().getSpotMarketConfigFromApi());
    await(CurrencyConfigRepository::instance().getCurrencyConfigFromApi());
    open(KlineMarketType::spot, sandbox_spot_listings::kEtfSymbol);
    ASSERT_TRUE(page().waitFor([&] { return page().exists("kLineMainPage") && upright()->infoIsEtf(); }, 8000));
    EXPECT_EQ(upright()->infoCoin(), sandbox_spot_listings::kEtfSymbol);
    upright()->setPageTabIndex(1);
    auto info = [&] {
        QQuickItem* tab = page().exists("coinIntroductionPage") ? page().item("coinIntroductionPage") : nullptr;
        return tab ? tab->property("pageState").value<CoinIntroductionPageState*>() : nullptr;
    };
    ASSERT_TRUE(page().waitFor([&] { return info() && info()->hasModel(); }, 8000));
    EXPECT_EQ(info()->infoType(), CoinIntroductionPageState::CoinInfoType::byEtf);
    page().settle();
    page().screenshot(shot("kline_page_info_etf"));

    // Another pair gives a new tab for its base coin.
    upright()->changeSymbol("xrp_usdt", false);
    ASSERT_TRUE(page().waitFor([&] { return info() && info()->coin() == "xrp" && info()->hasModel(); }, 8000));
    EXPECT_FALSE(info()->isEtf());
    EXPECT_EQ(info()->infoType(), CoinIntroductionPageState::CoinInfoType::byNative);
    EtfMarketConfigRepository::resetForTest();
    CurrencyConfigRepository::resetForTest();
}

TEST_P(KlinePageScreens, TheVolumeCaptionsNameEachCoinByItsConfiguredName)
{
    registerSandboxSpotListings(sandbox());
    CurrencyConfigRepository::resetForTest();
    await(SpotMarketConfigRepository::instance().getSpotMarketConfigFromApi());
    await(CurrencyConfigRepository::instance().getCurrencyConfigFromApi());
    open(KlineMarketType::spot, sandbox_spot_listings::kNoteSymbol);
    ASSERT_TRUE(page().waitFor([&] { return page().exists("klineBaseVolCaption") && upright()->baseCoin() == "VNOTE"; }, 8000));
    // The note's configured name is "vNote"; USDT's is its code.
    EXPECT_EQ(page().text("klineQuoteVolCaption"), "24H Vol. (USDT)");
    EXPECT_EQ(page().text("klineBaseVolCaption"), "24H Vol. (vNote)");
    page().settle();
    page().screenshot(shot("kline_note_volume_captions"));
    CurrencyConfigRepository::resetForTest();
}

TEST_P(KlinePageScreens, AMarketNotOpenShowsTheCountdownAndAFailedLoadTheFailureView)
{
    registerSandboxSpotListings(sandbox());
    await(SpotMarketConfigRepository::instance().getSpotMarketConfigFromApi());
    open(KlineMarketType::spot, "nova_usdt");
    ASSERT_TRUE(page().waitFor([&] { return page().exists("kLineMainPage") && !upright()->isOpen(); }, 8000));
    ASSERT_TRUE(page().waitFor([&] { return page().exists("openQuotationCountdown"); }));
    EXPECT_GT(upright()->nextStateTime(), 0);
    // The header, the book and the trades follow the market as it stands while the countdown runs.
    KLineMainPageState* s = upright();
    ASSERT_TRUE(page().waitFor([&] {
        return page().text("klineLastPrice") != "--" && page().text("klineHigh") != "--" && !s->depthRows().isEmpty()
               && !s->tradeRows().isEmpty();
    }, 8000));
    EXPECT_EQ(page().text("klineLastPrice"), s->lastPrice());
    EXPECT_TRUE(page().text("klineChange").endsWith('%'));
    EXPECT_NE(page().text("klineBaseVol"), "--");
    EXPECT_TRUE(page().exists("openQuotationCountdown"));
    page().settle();
    page().screenshot(shot("kline_closed"));
    _page.reset();
    Router::instance().reset();
    Router::instance().setRoutes({GetPage("/trade/kline-main",
                                          QUrl("qrc:/App/features/trade/kline/pages/KlineOrientationPage.qml"),
                                          RouteTransition::None)});
    sandbox().injectHttpFault("/v1/spot/market/public/kline", SandboxHttpFault::withStatus(500));
    openHarness();
    open(KlineMarketType::spot, "btc_usdt");
    ASSERT_TRUE(page().waitFor([&] { return page().exists("kLineMainPage") && upright()->isLoadFailed(); }, 8000));
    ASSERT_TRUE(page().waitFor([&] { return page().exists("klineLoadFailedText"); }));
    page().settle();
    page().screenshot(shot("kline_failed"));
    sandbox().clearHttpFaults();
    page().tap("klineLoadingWidget");
    ASSERT_TRUE(page().waitFor([&] { return loaded(upright()) && !upright()->isLoadFailed(); }, 8000));
}

TEST_P(KlinePageScreens, AFuturesContractShowsTheDemoPositionsProfitAndKeepsItsSymbolWhenTurned)
{
    signIn();
    await(FuturesMarketConfigRepository::instance().getFuturesMarketConfigFromApi());
    auto& engine = sandboxFuturesEngine();
    engine.setWallet(SandboxFuturesEngine::Account::Ordinary, "usdt", Decimal(10000));
    // Near the sandbox's price, so the profit line lies on the chart.
    const Decimal entry = Decimal::fromString("64990");
    ASSERT_TRUE(engine.open(SandboxFuturesEngine::Account::Ordinary, "btc_usdt", SandboxFuturesEngine::Side::Long,
                            Decimal(100), entry, true));
    // The futures screens count in contracts; the landscape chart writes USDT value all the same.
    FuturesSateNotifier& futures = futuresStateProvider(KlineMarketType::uType);
    futures.apply({.unitType = UnitType::cont});
    open(KlineMarketType::uType, "btc_usdt");
    ASSERT_TRUE(page().waitFor([&] { return page().exists("kLineMainPage") && loaded(upright()); }, 8000));
    KLineMainPageState* s = upright();
    EXPECT_TRUE(s->isFutures());
    ASSERT_TRUE(page().waitFor([&] { return !s->depthRows().isEmpty() && !s->tradeRows().isEmpty(); }, 8000));
    ASSERT_TRUE(page().waitFor([&] { return s->positionEntities() && s->positionEntities()->size() == 1; }, 8000));
    const PositionEntity pnl = s->positionEntities()->front();
    EXPECT_EQ(pnl.labelText, "Unrealized PnL");
    EXPECT_TRUE(pnl.pnlText.startsWith('+') || pnl.pnlText.startsWith('-'));
    EXPECT_EQ(pnl.direction, OrderDirection::buy);
    EXPECT_EQ(pnl.amountText, "100") << "upright, in the user's unit";
    EXPECT_TRUE(page().exists("klineMarkPrice"));
    // Positions and open orders are drawn once the user turns them on.
    auto* chart = qobject_cast<KChartWidget*>(page().item("klineChart"));
    ASSERT_TRUE(chart);
    EXPECT_FALSE(chart->chartStyle().mainStyle.showPositions);
    EXPECT_FALSE(chart->chartStyle().mainStyle.showCurrentOrders);
    klineParamsProvider()->updateHoldPos(true);
    klineParamsProvider()->updateCurrentEntrust(true);
    ASSERT_TRUE(page().waitFor([&] { return chart->chartStyle().mainStyle.showPositions; }));
    EXPECT_TRUE(chart->chartStyle().mainStyle.showCurrentOrders);
    page().settle();
    page().screenshot(shot("kline_futures"));
    s->setPageTabIndex(1);
    page().settle();
    page().screenshot(shot("kline_futures_info"));

    turn(812, 375);
    ASSERT_TRUE(page().waitFor([&] { return page().exists("kLineFullscreenPage") && loaded(sideways()); }, 8000));
    EXPECT_EQ(sideways()->symbol(), "btc_usdt");
    EXPECT_EQ(sideways()->intervalLabels().size(), 8) << "eight with the room of the landscape bar";
    ASSERT_TRUE(page().waitFor([&] { return sideways()->positionEntities() && !sideways()->positionEntities()->empty(); }, 8000));
    {
        const auto contract = FuturesMarketConfigRepository::instance().getFuturesMarketConfig(false, "btc_usdt");
        ASSERT_TRUE(contract);
        ASSERT_TRUE(page().waitFor([&] { return !sideways()->lastPrice().isEmpty(); }, 8000));
        const double last = QString(sideways()->lastPrice()).remove(',').toDouble();
        const double value = QString(sideways()->positionEntities()->front().amountText).remove(',').toDouble();
        EXPECT_NEAR(value, 100 * contract->contractSize * last, 100 * contract->contractSize * last * 0.01)
            << "sideways, in USDT value: " << sideways()->positionEntities()->front().amountText.toStdString();
    }
    futures.apply({.unitType = UnitType::usdtValue});
    turn(375, 812);
    ASSERT_TRUE(page().waitFor([&] { return page().exists("kLineMainPage") && loaded(upright()); }, 8000));
    EXPECT_EQ(upright()->symbol(), "btc_usdt");
    EXPECT_TRUE(upright()->isFutures());
    Router::instance().back();
    page().settle();
}

// What changed while the user socket was down was never pushed: once it is back, the chart's
// position and order marks are read again instead of showing the position closed meanwhile.
TEST_P(KlinePageScreens, FuturesMarksFollowWhatChangedWhileTheUserSocketWasDown)
{
    signIn();
    await(FuturesMarketConfigRepository::instance().getFuturesMarketConfigFromApi());
    using Engine = SandboxFuturesEngine;
    auto& engine = sandboxFuturesEngine();
    engine.setWallet(Engine::Account::Ordinary, "usdt", Decimal(10000));
    ASSERT_TRUE(engine.open(Engine::Account::Ordinary, "btc_usdt", Engine::Side::Long, Decimal(100),
                            Decimal::fromString("64990"), true));
    open(KlineMarketType::uType, "btc_usdt");
    ASSERT_TRUE(page().waitFor([&] { return page().exists("kLineMainPage") && loaded(upright()); }, 8000));
    KLineMainPageState* s = upright();
    const auto heldSide = [&] {
        return s->positionEntities() && s->positionEntities()->size() == 1 ? std::optional(s->positionEntities()->front().direction)
                                                                          : std::nullopt;
    };
    ASSERT_TRUE(page().waitFor([&] { return heldSide() == OrderDirection::buy && s->openOrderCount() == 0; }, 8000));
    auto& user = web_socket::FuturesWsManager::userManager();
    ASSERT_TRUE(page().waitFor([&] { return connected(user) && user.count("sravu_user") == 1; }, 8000));

    sandbox().closeSockets(SandboxSocketKind::FuturesPrivate);
    ASSERT_TRUE(page().waitFor([&] { return !connected(user); }));
    ASSERT_TRUE(engine.close(Engine::Account::Ordinary, "btc_usdt", Engine::Side::Long, Decimal(100), Decimal::fromString("64990")));
    ASSERT_TRUE(engine.open(Engine::Account::Ordinary, "btc_usdt", Engine::Side::Short, Decimal(50),
                            Decimal::fromString("64990"), true));
    FuturesRepository::CreateOrderOptions at;
    at.price = "59000";
    ASSERT_TRUE(await(FuturesRepository(KlineMarketType::uType)
                          .createOrder("BUY", "LIMIT", "100", "LONG", "btc_usdt", "GTC", at)));

    advance(web_socket::AppWebSocket::reconnectIntervalMs);
    EXPECT_TRUE(page().waitFor([&] { return heldSide() == OrderDirection::sell && s->openOrderCount() == 1; }, 8000))
        << s->openOrderCount() << " order marks";
    EXPECT_TRUE(connected(user));
    EXPECT_EQ(user.count("sravu_user"), 1) << "read again, not subscribed again";
    Router::instance().back();
    page().settle();
}

TEST_P(KlinePageScreens, TheHeaderCountsEachFuturesKindsVolumesInItsOwnCoinsAndColoursThePriceByItsLastMove)
{
    await(FuturesMarketConfigRepository::instance().getFuturesMarketConfigFromApi());
    // The coin-margined table is the sandbox's, which only the page itself asks for: btc_usd counts 100 USD a contract.
    const QString convert = QStringLiteral("/v1/spot/balance/public/price/currency/convert");
    const int asked = sandbox().answered(convert);
    auto* currency = Get::put(new CurrencyService(), {}, true);
    struct Drop
    {
        ~Drop() { Get::remove<CurrencyService>({}, true); }
    } drop;
    // The service's own first load lands before the test's rates, never over them.
    ASSERT_TRUE(page().waitFor([&] { return sandbox().answered(convert) > asked && !currency->isRefreshing(); }, 5000));
    currency->cancelRefreshConvertMapTimer();
    ConvertMap rates;
    rates["usdt"]["usd"] = Decimal::fromString("1");
    rates["usdt"]["eur"] = Decimal::fromString("0.5");
    rates["usd"]["usd"] = Decimal::fromString("1");
    currency->setConvertMap(rates);
    currency->setCurrentFiatCurrency(BusinessConfig::defaultFiatCurrency());
    struct Case
    {
        KlineMarketType kind;
        const char* symbol;
        const char* a; ///< contracts traded
        const char* v; ///< quote value (USDT-margined) or base coin (coin-margined)
        QString quoteVol, baseVol;
    };
    // btc_usdt counts 0.001 BTC a contract, btc_usd 100 USD.
    const Case cases[] = {{KlineMarketType::uType, "btc_usdt", "123456", "987.654", "987.65", "123.456"},
                          {KlineMarketType::cType, "btc_usd", "7", "12.5", "700.00", "12.5"}};
    bool first = true;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.symbol);
        if (!first) {
            // A fresh page for the next kind.
            _page.reset();
            Router::instance().reset();
            Router::instance().setRoutes({GetPage("/trade/kline-main",
                                                  QUrl("qrc:/App/features/trade/kline/pages/KlineOrientationPage.qml"),
                                                  RouteTransition::None)});
            openHarness();
        }
        first = false;
        open(c.kind, c.symbol);
        ASSERT_TRUE(page().waitFor([&] { return page().exists("kLineMainPage") && upright()->symbol() == c.symbol; }, 8000));
        const QString topic = "ticker@" + QString::fromLatin1(c.symbol);
        ASSERT_TRUE(page().waitFor([&] { return sandbox().subscriptions(SandboxSocketKind::FuturesPublic).contains(topic); }));
        ASSERT_TRUE(page().waitFor([&] { return upright()->lastPrice() != "--"; }));
        const Decimal p0 = Decimal::fromString(upright()->lastPrice().remove(','));
        auto ticker = [&](const Decimal& close) {
            sandbox().push(SandboxSocketKind::FuturesPublic, topic,
                           {{"s", c.symbol}, {"c", close.toPlainString().toStdString()}, {"h", "99000"}, {"l", "1000"},
                            {"r", "0"}, {"a", c.a}, {"v", c.v}});
        };
        // Sent again until the page holds the contract's figures too.
        ASSERT_TRUE(page().waitFor([&] {
            ticker(p0 + Decimal(100));
            // The figure, at the decimals the contract displays.
            return Decimal::fromString(page().text("klineBaseVol")) == Decimal::fromString(c.baseVol)
                   && page().text("klineBaseVol").contains('.');
        }))
            << page().text("klineBaseVol").toStdString();
        // A coin-margined page asks for its contract table itself: its traded value counts the
        // contracts at their size; the USDT-margined value is the ticker's own.
        EXPECT_TRUE(page().waitFor([&] {
            ticker(p0 + Decimal(100));
            return page().text("klineQuoteVol") == c.quoteVol;
        })) << page().text("klineQuoteVol").toStdString();
        // A new figure changes its text in place: the figures grid keeps its cells.
        const QPointer<QQuickItem> high = page().item("klineHigh");
        const QString highBefore = page().text("klineHigh");
        sandbox().push(SandboxSocketKind::FuturesPublic, topic,
                       {{"s", c.symbol}, {"c", (p0 + Decimal(100)).toPlainString().toStdString()}, {"h", "99500"},
                        {"l", "1000"}, {"r", "0"}, {"a", c.a}, {"v", c.v}});
        ASSERT_TRUE(page().waitFor([&] { return page().text("klineHigh") != highBefore; }));
        EXPECT_EQ(page().item("klineHigh"), high.data()) << "the cell was made again for a new high";
        EXPECT_EQ(page().text("klineChange"), "+0.00%");
        EXPECT_TRUE(page().text("klineFiat").startsWith(QStringLiteral("≈")));
        // A figure, also for a contract quoted in USD; the mark price on its own line under it.
        EXPECT_TRUE(Decimal::fromString(page().text("klineFiat").remove(QRegularExpression(QStringLiteral("[^0-9.]")))).isPositive())
            << page().text("klineFiat").toStdString();
        const auto top = [&](const char* name) {
            return page().item(name)->mapToItem(page().item("marketCurrentHeader"), QPointF(0, 0)).y();
        };
        EXPECT_GE(top("klineMarkPrice"), top("klineFiat") + page().item("klineFiat")->height());
        EXPECT_EQ(page().text("klineMarkPriceCaption"), "Mark Price");
        auto colour = [&](const char* name) { return page().item(name)->property("color").value<QColor>(); };
        const QColor rise = colour("klineChange"); // a rate of 0 reads as a rise
        ASSERT_TRUE(page().waitFor([&] { return colour("klineLastPrice") == rise; })) << "a higher price rises";
        ticker(p0 + Decimal(100));
        page().settle();
        EXPECT_EQ(colour("klineLastPrice"), rise) << "an unchanged price keeps its direction";
        ticker(p0 - Decimal(100));
        ASSERT_TRUE(page().waitFor([&] { return colour("klineLastPrice") != rise; })) << "a lower price falls";
        page().screenshot(shot(QStringLiteral("kline_header_") + QString::fromLatin1(c.symbol)));
        if (c.kind == KlineMarketType::uType) {
            // The price in the chosen fiat currency at the service's rate, redrawn the moment another
            // currency is chosen or its rates arrive, with no new ticker.
            const QString price = page().text("klineLastPrice").remove(',');
            FiatCurrency usd = BusinessConfig::defaultFiatCurrency();
            auto shown = [&](const FiatCurrency& fiat) {
                return QStringLiteral("≈") + CurrencyService::getFiatAmount(price, "usdt", fiat, currency->convertMap());
            };
            EXPECT_EQ(page().text("klineFiat"), shown(usd));
            FiatCurrency eur;
            eur.symbol = "eur";
            eur.sign = QString::fromUtf8("\u20ac");
            currency->setCurrentFiatCurrency(eur);
            ASSERT_TRUE(page().waitFor([&] { return currency->convertMap().value("usdt").contains("eur"); }));
            EXPECT_TRUE(shown(eur).startsWith(QStringLiteral("≈") + eur.sign.value()));
            EXPECT_NE(shown(eur), QStringLiteral("≈€0.00"));
            EXPECT_TRUE(page().waitFor([&] { return page().text("klineFiat") == shown(eur); }))
                << page().text("klineFiat").toStdString() << " for " << shown(eur).toStdString();
            currency->setCurrentFiatCurrency(usd);
        }
    }
}

// A pair's sector chips are the same near-black in both themes; sideways the market's name has the
// first line to itself, the price line under it carries the fiat right after the price and the
// change 6 further, and a contract's quick row starts with its mark price.
TEST_P(KlinePageScreens, TheHeaderDrawsItsChipsAndItsSidewaysLinesInPlace)
{
    await(FuturesMarketConfigRepository::instance().getFuturesMarketConfigFromApi());
    // This sandbox has no ETF list: its failure leaves the pair a plain coin and the sectors still come.
    open(KlineMarketType::spot, "eth_usdt");
    ASSERT_TRUE(page().waitFor([&] { return page().exists("kLineMainPage") && loaded(upright()) && !upright()->plateNames().isEmpty(); }, 8000));
    EXPECT_FALSE(upright()->infoIsEtf());
    page().settle();
    const QStringList plates = upright()->plateNames();
    for (int i = 0; i < plates.size(); ++i) {
        SCOPED_TRACE(plates[i].toStdString());
        QQuickItem* chip = page().item("klineTag_" + QString::number(i));
        QQuickItem* text = page().item("klineTagText_" + QString::number(i));
        ASSERT_TRUE(chip && text);
        EXPECT_EQ(text->property("text").toString(), plates[i]);
        EXPECT_EQ(chip->property("color").value<QColor>(), QColor::fromRgba(0x1A151517));
        EXPECT_EQ(text->property("color").value<QColor>(), QColor::fromRgba(0xFF151517));
        EXPECT_DOUBLE_EQ(text->property("font").value<QFont>().pointSizeF(), ScreenUtil::instance().spFont(11));
        EXPECT_EQ(chip->height(), 16);
        EXPECT_EQ(chip->width(), text->implicitWidth() + 12) << "6 inside at each side";
    }

    struct Look { const char* item; double points; int weight; };
    const auto expectLooks = [&](std::initializer_list<Look> looks) {
        for (const Look& l : looks) {
            SCOPED_TRACE(l.item);
            QQuickItem* it = page().item(l.item);
            ASSERT_TRUE(it);
            const QFont f = it->property("font").value<QFont>();
            EXPECT_DOUBLE_EQ(f.pointSizeF(), ScreenUtil::instance().spFont(l.points));
            EXPECT_EQ(f.weight(), l.weight);
        }
    };
    // Upright: a bold 32 price that shrinks to its column rather than losing digits, regular fiat
    // and change at 12, the figures at 10, over a 6-high band.
    expectLooks({{"klineLastPrice", 32, QFont::Bold}, {"klineFiat", 12, QFont::Normal}, {"klineChange", 12, QFont::Normal},
                 {"klineHighCaption", 10, QFont::Normal}, {"klineHigh", 10, QFont::Medium}});
    EXPECT_EQ(page().item("klineLastPrice")->property("fontSizeMode").toInt(), 1) << "Text.HorizontalFit";
    EXPECT_EQ(page().item("klineHeaderBand")->height(), 6);
    EXPECT_EQ(page().item("klineHigh")->parentItem()->width(), ScreenUtil::instance().w(140));

    upright()->changeSymbol("btc_usdt", true);
    ASSERT_TRUE(page().waitFor([&] { return upright()->marketType() == KlineMarketType::uType && loaded(upright()); }, 8000));
    turn(812, 375);
    ASSERT_TRUE(page().waitFor([&] { return page().exists("kLineFullscreenPage") && loaded(sideways()); }, 8000));
    ASSERT_TRUE(page().waitFor([&] { return sideways()->markPriceText() != "--" && page().text("klineFiat").startsWith(QStringLiteral("≈")); }, 8000));
    page().settle();
    QQuickItem* header = page().item("marketCurrentHeader");
    const auto box = [&](const char* name) {
        QQuickItem* it = page().item(name);
        return it ? it->mapRectToItem(header, QRectF(0, 0, it->width(), it->height())) : QRectF();
    };
    const QRectF title = box("klineHeaderTitle"), price = box("klineLastPrice"), fiat = box("klineFiat"), change = box("klineChange");
    EXPECT_EQ(page().text("klineHeaderTitle"), sideways()->title());
    EXPECT_EQ(title.left(), 6);
    EXPECT_EQ(price.left(), 6) << "both lines indented alike";
    EXPECT_GE(price.top(), title.bottom()) << "the name alone on the first line";
    EXPECT_EQ(fiat.top(), price.top());
    EXPECT_EQ(change.top(), price.top());
    EXPECT_EQ(fiat.left(), price.right()) << "the fiat right after the price";
    EXPECT_EQ(change.left(), fiat.right() + 6);

    // The quick row: the mark price first, then the day's high.
    EXPECT_EQ(page().text("klineQuickMarkPriceCaption"), "Mark Price");
    EXPECT_EQ(page().text("klineQuickMarkPrice"), sideways()->markPriceText());
    EXPECT_LT(box("klineQuickMarkPrice").left(), box("klineHigh").left());
    EXPECT_EQ(page().text("klineHighCaption"), "24H High");
    // Sideways: the name in h1, the price line in h4, captions in h6 over medium h4 values.
    expectLooks({{"klineHeaderTitle", 18, QFont::Bold}, {"klineLastPrice", 13, QFont::Normal}, {"klineFiat", 13, QFont::Normal},
                 {"klineChange", 13, QFont::Normal}, {"klineHighCaption", 11, QFont::Normal}, {"klineHigh", 13, QFont::Medium}});
    EXPECT_EQ(page().item("klineQuickFigures")->property("columnSpacing").toDouble(), 10);
    EXPECT_EQ(page().item("klineQuickMarkPrice")->parentItem()->height(), 15 + 3 + 15) << "caption and value boxes";
    EXPECT_EQ(header->width() - box("klineQuickRow").right(), 20);
    page().screenshot(shot("kline_landscape_header"));
}

TEST_P(KlinePageScreens, TheFuturesInfoTabIsReachedByTappingAndShowsTheTradingRules)
{
    await(FuturesMarketConfigRepository::instance().getFuturesMarketConfigFromApi());
    open(KlineMarketType::uType, "btc_usdt");
    ASSERT_TRUE(page().waitFor([&] { return page().exists("kLineMainPage") && loaded(upright()); }, 8000));
    page().tap("futuresTab_1");
    ASSERT_TRUE(page().waitFor([&] { return page().exists("futuresKLineInformationPage"); }));
    EXPECT_EQ(page().item("coinIntroductionPage")->property("coin").toString(), "btc");
    page().tap("infoPill_2");
    ASSERT_TRUE(page().waitFor([&] { return page().exists("infoRule_0"); }));
    // The contract's own figures: 0.001 BTC a contract, and the funding row of a perpetual.
    EXPECT_EQ(page().text("infoRule_0"), "0.001 BTC");
    ASSERT_TRUE(page().waitFor([&] { return page().exists("infoFundsRateTime") && page().text("infoFundsRateTime").contains('/'); }));
    page().settle();
    page().screenshot(shot("kline_futures_info_rules"));
    page().tap("infoPill_3");
    ASSERT_TRUE(page().waitFor([&] { return page().exists("riskLimitTier_0"); }, 8000));
    EXPECT_EQ(page().text("riskLimitTier_0"), "LV1");
}

INSTANTIATE_PAGE_THEMES(KlinePageScreens);

using KlineStateSandboxTest = TradeSandboxTest;

TEST_F(KlineStateSandboxTest, AnOpenMarketsLateClockNeverOpensTheNextSymbol)
{
    registerSandboxSpotListings(sandbox());
    await(SpotMarketConfigRepository::instance().getSpotMarketConfigFromApi());
    const QString time = QStringLiteral("/v1/spot/market/public/time");
    KLineMainPageState s;
    s.setSymbol("btc_usdt");
    sandbox().injectHttpFault(time, SandboxHttpFault::held(1));
    s.refresh();
    ASSERT_TRUE(waitFor([&] { return sandbox().requests(time).size() == 1; }));
    // The pair not open yet is chosen while the open one's clock is on its way.
    s.setSymbol(sandbox_spot_listings::kPreOpenSymbol);
    s.refresh();
    ASSERT_TRUE(waitFor([&] { return !s.isOpen(); }));
    const qint64 opens = s.nextStateTime();
    ASSERT_GT(opens, 0);

    const int answered = sandbox().answered(time);
    EXPECT_EQ(sandbox().releaseHeld(time), 1);
    ASSERT_TRUE(waitFor([&] { return sandbox().answered(time) == answered + 1; }));
    drainSandboxRequests();
    EXPECT_FALSE(s.isOpen()) << "the late answer belongs to the pair left";
    EXPECT_EQ(s.nextStateTime(), opens);
}

// A page opened before the pair table came (a link at start, a quick tap) still prints its axis at the
// pair's decimals once the table lands, not every digit of a computed price.
TEST_F(KlineStateSandboxTest, APageOpenedBeforeThePairTableLabelsItsAxisAtThePairsDecimals)
{
    const QString table = QStringLiteral("/v1/spot/market/public/symbol");
    struct Case
    {
        const char* symbol;
        double value;
        const char* shown;
    };
    const Case cases[] = {
        {"btc_usdt", 65026.653392857144, "65,026.65"},
        {"sol_usdt", 150.4193, "150.419"},
        {"xrp_usdt", 0.52, "0.5200"},
    };
    for (const Case& c : cases) {
        SpotMarketConfigRepository::resetForTest();
        sandbox().injectHttpFault(table, SandboxHttpFault::held());
        KLineMainPageState s;
        KChartWidget chart;
        s.attach(&chart);
        s.setSymbol(c.symbol);
        s.refresh();
        ASSERT_TRUE(waitFor([&] { return !sandbox().requests(table).isEmpty(); })) << c.symbol;
        EXPECT_NE(s.formatPrice(c.value), c.shown) << c.symbol << ": no decimals known yet";
        sandbox().clearHttpFaults();
        sandbox().releaseHeld(table);
        EXPECT_TRUE(waitFor([&] { return s.formatPrice(c.value) == c.shown; })) << c.symbol << " " << s.formatPrice(c.value).toStdString();
        drainSandboxRequests();
    }
}

} // namespace

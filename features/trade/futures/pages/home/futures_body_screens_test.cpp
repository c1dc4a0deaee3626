/*
 * Drives the futures page's body, lists, cards, mini chart and dialogs through a page harness
 * against a sandbox exchange running in the same process, and compares what the screen shows with
 * the shared futures state. A test either loads a page that fetches its own data, or fetches
 * through FuturesRepository and writes the results into the notifier that n() returns. The loaded
 * QML follows that notifier, so the usual order is to change state, wait for the item to react,
 * and then read its text, geometry or properties. The notifier, the router's stack, the snack bar
 * history and the screen metrics outlive a single step, so tests reset them, put values back, or
 * compare with a count taken beforehand.
 */
#include "common/market/decimal_ext.h"
#include "common/theme/screen_util.h"
#include "common/utils/local_data_store.h"
#include "common/widgets/common_snack_bar.h"
#include "common/widgets/show_ok_dialog.h"
#include "features/trade/common/controller/trade_mini_kline_controller.h"
#include "features/trade/common/trade_screens_fixture_test.h"
#include "features/trade/futures/apis/futures_data_center.h"
#include "features/trade/futures/apis/futures_repository.h"
#include "features/trade/futures/models/futures_contract_fixture_test.h"
#include "features/trade/futures/models/futures_held_positions_test.h"
#include "features/trade/futures/notifier/futures_providers.h"
#include "features/trade/futures/notifier/open_future_notifier.h"
#include "features/trade/futures/pages/home/futures_page_list_state.h"
#include "features/trade/futures/pages/home/futures_position_page_state.h"
#include "features/trade/futures/widgets/dialogs/futures_stop_pl_order_dialog_state.h"
#include "features/trade/futures/widgets/dialogs/switch_lever_sheet_controller.h"
#include "features/trade/futures/widgets/dialogs/switch_margin_mode_sheet_controller.h"
#include "features/trade/futures/widgets/futures_stop_profit_loss_state.h"
#include "platform/router/router.h"
#include "sandbox/src/futures/sandbox_futures.h"

#include <QQuickItem>
#include <QSignalSpy>
#include <gtest/gtest.h>
#include "tests/support/snack_texts.h"
#include "tests/support/test_text.h"

namespace {
using test_text::q;
using Engine = SandboxFuturesEngine;

// The sandbox routes set by answerCards() read accountOpen, pledged and grant through the captured
// fixture at each request. A test therefore sets a field and then calls onRefresh() on the body;
// changing the field alone leaves the screen as it was.
class FuturesBodyScreens : public TradeScreensTest
{
protected:
    void SetUp() override
    {
        TradeScreensTest::SetUp();
        openHarness();
    }
    void TearDown() override
    {
        // The futures singletons are cleared before the base fixture goes down, the reverse of
        // SetUp, so that positions, prices and provider values of one test do not reach the next.
        resetOpenFutureForTest();
        resetFuturesProvidersForTest();
        resetFuturesStateForTest();
        TradeScreensTest::TearDown();
    }
    // Returns a reference to the shared notifier of the uType market, so a change made through one
    // call is seen by the next call and by the pages bound to it.
    static FuturesSateNotifier& n() { return futuresStateProvider(KlineMarketType::uType); }
    // A signed-in account holding an isolated long and a cross short of btc_usdt.
    void holdPositions()
    {
        // The positions are placed in the sandbox, not in the notifier. A test must still load a
        // page that fetches them or store the fetched list itself before it reads n().state().
        signIn();
        holdBtcLongAndShort(sandbox());
    }
    // The card answers of the signed-in account, changed by the tests through the fields below.
    void answerCards()
    {
        // Read anew at each request: with accountOpen false the page must not go on to ask for the
        // pledge and gift figures.
        answer("/v1/future-u/user/account/info", [this] { return QJsonValue(QJsonObject{{"allowTrade", accountOpen}}); });
        answer("/v1/invest-pledge/account/overview", [] {
            return QJsonValue(QJsonObject{{"vevozPledgeAsset", "1260.75"}, {"availablePledgeAsset", "640.2"},
                                          {"riskBufferAsset", "120"}, {"usedPledgeAsset", "500"},
                                          {"utilizationRate", "0.4567"}, {"maxUtilizationRate", "0.8"},
                                          {"vevozPnl", "-12.3456"}});
        });
        answer("/v1/invest-pledge/order/hasBeenPledged", [this] { return QJsonValue(pledged); });
        answer("/v1/invest-pledge/registration/status", [] { return QJsonValue(true); });
        // One field feeds three figures: a grant of 50 answers 50 available, 100 in total and 50
        // used. A grant of 0 makes the gift card disappear.
        answer("/v1/future-u/user/grant/display", [this] {
            return QJsonValue(QJsonObject{{"currentAvailableGrant", grant}, {"historicalTotalGrant", grant * 2},
                                          {"usedAmount", grant}, {"coverableLoss", 0}, {"remainingDays", 9},
                                          {"status", "AVAILABLE"}});
        });
    }
    void answer(const char* path, std::function<QJsonValue()> data)
    {
        // The route keeps its own copy of data and calls it when a request arrives, not when the
        // route is added. That is what lets a test change the answer after the page has loaded.
        sandbox().addRoute("GET", q(path), [data](const SandboxRequest&) { return SandboxReply::ok(data()); });
    }
    HomeFuturesPageListState* body()
    {
        // The page publishes its C++ state object as the "body" property, and tests call it
        // directly in place of gestures such as pull to refresh. It needs the page loaded first,
        // since the found item is used at once.
        return qobject_cast<HomeFuturesPageListState*>(
            page().find<QObject>(q("homeFuturesPageList"))->property("body").value<QObject*>());
    }
    // The gap between an item and the one laid out above it.
    qreal gapAbove(const char* name, const char* above)
    {
        // Both y values are relative to each item's own parent, so the two must share a parent or
        // an origin. With the upper item at y 100 and 40 high, an item at y 152 gives a gap of 12.
        QQuickItem* a = page().item(q(above));
        return page().item(q(name))->y() - (a->y() + a->height());
    }
    bool loadBody()
    {
        // A true result means the page is up, not that its data is in, so callers wait for the
        // state or item they need next.
        return page().load(q("qrc:/App/features/trade/futures/pages/home/HomeFuturesPageList.qml"),
                           {{q("width"), 375}, {q("height"), 1600}});
    }
    // The defaults describe an open account with a pledge and a bonus, the case in which both
    // cards show. Set a field before loading if the first request must already see it.
    bool accountOpen = true, pledged = true;
    double grant = 50;

    FuturesOrderModel order(qint64 id, const char* side, const char* state)
    {
        FuturesOrderModel o;
        o.id = id;
        o.symbol = q("btc_usdt");
        o.orderSide = q(side);
        o.positionSide = q(side) == q("BUY") ? q("LONG") : q("SHORT");
        o.orderType = q("LIMIT");
        o.state = q(state);
        o.price = q("60123.4");
        o.origQty = q("12");
        o.executedQty = q("3");
        o.createdTime = 1766000000000;
        return o;
    }
};

// The steps share one page and one router stack, and later steps lean on earlier ones: the
// leverage step expects the TP/SL sheet to be still open, and the orders step closes parts of the
// positions seeded at the start.
TEST_P(FuturesBodyScreens, TheBodyShowsPositionCardsAndTheOrdersTab)
{
    holdPositions();
    ASSERT_TRUE(page().load(q("qrc:/App/features/trade/futures/pages/home/HomeFuturesPageList.qml"),
                            {{q("width"), 375}, {q("height"), 1400}}));
    // Positions, contracts and mark prices arrive independently. Waiting for only one of them
    // could leave a card on screen whose mark still reads 0, which the check below refuses.
    ASSERT_TRUE(page().waitFor([&] {
        return n().state().allPositionList.size() == 2 && page().exists(q("positionCard_1")) && !n().state().allSymbolList.isEmpty()
               && n().state().allMarkPriceMap.contains(q("btc_usdt"));
    }, 8000));
    page().settle();
    // The page's state object is taken once and used for the rest of the test, both to read the
    // card figures and to open sheets without tapping.
    auto* positions = qobject_cast<FuturesPositionPageWidgetState*>(
        page().find<QObject>(q("futuresPositionPage"))->property("pageState").value<QObject*>());
    ASSERT_TRUE(positions && positions->count() == 2);
    EXPECT_NE(positions->cardList().front().mark, q("0")) << n().state().symbolM.symbol.toStdString() << " / "
                                                           << n().state().allSymbolList.size();
    EXPECT_TRUE(page().item(q("orderFormSlot"))->height() > 300) << "the order form's place is kept";
    EXPECT_TRUE(page().exists(q("positionButton_close_0")));
    // The panel's bar: the first count 16 in from the edge, the history and gift buttons at its end.
    EXPECT_EQ(page().item(q("futuresTradeTab_0"))->mapToItem(page().item(q("futuresPanelTabs")), QPointF()).x(), 16);
    EXPECT_TRUE(page().exists(q("futuresTradeTabHistory")) && page().exists(q("futuresTradeTabGift")));
    page().screenshot(shot(q("futures_body_positions")));
    // The card's head: the name on a line of its own above the side, mode and leverage tags; after the
    // last card a blank square as wide as the screen.
    EXPECT_LT(page().item(q("positionName_0"))->mapToScene(QPointF()).y() + page().item(q("positionName_0"))->height(),
              page().item(q("positionTags_0"))->mapToScene(QPointF()).y() + 1);
    EXPECT_EQ(page().item(q("positionsTrailingSpace"))->height(), page().item(q("futuresPositionPage"))->width());

    // A new mark price changes the card's texts in place: the card item stays.
    QQuickItem* card = page().item(q("positionCard_0"));
    const QString before = positions->cardList().front().mark;
    // The live price model is kept whole so that it can be put back later. The pushed copy differs
    // in the price alone and so still belongs to the same contract.
    const FuturesPriceModel live = n().state().allMarkPriceMap.value(q("btc_usdt"));
    FuturesPriceModel pushed = live;
    pushed.p = q("12345.6");
    n().updateMarkPrice(pushed);
    ASSERT_TRUE(page().waitFor([&] { return positions->cardList().front().mark != before; }));
    page().settle();
    // Comparing pointers shows that the delegate itself survived; equal texts would also pass if
    // the card had been destroyed and built again.
    EXPECT_EQ(page().item(q("positionCard_0")), card);
    EXPECT_EQ(page().item(q("positionMark_0"))->property("value").toString(), positions->cardList().front().mark);
    // Puts the former mark back, so that the steps below do not work from the made-up 12345.6.
    n().updateMarkPrice(live);

    // The TP/SL sheet comes with the explanation of the two kinds over it, offering "Don't Show
    // Again"; once that is ticked, the sheet comes alone.
    auto opened = [](const char* file) {
        // Counts the routes on the stack whose component path ends with the file name. Sheets
        // opened earlier stay on the stack, so callers compare with a count taken beforehand and
        // not with zero or one.
        int count = 0;
        for (const RouteInfo& r : Router::instance().stack())
            count += r.page.component.toString().endsWith(q(file));
        return count;
    };
    // The choice lives in the local store, so it is set outright; a value left by another test
    // would otherwise decide whether the explanation appears.
    ASSERT_TRUE(await(LocalDataStore::setBool(FuturesTpSlModeWidgetState::kKey, false)));
    const int sheets = opened("FuturesStopPLSettingsPositionDialog.qml"), explained = opened("FuturesTpSlModeWidget.qml");
    positions->openStopPLSheet(0);
    ASSERT_TRUE(page().waitFor([&] { return opened("FuturesTpSlModeWidget.qml") == explained + 1; }));
    EXPECT_EQ(opened("FuturesStopPLSettingsPositionDialog.qml"), sheets + 1);
    // The explanation must be the top route, above the sheet, and carry the flag that offers the
    // tick box. The same page opened from the information icon goes without it.
    EXPECT_TRUE(Router::instance().top()->page.properties.value(q("offerDontShowAgain")).toBool());
    // Written straight to the store, in place of ticking the box, so the next opening reads the
    // declined state.
    ASSERT_TRUE(await(LocalDataStore::setBool(FuturesTpSlModeWidgetState::kKey, true))); // "Don't Show Again" ticked
    positions->openStopPLSheet(0);
    // The first sheet was never closed, so the second one makes two above the starting count.
    ASSERT_TRUE(page().waitFor([&] { return opened("FuturesStopPLSettingsPositionDialog.qml") == sheets + 2; }));
    (void)await(LocalDataStore::getBool(FuturesTpSlModeWidgetState::kKey)); // the sheet's own read has landed too
    page().settle();
    // The total stays one above the start because the first explanation is still on the stack. A
    // second one would raise it to two.
    EXPECT_EQ(opened("FuturesTpSlModeWidget.qml"), explained + 1) << "no explanation once declined";
    // A tap beside the sheet leaves it open: only its close icon or a placed TP/SL ends it.
    ASSERT_TRUE(Router::instance().top()->page.component.toString().endsWith(q("FuturesStopPLSettingsPositionDialog.qml")));
    // dismiss() takes the route's key and answers false when the route refuses. The count after it
    // confirms that the sheet is really still there.
    EXPECT_FALSE(Router::instance().dismiss(qint64(Router::instance().top()->key)));
    EXPECT_EQ(opened("FuturesStopPLSettingsPositionDialog.qml"), sheets + 2);

    // Each card's edit icon opens the leverage sheet of that card's own side.
    for (int i = 0; i < 2; ++i) {
        const int levers = opened("SwitchLeverSheet.qml");
        ASSERT_TRUE(page().exists(q("positionLever_") + QString::number(i)));
        // Taken just before opening, so an unchanged size afterwards means one route was exchanged
        // for another, while a pushed route would add one.
        const auto depth = Router::instance().stack().size();
        positions->openLeverSheet(i); // the second card lies below the window
        ASSERT_TRUE(page().waitFor([&] { return opened("SwitchLeverSheet.qml") == levers + 1; }));
        // Only the first pass starts with the TP/SL sheet on top. The back() at the end of that
        // pass takes away the leverage sheet that replaced it, so the second pass starts over
        // another route.
        if (i == 0) {
            EXPECT_EQ(Router::instance().stack().size(), depth) << "it takes the place of the TP/SL sheet still open";
        }
        // The sheet's controller travels as a route property, so it can be read from the router
        // without looking into the sheet's items.
        auto* lever = qobject_cast<SwitchLeverSheetController*>(
            Router::instance().top()->page.properties.value(q("controller")).value<QObject*>());
        ASSERT_TRUE(lever);
        EXPECT_EQ(lever->longColour(), positions->cardList().at(size_t(i)).isLong) << i;
        // The seeded long is isolated and the short is cross, so the two passes expect different
        // answers. A controller that always took the first card would fail on the second.
        EXPECT_EQ(lever->cross(), !positions->shown().at(i).positionType.contains(q("ISOLATED"))) << i;
        // Closes the leverage sheet so that the next pass measures its own opening.
        Router::instance().back();
        page().settle();
    }

    // Two limit closes far from the mark rest in the book; the pushes bring them into the list.
    const Decimal mark = sandboxFuturesEngine().markPrice(q("btc_usdt"));
    // A sell at twice the mark and a buy at half of it cannot match at once, so both orders stay
    // open. Prices are cut, not rounded, to one decimal: half of 60123.45 is 30061.725 and becomes
    // 30061.7.
    FuturesRepository::CreateOrderOptions high, low;
    high.price = (mark * Decimal(2)).setScale(1, Decimal::Rounding::Down).toPlainString();
    low.price = (mark * Decimal::fromString(QStringLiteral("0.5"))).setScale(1, Decimal::Rounding::Down).toPlainString();
    // The side together with the position side makes an order a close: SELL on LONG reduces the
    // long, and BUY on SHORT reduces the short. The quantities 5 and 2 are contracts.
    ASSERT_TRUE(await(FuturesRepository(KlineMarketType::uType).createOrder(q("SELL"), q("LIMIT"), q("5"), q("LONG"), q("btc_usdt"), q("GTC"), high)));
    ASSERT_TRUE(await(FuturesRepository(KlineMarketType::uType).createOrder(q("BUY"), q("LIMIT"), q("2"), q("SHORT"), q("btc_usdt"), q("GTC"), low)));
    // The open orders are also fetched and stored here, so the tab has both of them without
    // depending on when a push arrives.
    n().updateAllLimitMarketEntrustList(await(FuturesRepository(KlineMarketType::uType).entrustList()).value());
    page().tap(q("futuresTradeTab_1"));
    // Cells are numbered from 0, so the presence of cell 1 means both orders are listed.
    ASSERT_TRUE(page().waitFor([&] { return page().exists(q("orderCell_1")); }, 8000));
    // In coins the 5-contract close of the long reads 0.005 BTC (contracts of 0.001), none filled.
    n().updateUnitType(UnitType::amount);
    page().settle();
    // Finds an order's cell number by its side text, since the test does not rely on which of the
    // two is listed first. An empty string means no cell carries that text, which the asserts
    // after it catch.
    auto cellOf = [&](const char* side) {
        for (int i = 0; i < 2; ++i)
            if (page().text(q("orderSide_") + QString::number(i)) == q(side))
                return QString::number(i);
        return QString();
    };
    const QString longClose = cellOf("Close Long"), shortClose = cellOf("Close Short");
    ASSERT_FALSE(longClose.isEmpty());
    ASSERT_FALSE(shortClose.isEmpty());
    // Collects a cell's rows as "title: value" and stops at the first number without a title, so
    // rows must be numbered without gaps to be seen.
    auto lines = [&](const QString& c) {
        QStringList out;
        for (int i = 0; page().exists(q("orderLineTitle_") + c + u'_' + QString::number(i)); ++i)
            out << page().text(q("orderLineTitle_") + c + u'_' + QString::number(i)) + q(": ")
                       + page().text(q("orderLineValue_") + c + u'_' + QString::number(i));
        return out;
    };
    const QStringList l = lines(longClose);
    // The exact count is asserted before the rows are read by index; with fewer rows the lookups
    // below would run past the list's end.
    ASSERT_EQ(l.size(), 4) << l.join(q(" | ")).toStdString();
    // The expected price is formatted with the contract's own number of decimals, so the check
    // follows the contract data and not a fixed count.
    const int places = int(FuturesDataCenter::getSymbolModel(KlineMarketType::uType, q("btc_usdt")).pricePrecision);
    EXPECT_EQ(l[0], q("Order Price: ") + DecimalEx::formatString(Decimal::fromString(high.price.value_or(QString())), places));
    EXPECT_EQ(l[1], q("Filled(BTC): 0.000"));
    EXPECT_EQ(l[2], q("Order Amt(BTC): 0.005"));
    // The time of the order changes from run to run, so only the title and the first two digits of
    // the year are compared.
    EXPECT_TRUE(l[3].startsWith(q("Time: 20")));
    // Two contracts of 0.001 make 0.002, which shows that each cell converts its own order's
    // quantity.
    EXPECT_EQ(lines(shortClose)[2], q("Order Amt(BTC): 0.002"));
    EXPECT_EQ(page().text(q("orderKind_") + longClose), q("Limit"));
    EXPECT_TRUE(page().text(q("orderMargin_") + longClose).endsWith(u'X'));
    EXPECT_FALSE(page().item(q("orderTpSl_") + longClose)->isVisible()) << "no triggers, no TP/SL row";
    page().screenshot(shot(q("futures_body_orders")));
}

// The dialogs are loaded on their own, without the futures page that would fetch for them, so the
// test first fills the notifier with everything from contracts to balances.
TEST_P(FuturesBodyScreens, TheCloseAndMarginSheets)
{
    holdPositions();
    n().updateAllSymbolList(await(FuturesRepository(KlineMarketType::uType).allSymbolList()));
    n().updateSymbol(FuturesDataCenter::getSymbolModel(KlineMarketType::uType, q("btc_usdt")));
    n().updateAllPositionList(await(FuturesRepository(KlineMarketType::uType).allPositionList()).value());
    n().updateAllCoinTickerList(await(FuturesRepository(KlineMarketType::uType).allCoinTicker()));
    n().updateAllMarkPriceList(await(FuturesRepository(KlineMarketType::uType).allMarkPrice()));
    n().updateAllLeverList(await(FuturesRepository(KlineMarketType::uType).allSymbolLeverList()).value());
    n().updateBalanceModelList(await(FuturesRepository(KlineMarketType::uType).allBanlanceList()));
    // The first position is taken right after this, so the list must be known to hold something.
    ASSERT_EQ(n().state().allPositionList.size(), 2);
    // The dialogs take the position as a plain map. Its side is read back from that map further
    // down, so the colour check holds whichever position comes first.
    const QVariantMap isolated = n().state().allPositionList.first().toMap().toVariantMap();
    ASSERT_TRUE(page().load(q("qrc:/App/features/trade/futures/widgets/dialogs/FuturesClosePopWidget.qml"),
                            {{q("position"), isolated}, {q("marketType"), 2}, {q("width"), 375}}));
    // The quantity field is empty until the sheet has filled it in; texts and sizes are read only
    // after that.
    ASSERT_TRUE(page().waitFor([&] { return !page().text(q("closeSheetQuantityFieldInput")).isEmpty(); }, 8000));
    EXPECT_EQ(page().text(q("closeSheetTitle")), q("BTCUSDTPerp"));
    // The two header tags in the closing side's colour: fixed red closing a long, cyan3 closing a short.
    const bool closingLong = isolated.value(q("positionSide")).toString().toUpper() == q("LONG");
    // The red is the same in both themes, while the cyan is taken from the theme the test is
    // running in.
    const QColor tagColor = closingLong ? QColor(0xFC, 0x49, 0x5C) : AppThemeData::colorsFor(GetParam() == PageTheme::Dark ? Brightness::dark : Brightness::light).cyan3();
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(page().item(q("closeSheetTagText_%1").arg(i))->property("color").value<QColor>(), tagColor) << i;
        EXPECT_FALSE(page().text(q("closeSheetTagText_%1").arg(i)).isEmpty()) << i;
    }
    // The stated gaps and heights: average before latest price, the price row 24 below, the fields 40
    // high and 12 apart, the mode box 113/375 of the screen, Close 32 below the estimate.
    const struct { const char* item; const char* above; qreal gap; qreal height; } sizes[] = {
        {"closeSheetLatestRow", "closeSheetAvgRow", 8, -1},
        {"closeSheetPriceRow", "closeSheetLatestRow", 24, 40},
        {"closeSheetQuantity", "closeSheetPriceRow", 12, 40},
        {"closeSheetConfirm", "closeSheetEstimateRow", 32, 40},
    };
    // A height of -1 marks a row of which only the gap is checked. The half-pixel tolerance leaves
    // room for fractional layout.
    for (const auto& c : sizes) {
        EXPECT_NEAR(gapAbove(c.item, c.above), c.gap, 0.5) << c.item;
        if (c.height > 0) {
            EXPECT_NEAR(page().item(q(c.item))->height(), c.height, 0.5) << c.item;
        }
    }
    // The screen's width is derived from the slider, which is 32 narrower. At 375 wide the slider
    // is 343, and 343 × 113 / 343 gives a box of 113.
    EXPECT_NEAR(page().item(q("closeSheetMode"))->width(), page().item(q("closeSheetSlider"))->width() * 113 / (375 - 32), 0.5)
        << "113/375 of the screen; the slider takes the screen less 32";
    {
        // "Close" stands 16 above the bottom safe area.
        ScreenUtil::instance().setBottomSafeInset(34);
        // The new inset changes the layout, so it has to settle before the button is measured.
        page().settle();
        QQuickItem* sheet = qobject_cast<QQuickItem*>(page().root());
        QQuickItem* close = page().item(q("closeSheetConfirm"));
        // The button's rectangle is moved into the sheet's coordinates, since its own y counts
        // from its parent. It is compared with the sheet's implicit height, the height its content
        // asks for; the distance must be 16 + 34 = 50.
        const QRectF r = close->mapRectToItem(sheet, QRectF(0, 0, close->width(), close->height()));
        EXPECT_NEAR(sheet->implicitHeight() - r.bottom(), 16 + 34, 0.5);
        // The inset belongs to a shared object, so it goes back to 0 before the screenshot and the
        // sheets that follow.
        ScreenUtil::instance().setBottomSafeInset(0);
        page().settle();
    }
    page().screenshot(shot(q("futures_close_sheet")));

    ASSERT_TRUE(page().load(q("qrc:/App/features/trade/futures/widgets/dialogs/FuturesAdjustMarginDialog.qml"),
                            {{q("position"), isolated}, {q("marketType"), 2}, {q("width"), 375}}));
    // The maximum reads 0.00 until the sheet has worked it out from the position and the balances.
    ASSERT_TRUE(page().waitFor([&] { return !page().text(q("marginMax")).startsWith(q("0.00")); }));
    EXPECT_EQ(page().item(q("marginTabs"))->height(), 33);
    EXPECT_EQ(page().item(q("marginSlider"))->height(), 56);
    page().screenshot(shot(q("futures_margin_sheet")));
    page().tap(q("marginTab_1"));
    // Changing to the second tab leaves the amount empty, and the confirm checks below start from
    // that state.
    ASSERT_TRUE(page().waitFor([&] { return page().text(q("marginAmountInput")).isEmpty(); }));
    page().screenshot(shot(q("futures_margin_sheet_reduce")));
    // Confirm with nothing to move does nothing, empty or zero alike.
    for (const char* typed : {"", "0"}) {
        // The history is emptied for each input, so a message caused by the empty amount could not
        // be blamed on the zero.
        SnackBarState::instance().resetForTest();
        page().typeText(q("marginAmountInput"), q(typed));
        page().tap(q("marginConfirm"));
        advance(1500);
        // Messages are debounced, so the clock moves on past that delay as well. An empty history
        // then means that none was asked for, not that one is still waiting.
        advance(SnackBarState::debounceMs);
        EXPECT_TRUE(SnackBarState::instance().history().isEmpty()) << typed;
    }
    // Silence on screen is not enough: the sandbox must not have received a margin request for
    // either input.
    EXPECT_TRUE(sandbox().requests(q("/v1/future-u/trade/position/margin")).isEmpty());

    // On a narrow phone every figure stays on the sheet, and the amount takes no letters.
    ASSERT_TRUE(page().load(q("qrc:/App/features/trade/futures/widgets/dialogs/FuturesAdjustMarginDialog.qml"),
                            {{q("position"), isolated}, {q("marketType"), 2}}, PageHarness::LoadOptions{QSize(320, 640)}));
    // This is a newly loaded sheet at another size, so its figures have to be awaited again before
    // they are measured.
    ASSERT_TRUE(page().waitFor([&] { return !page().text(q("marginMax")).startsWith(q("0.00")); }));
    page().settle();
    for (const char* name : {"marginCurrent", "marginMax", "marginLiq", "marginConfirm", "marginTab_1"}) {
        QQuickItem* it = page().item(q(name));
        // Edges are compared in the root's coordinates, where the window runs from 0 to 320. Half
        // a pixel is allowed on either side.
        const QRectF r = it->mapRectToItem(qobject_cast<QQuickItem*>(page().root()), QRectF(0, 0, it->width(), it->height()));
        EXPECT_LE(r.right(), 320.5) << name;
        EXPECT_GE(r.left(), -0.5) << name;
    }
    // The letter is dropped and the digits around it stay, so the input is filtered character by
    // character and not refused as a whole.
    page().typeText(q("marginAmountInput"), q("1a2"));
    EXPECT_EQ(page().text(q("marginAmountInput")), q("12"));
    // More than may move, typed with grouping as a user does, reads as the maximum before Confirm.
    page().typeText(q("marginAmountInput"), q("99,999,999"));
    // Keeps the number alone: a text like "1,234.50 USDT" is cut at the space and loses its comma,
    // giving "1234.50", the form the input field uses.
    const QString most = page().text(q("marginMax")).section(u' ', 0, 0).remove(u',');
    EXPECT_EQ(page().text(q("marginAmountInput")), most);
    // The slider's value is a share of the maximum, so 1.0 is its right end. This ties the
    // corrected text and the slider to the same amount.
    EXPECT_DOUBLE_EQ(page().item(q("marginSlider"))->property("sliderState").value<QObject*>()->property("value").toDouble(), 1.0)
        << "the slider stands at the maximum the field shows";
    page().screenshot(shot(q("futures_margin_sheet_narrow")));
}

TEST_P(FuturesBodyScreens, SignedOutTheListsAreEmpty)
{
    // No signIn() has run yet, so the page must show its placeholder without any account data.
    ASSERT_TRUE(page().load(q("qrc:/App/features/trade/futures/pages/home/FuturesPositionPageWidget.qml"), {{q("width"), 375}}));
    EXPECT_TRUE(page().item(q("positionsSignedOut"))->isVisible());
    EXPECT_TRUE(page().shown(q("emptyNoLoginRegister")) && page().shown(q("emptyNoLoginLogin"))) << "the sign-in placeholder";
    page().screenshot(shot(q("futures_positions_signed_out")));
    // From here on the user is signed in but has placed no order, which must give the empty list
    // and not the sign-in placeholder.
    signIn();
    ASSERT_TRUE(page().load(q("qrc:/App/features/trade/futures/pages/home/FuturesCurrentDelegationPageWidget.qml"), {{q("width"), 375}}));
    EXPECT_TRUE(page().item(q("ordersEmpty"))->isVisible());
    EXPECT_TRUE(page().shown(q("emptyDataImage"))) << "the standard empty placeholder, with its picture";
    EXPECT_EQ(page().text(q("emptyDataMessage")), q("No orders"));
    // The shared check box: a tap on it flips the one hide flag the positions page reads too.
    const bool hidden = hideOtherSymbolProvider()();
    page().tap(q("ordersHideOthers"));
    EXPECT_EQ(hideOtherSymbolProvider()(), !hidden);
    // Turns the shared flag back, so the screenshot shows the box as it was before the tap.
    hideOtherSymbolProvider().set(hidden);
    page().screenshot(shot(q("futures_orders_empty")));
}

// A card below the fold takes no tick (none of its texts is laid out again for it) and draws no figure,
// at the height it has in view; scrolled into view it shows the figures of now.
TEST_P(FuturesBodyScreens, ACardBelowTheFoldShowsTheFiguresOfNowWhenScrolledIntoView)
{
    // Contract, positions and marks are written straight into the notifier here, so the test
    // itself decides when a new price comes.
    signIn();
    n().updateAllSymbolList({btcUsdtPerpetualForTest()});
    n().updateSymbol(btcUsdtPerpetualForTest());
    n().updateUnitType(UnitType::cont);
    const auto markAt = [](const char* p) { return FuturesPriceModel{q("btc_usdt"), q(p), 1, CoinSelectedPrice::MARK}; };
    n().updateAllMarkPriceList({markAt("61000")});
    FuturesPositionModel shortOne = btcUsdtIsolatedLongForTest();
    // The second position differs from the first in its side alone. Both cards then have the same
    // rows and follow the same mark, which makes their heights and texts comparable.
    shortOne.positionSide = q("SHORT");
    n().updateAllPositionList({btcUsdtIsolatedLongForTest(), shortOne});
    ASSERT_TRUE(page().load(q("qrc:/App/features/trade/futures/pages/home/FuturesPositionPageWidget.qml"), {{q("width"), 375}}));
    ASSERT_TRUE(page().waitFor([&] { return page().exists(q("positionCard_1")); }));
    page().settle();
    const auto markShown = [&](int card) { return page().item(q("positionMark_%1").arg(card))->property("value").toString(); };
    QObject* widget = page().root();
    // The second card's top edge serves as the bottom of the view: at exactly this value none of
    // the card is in view, and one pixel more brings it in.
    const double fold = page().item(q("positionCard_1"))->y();
    // setProperty() returns true only for a property the object declares. Otherwise it would add a
    // dynamic one that the QML does not follow, and the test would prove nothing.
    ASSERT_TRUE(widget->setProperty("viewBottom", fold));
    const QString before = markShown(1);

    n().updateAllMarkPriceList({markAt("62000")});
    // The first card's change proves that the new price has been handled. Only then does an
    // unchanged second card mean that it was passed over and not merely late.
    ASSERT_TRUE(page().waitFor([&] { return markShown(0) != before; }));
    page().settle();
    EXPECT_EQ(markShown(1), before) << "below the fold";
    QQuickItem* second = page().item(q("positionCard_1"));
    const double height = second->height();
    EXPECT_FALSE(page().item(q("positionMark_1"))->isVisible()) << "nothing of it is drawn";
    EXPECT_EQ(page().item(q("positionCard_1"))->height(), page().item(q("positionCard_0"))->height()) << "it keeps its height";

    // No new price is sent here: the card has to catch up merely because it came into view.
    widget->setProperty("viewBottom", fold + 1);
    // The first card already shows the 62000 mark, so equal texts mean the second has moved from
    // the old figure to the current one.
    EXPECT_TRUE(page().waitFor([&] { return markShown(1) == markShown(0); })) << markShown(1).toStdString();
    EXPECT_TRUE(page().item(q("positionMark_1"))->isVisible());
    // Unchanged height keeps the cards further down and the scroll position from jumping as a card
    // enters the view.
    EXPECT_EQ(second->height(), height);
}

// Walks one loaded page through a closed account, an open one, a smaller bonus, no pledge and no
// bonus, with onRefresh() after each change and no reload between them.
TEST_P(FuturesBodyScreens, TheCardsShowBehindTheAccountGateAndChangeInPlace)
{
    holdPositions();
    answerCards();
    // Set before the page loads, because the first account request already reads it.
    accountOpen = false;
    ASSERT_TRUE(loadBody());
    // The later checks look for requests that must not come, so the test first makes sure the
    // account question was asked and then lets its answer settle.
    ASSERT_TRUE(page().waitFor([&] { return !sandbox().requests(q("/v1/future-u/user/account/info")).isEmpty(); }));
    page().settle();
    EXPECT_TRUE(sandbox().requests(q("/v1/invest-pledge/account/overview")).isEmpty()) << "a closed account asks nothing";
    EXPECT_FALSE(page().shown(q("futuresAiPledgeCard")));
    EXPECT_FALSE(page().shown(q("futuresGiftCard")));

    accountOpen = true;
    body()->onRefresh();
    ASSERT_TRUE(page().waitFor([&] {
        // The wait also covers the ADL bar of the second position card, so the screenshots below
        // show complete cards.
        return page().shown(q("futuresAiPledgeCard")) && page().shown(q("futuresGiftCard")) && page().exists(q("positionAdl_1"));
    }, 8000));
    page().settle();
    EXPECT_NEAR(gapAbove("futuresGiftCard", "futuresAiPledgeCard"), 12, 0.5);
    EXPECT_EQ(page().text(q("giftCardAvailable")), q("50.00"));
    EXPECT_EQ(page().text(q("pledgeAsset")), q("1260.75"));
    ASSERT_TRUE(page().shown(q("giftCardColumn_3"))) << "a bonus still available shows its validity";
    // The validity column must stand clearly to the right of the one before it; being shown at the
    // same x would mean the two overlap.
    EXPECT_GT(page().item(q("giftCardColumn_3"))->x(), page().item(q("giftCardColumn_2"))->x() + 1);
    page().screenshot(shot(q("futures_body_cards")));
    // Scrolled to the cards and the position cards under them, with their ADL bars.
    page().item(q("futuresBodyScroll"))->setProperty("contentY", page().item(q("futuresAiPledgeCard"))->y());
    // Moving the content takes effect in the layout first, so it settles before the picture is
    // taken.
    page().settle();
    page().screenshot(shot(q("futures_body_cards_positions")));
    // The PnL at 14, and the Margin Ratio title opens its explanation.
    EXPECT_EQ(page().item(q("positionPnl_0"))->property("valueSize").toReal(), 14);
    EXPECT_TRUE(page().item(q("positionMarginRate_0"))->property("titleTappable").toBool());

    // New figures reach the same card items; nothing is rebuilt.
    QQuickItem* column = page().item(q("giftCardColumn_0"));
    grant = 20;
    body()->onRefresh();
    ASSERT_TRUE(page().waitFor([&] { return page().text(q("giftCardAvailable")) == q("20.00"); }));
    // The pointer was taken before the refresh. Being the same item shows that the new figure
    // reached the existing card.
    EXPECT_EQ(page().item(q("giftCardColumn_0")), column);

    // Nothing pledged: the gift card alone, 16 below the order row; no bonus at all: no card.
    pledged = false;
    body()->onRefresh();
    ASSERT_TRUE(page().waitFor([&] { return !page().shown(q("futuresAiPledgeCard")); }));
    // Hiding the pledge card and moving the gift card up need not happen in the same pass, so the
    // distance is waited for and not read once.
    EXPECT_TRUE(page().waitFor([&] { return qAbs(gapAbove("futuresGiftCard", "orderFormSlot") - 16) < 0.5; }));
    grant = 0;
    body()->onRefresh();
    ASSERT_TRUE(page().waitFor([&] { return !page().shown(q("futuresGiftCard")); }));
}

// The chart reports tapped prices to the body, which writes them to the order form through the
// notifier's priceInputFillValue. The test calls that handler directly, once for each order type.
TEST_P(FuturesBodyScreens, TheMiniChartFollowsTheSwitchAndFillsOnlyALimitPrice)
{
    ASSERT_TRUE(loadBody());
    ASSERT_TRUE(page().waitFor([&] { return n().state().symbolM.symbol == q("btc_usdt"); }));
    EXPECT_FALSE(page().shown(q("futuresMiniKline")));
    ASSERT_TRUE(page().tapShown(q("futuresHeadChart")));
    ASSERT_TRUE(page().waitFor([&] { return page().shown(q("futuresMiniKline")) != nullptr; }));
    // Compared as an optional, so a chart that was shown without being given a contract fails here
    // too.
    EXPECT_EQ(body()->miniKline()->symbol(), std::optional<QString>(q("btc_usdt")));
    EXPECT_EQ(body()->miniKline()->marketType(), std::optional<QString>(body()->marketWire()));

    // The contract's decimals reach the chart's price axis once the contracts are in.
    ASSERT_TRUE(page().waitFor([&] { return !n().state().allSymbolList.isEmpty(); }));
    n().updateOrderType(FuturesOrderType::MARKET);
    // The present fill value is kept because the rule under test is that nothing changes, whatever
    // the value was.
    const QString before = n().state().priceInputFillValue;
    body()->onChartPriceTap(q("61234.5"));
    EXPECT_EQ(n().state().priceInputFillValue, before) << "a market order takes no price";
    n().updateOrderType(FuturesOrderType::LIMIT);
    body()->onChartPriceTap(q("61234.5"));
    // The tap gives 61234.5 and the contract has two decimals, so the text is padded to 61234.50.
    // This needs the contract list, which is why the test waits for it above.
    EXPECT_EQ(n().state().priceInputFillValue, q("61234.50")) << "at the contract's two decimals";
    page().settle();
    page().screenshot(shot(q("futures_body_mini_kline")));

    // The settings' switch hides it at once.
    TradeMiniKlineController::find()->setFuturesShowKChartOnTradePage(false);
    // Read without waiting: the card must be gone as soon as the setter returns.
    EXPECT_FALSE(page().shown(q("futuresMiniKline")));
    // The controller is shared, so the switch goes back on for whatever runs next.
    TradeMiniKlineController::find()->setFuturesShowKChartOnTradePage(true);
}

TEST_P(FuturesBodyScreens, TheAdlBarsLightByLevel)
{
    struct Case
    {
        int level;
        // How many bars, counted from the first, take the level's colour; the rest keep the unlit
        // fill.
        int lit;
        QColor colour;
    };
    const AppColors& c = AppThemeData::colorsFor(GetParam() == PageTheme::Dark ? Brightness::dark : Brightness::light);
    // Level 3 lights bars 0, 1 and 2 in orange and leaves 3 and 4 unlit. Level 6 lies beyond the
    // five bars and lights none, just like 0, instead of being held at 5.
    for (const Case& k : {Case{0, 0, c.switchFill()}, Case{2, 2, c.cyan3()}, Case{3, 3, c.orange3()},
                          Case{5, 5, c.red3()}, Case{6, 0, c.switchFill()}}) {
        ASSERT_TRUE(page().load(q("qrc:/App/features/trade/futures/pages/home/FuturesPositionStatusView.qml"),
                                {{q("level"), k.level}}));
        for (int i = 0; i < 5; ++i) {
            const QColor bar = page().item(q("futuresPositionStatusView_bar%1").arg(i))->property("color").value<QColor>();
            EXPECT_EQ(bar, i < k.lit ? k.colour : c.switchFill()) << "level " << k.level << " bar " << i;
        }
        if (k.level == 3)
            page().screenshot(shot(q("futures_adl_bars")));
    }
    // The level's colour is asked of the view by its name, for any level.
    QVariant four;
    // A function written in QML takes and returns QVariant when called from C++, so both the
    // argument and the result are passed as QVariant.
    ASSERT_TRUE(QMetaObject::invokeMethod(page().item(q("futuresPositionStatusView")), "getRavuBgColor",
                                          Q_RETURN_ARG(QVariant, four), Q_ARG(QVariant, 4)));
    // Level 4 is not among the cases above; it shares the red of level 5.
    EXPECT_EQ(four.value<QColor>(), c.red3());

    // A tap asks for the explanation, which the positions page shows with one button.
    QSignalSpy tapped(page().item(q("futuresPositionStatusView")), SIGNAL(tapped()));
    // The spy is already connected at this point, so the signal of this tap cannot be missed.
    ASSERT_TRUE(page().tapShown(q("futuresPositionStatusView_tap")));
    EXPECT_TRUE(page().waitFor([&] { return tapped.count() == 1; }));
    struct Shown : OkDialogPresenter
    {
        // Holds the options of each dialog asked for, in order, so a test can read the title, text
        // and buttons without any dialog being drawn.
        std::vector<OkDialogOptions> dialogs;
        // The presenter is registered as a plain pointer to this local object. The destructor
        // takes it out again, even when an assert leaves the test early, so no later dialog
        // reaches a dead object.
        Shown() { setOkDialogPresenter(this); }
        ~Shown() override { setOkDialogPresenter(nullptr); }
        QCoro::Task<> present(const QObject*, OkDialogOptions o) override
        {
            // Records the request and finishes at once, so the code awaiting the dialog goes on
            // without anybody pressing a button.
            dialogs.push_back(std::move(o));
            co_return;
        }
    } shown;
    // The state object works without its page, which is enough to ask it for dialogs.
    FuturesPositionPageWidgetState positions;
    positions.showAdlTips();
    ASSERT_TRUE(page().waitFor([&] { return !shown.dialogs.empty(); }));
    EXPECT_EQ(shown.dialogs.back().title, q("ADL"));
    EXPECT_TRUE(shown.dialogs.back().content.startsWith(q("This indicator shows")));
    EXPECT_FALSE(shown.dialogs.back().twoButtons);

    // The Margin Ratio title explains the ratio the same way.
    shown.dialogs.clear();
    // The list was emptied just before, so the wait below is met by this dialog and not by the
    // previous one.
    positions.showMarginRateTips();
    ASSERT_TRUE(page().waitFor([&] { return !shown.dialogs.empty(); }));
    EXPECT_EQ(shown.dialogs.back().title, q("Margin Ratio"));
    EXPECT_TRUE(shown.dialogs.back().content.startsWith(q("Margin Ratio = Maintenance Margin")));
    EXPECT_EQ(shown.dialogs.back().okText, q("OK"));
    EXPECT_FALSE(shown.dialogs.back().twoButtons);

    // "Close All Positions" asks first, its question centred.
    shown.dialogs.clear();
    // Only the question is checked here: the recorder presses neither of its two buttons.
    positions.closeAll();
    ASSERT_TRUE(page().waitFor([&] { return !shown.dialogs.empty(); }));
    EXPECT_EQ(shown.dialogs.back().title, q("Close All Positions"));
    EXPECT_EQ(shown.dialogs.back().contentTextAlign, Qt::AlignHCenter);
    EXPECT_EQ(shown.dialogs.back().okText, q("Confirm"));
    EXPECT_TRUE(shown.dialogs.back().twoButtons);
}

} // namespace

namespace {
// Covers the position's TP/SL dialog without and with triggers already set, then the order's
// dialog, and last the ways the body opens that dialog. The contracts, tickers and marks are
// stored by hand because no futures page is loaded to fetch them.
TEST_P(FuturesBodyScreens, TheTpSlDialogsAndTheForm)
{
    holdPositions();
    n().updateAllSymbolList(await(FuturesRepository(KlineMarketType::uType).allSymbolList()));
    n().updateSymbol(n().state().allSymbolList.first());
    n().updateAllPositionList(await(FuturesRepository(KlineMarketType::uType).allPositionList()).value());
    n().updateAllCoinTickerList(await(FuturesRepository(KlineMarketType::uType).allCoinTicker()));
    n().updateAllMarkPriceList(await(FuturesRepository(KlineMarketType::uType).allMarkPrice()));
    // A copy, so the triggers added to it further down reach the dialog through its map and leave
    // the notifier's position alone.
    FuturesPositionModel p = n().state().allPositionList.first();
    const QString entry = p.entryPrice;
    ASSERT_TRUE(page().load(q("qrc:/App/features/trade/futures/widgets/dialogs/FuturesStopPLSettingsPositionDialog.qml"),
                            {{q("position"), p.toMap().toVariantMap()}, {q("marketType"), 2}, {q("width"), 375}}));
    page().settle();
    page().screenshot(shot(q("futures_tpsl_position_all")));
    // A price takes digits and one point only, and no more decimals than the contract's price.
    page().typeText(q("stopPLInput_0Input"), q("1a2.3.45"));
    EXPECT_EQ(page().text(q("stopPLInput_0Input")), q("12.34")) << "the contract's price has 2 decimals";
    // Five backspaces clear the five characters of "12.34", so the field is empty again for the
    // steps that follow.
    page().typeText(q("stopPLInput_0Input"), QString(5, QLatin1Char('\b')));
    EXPECT_EQ(page().text(q("stopPLInput_0Input")), QString());
    // The information icon explains the two kinds, without "Don't Show Again".
    ASSERT_TRUE(page().tapShown(q("stopPLModeInfo")));
    // The top route is optional and may be empty, so it is tested before its page is read.
    ASSERT_TRUE(page().waitFor([] {
        const auto top = Router::instance().top();
        return top && top->page.component.toString().endsWith(q("FuturesTpSlModeWidget.qml"));
    }));
    EXPECT_FALSE(Router::instance().top()->page.properties.value(q("offerDontShowAgain")).toBool());
    Router::instance().back();
    page().tap(q("futuresTab_1"));
    ASSERT_TRUE(page().waitFor([&] { return page().exists(q("stopPLMax")); }));
    page().screenshot(shot(q("futures_tpsl_position_partial")));
    // The body stops 200 short of the screen's height and scrolls: its last line comes into view.
    QQuickItem* body = page().item(q("stopPLBodyScroll"));
    // On a screen 812 high the body gets 612.
    EXPECT_EQ(body->height(), 812 - 200);
    const qreal contentHeight = body->property("contentHeight").toReal();
    // If everything fitted, the scrolling below would move nothing and its check would pass
    // without meaning.
    ASSERT_GT(contentHeight, body->height());
    // The furthest a list can scroll is its content less its own height: a content of 700 in a
    // body of 612 ends at 88.
    body->setProperty("contentY", contentHeight - body->height());
    page().settle();
    QQuickItem* max = page().item(q("stopPLMax"));
    // The item's bottom edge is mapped into the body, so a value above the body's height would
    // mean the line is cut off.
    EXPECT_LE(max->mapToItem(body, QPointF(0, max->height())).y(), body->height()) << "Max Order Qty wholly shown";
    page().screenshot(shot(q("futures_tpsl_position_partial_end")));
    // On a shorter screen the tabs stay pinned over the body once the price summary has scrolled away.
    QQuickItem* sticky = page().item(q("stopPLStickyHeader"));
    EXPECT_FALSE(sticky->isVisible()) << "the inline tabs are in view";
    // The shorter screen leaves the body less room, so there is enough content below the tabs to
    // scroll them out at the top.
    ScreenUtil::instance().configure(375, 560);
    body->setProperty("contentY", 0);
    page().settle();
    // With the content back at 0, the tabs' place in the body equals their place in the content.
    // One pixel more scrolls them just past the top edge.
    const qreal pastTabs = page().item(q("stopPLTabs"))->mapToItem(body, QPointF()).y() + 1;
    // The target must lie before the end of the scroll range; otherwise the tabs could never leave
    // the view at this size.
    ASSERT_LT(pastTabs, body->property("contentHeight").toReal() - body->height()) << "the body scrolls past its tabs";
    body->setProperty("contentY", pastTabs);
    page().settle();
    EXPECT_TRUE(sticky->isVisible());
    EXPECT_NEAR(sticky->mapToItem(body, QPointF(0, 0)).y(), 0, 0.5) << "pinned at the body's top";
    page().screenshot(shot(q("futures_tpsl_position_pinned_tabs")));
    // The screen size is shared, so it goes back before the next dialog is loaded and
    // photographed.
    ScreenUtil::instance().resetForTest();
    page().settle();

    p.profitId = q("88");
    p.triggerPriceType = q("MARK_PRICE");
    // Triggers on either side of the entry, as fits a long: an entry of 60000 would give 63000 for
    // the profit and 57000 for the loss.
    p.triggerProfitPrice = StringDecimal::decimal(entry).toDouble() * 1.05;
    p.triggerStopPrice = StringDecimal::decimal(entry).toDouble() * 0.95;
    ASSERT_TRUE(page().load(q("qrc:/App/features/trade/futures/widgets/dialogs/FuturesStopPLSettingsPositionDialog.qml"),
                            {{q("position"), p.toMap().toVariantMap()}, {q("marketType"), 2}, {q("width"), 375}}));
    EXPECT_TRUE(page().item(q("stopPLEditAll"))->isVisible());
    page().screenshot(shot(q("futures_tpsl_position_existing")));

    // apply() changes the fields named here and leaves the others, so the contract chosen at the
    // start stays the current one.
    n().apply({.orderType = FuturesOrderType::LIMIT, .priceInputValue = entry});
    ASSERT_TRUE(page().load(q("qrc:/App/features/trade/futures/widgets/dialogs/FuturesStopPLSettingsOrderDialog.qml"),
                            {{q("marketType"), 2}, {q("width"), 375}}));
    page().settle();
    EXPECT_EQ(page().text(q("orderStopPLPriceTitle_0")), q("Mark Price"));
    EXPECT_EQ(page().text(q("orderStopPLPriceTitle_1")), q("Latest Price"));
    EXPECT_EQ(page().text(q("orderStopPLPriceValue_1")), q("--")) << "no ticker for the contract yet";
    // The tickers were stored as a map earlier, but the header reads the current contract's
    // ticker, which is set separately here. That is why it read "--" until now.
    n().updateTicker(n().state().allCoinTickersMap.value(n().state().symbolM.symbol));
    EXPECT_TRUE(page().waitFor([&] { return page().text(q("orderStopPLPriceValue_1")).endsWith(q(" USDT")); }))
        << "the header follows the ticker";
    EXPECT_EQ(page().text(q("orderStopPLSide")), q("Open Long"));
    EXPECT_EQ(page().text(q("orderStopPLSymbol")).count(q("Perp")), 1) << "the kind once";
    page().tap(q("orderStopPLSide_1"));
    EXPECT_EQ(page().text(q("orderStopPLSide")), q("Open Short")) << "the header follows the side tab";
    // A short's take profit is a fall and its stop loss a rise.
    EXPECT_TRUE(page().waitFor([&] { return page().item(q("stopPLProfitPercent"))->property("label").toString() == q("Fall"); }));
    EXPECT_EQ(page().item(q("stopPLLossPercent"))->property("label").toString(), q("Rise"));
    page().screenshot(shot(q("futures_tpsl_order")));

    // The body's advanced TP/SL: a limit order's price first, then a quantity, then the sheet, which
    // stays under a tap beside it.
    HomeFuturesPageListState senior;
    // Gives the newest warning that was asked for, or an empty text if there was none, so the
    // comparison fails plainly instead of reading from an empty list.
    auto lastWarning = [] {
        const QStringList warned = snack_test::asked(SnackBarKind::warn);
        return warned.isEmpty() ? QString() : warned.last();
    };
    // An empty string is given on purpose, as a field left out would keep its former value. The
    // slider goes to 0 too, so that no quantity is left from it.
    n().apply({.orderType = FuturesOrderType::LIMIT, .priceInputValue = QString(), .countInputValue = QString(),
               .sliderValue = 0});
    senior.onTapSenior();
    EXPECT_EQ(lastWarning(), q("Enter Price"));
    n().apply({.priceInputValue = entry});
    // The price is now present, so the same tap gets as far as the quantity check; the order of
    // the two warnings is part of what is tested.
    senior.onTapSenior();
    EXPECT_EQ(lastWarning(), q("Enter Quantity"));
    // Neither refused tap may have opened the sheet. The route is copied, and it may be empty when
    // nothing is open.
    const std::optional<RouteInfo> before = Router::instance().top();
    EXPECT_FALSE(before && before->page.component.toString().endsWith(q("FuturesStopPLSettingsOrderDialog.qml")));
    n().apply({.countInputValue = q("2")});
    senior.onTapSenior();
    ASSERT_TRUE(page().waitFor([] {
        const std::optional<RouteInfo> top = Router::instance().top();
        return top && top->page.component.toString().endsWith(q("FuturesStopPLSettingsOrderDialog.qml"));
    }));
    EXPECT_EQ(Router::instance().top()->page.properties.value(q("marketType")).toInt(), int(KlineMarketType::uType));
    // The router refuses to dismiss this sheet, so a tap beside it loses nothing the user has
    // typed.
    EXPECT_FALSE(Router::instance().dismiss(qint64(Router::instance().top()->key)));

    // The order form's margin-mode sheet takes the place of a sheet still open.
    const auto depth = Router::instance().stack().size();
    showSwitchMarginModeSheet(KlineMarketType::uType, LongShortDirection::LONG);
    ASSERT_TRUE(page().waitFor([] {
        const std::optional<RouteInfo> top = Router::instance().top();
        return top && top->page.component.toString().endsWith(q("SwitchMarginModeSheet.qml"));
    }));
    // The depth was taken with the TP/SL sheet on top. The same depth with another sheet on top
    // means that one replaced the other.
    EXPECT_EQ(Router::instance().stack().size(), depth);
}
} // namespace

namespace {
// The unnamed namespace blocks of one source file are a single namespace, so the fixture declared
// further up is visible here. The macro runs its tests once for each page theme, which they read
// through GetParam().
INSTANTIATE_PAGE_THEMES(FuturesBodyScreens);
} // namespace

#include "features/trade/common/trade_screens_fixture_test.h"
#include "features/trade/futures/apis/futures_data_center.h"
#include "features/trade/futures/apis/futures_repository.h"
#include "features/trade/futures/extensions/decimal_ext.h"
#include "features/trade/futures/notifier/futures_providers.h"
#include "features/trade/futures/notifier/open_future_notifier.h"
#include "features/trade/futures/pages/home/futures_position_page_state.h"
#include "platform/router/router.h"
#include "sandbox/src/futures/sandbox_futures.h"

#include <QQuickItem>
#include <gtest/gtest.h>

namespace {
QString q(const char* t) { return QString::fromUtf8(t); }
using Engine = SandboxFuturesEngine;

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
        resetOpenFutureForTest();
        resetFuturesProvidersForTest();
        resetFuturesStateForTest();
        TradeScreensTest::TearDown();
    }
    static FuturesSateNotifier& n() { return futuresStateProvider(KlineMarketType::uType); }
    // A signed-in account holding an isolated long and a cross short of btc_usdt.
    void holdPositions()
    {
        signIn();
        auto& e = sandboxFuturesEngine();
        e.setWallet(Engine::Account::Ordinary, q("usdt"), Decimal(10000));
        sandbox().tick();
        e.syncFromSimulator(sandbox().simulator());
        const Decimal mark = e.markPrice(q("btc_usdt"));
        ASSERT_TRUE(e.open(Engine::Account::Ordinary, q("btc_usdt"), Engine::Side::Long, Decimal(20), mark, true));
        ASSERT_TRUE(e.open(Engine::Account::Ordinary, q("btc_usdt"), Engine::Side::Short, Decimal(5), mark, false));
    }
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

TEST_P(FuturesBodyScreens, TheBodyShowsPositionCardsAndTheOrdersTab)
{
    holdPositions();
    ASSERT_TRUE(page().load(q("qrc:/App/features/trade/futures/pages/home/HomeFuturesPageList.qml"),
                            {{q("width"), 375}, {q("height"), 1400}}));
    ASSERT_TRUE(page().waitFor([&] {
        return n().state().allPositionList.size() == 2 && page().exists(q("positionCard_1")) && !n().state().allSymbolList.isEmpty()
               && n().state().allMarkPriceMap.contains(q("btc_usdt"));
    }, 8000));
    page().settle();
    auto* positions = qobject_cast<FuturesPositionPageWidgetState*>(
        page().find<QObject>(q("futuresPositionPage"))->property("pageState").value<QObject*>());
    ASSERT_TRUE(positions && positions->count() == 2);
    EXPECT_NE(positions->cardList().front().mark, q("0")) << n().state().symbolM.symbol.toStdString() << " / "
                                                           << n().state().allSymbolList.size();
    EXPECT_TRUE(page().item(q("orderFormSlot"))->height() > 300) << "the order form's place is kept";
    EXPECT_TRUE(page().exists(q("positionButton_close_0")));
    page().screenshot(shot(q("futures_body_positions")));

    // Two limit closes far from the mark rest in the book; the pushes bring them into the list.
    const Decimal mark = sandboxFuturesEngine().markPrice(q("btc_usdt"));
    FuturesRepository::CreateOrderOptions high, low;
    high.price = (mark * Decimal(2)).setScale(1, Decimal::Rounding::Down).toPlainString();
    low.price = (mark * Decimal::fromString(QStringLiteral("0.5"))).setScale(1, Decimal::Rounding::Down).toPlainString();
    ASSERT_TRUE(await(FuturesRepository(KlineMarketType::uType).createOrder(q("SELL"), q("LIMIT"), q("5"), q("LONG"), q("btc_usdt"), q("GTC"), high)));
    ASSERT_TRUE(await(FuturesRepository(KlineMarketType::uType).createOrder(q("BUY"), q("LIMIT"), q("2"), q("SHORT"), q("btc_usdt"), q("GTC"), low)));
    n().updateAllLimitMarketEntrustList(await(FuturesRepository(KlineMarketType::uType).entrustList()));
    page().tap(q("futuresTab_1"));
    ASSERT_TRUE(page().waitFor([&] { return page().exists(q("orderCell_1")); }, 8000));
    page().screenshot(shot(q("futures_body_orders")));
}

TEST_P(FuturesBodyScreens, TheCloseAndMarginSheets)
{
    holdPositions();
    n().updateAllSymbolList(await(FuturesRepository(KlineMarketType::uType).allSymbolList()));
    n().updateSymbol(FuturesDataCenter::getSymbolModel(KlineMarketType::uType, q("btc_usdt")));
    n().updateAllPositionList(await(FuturesRepository(KlineMarketType::uType).allPositionList()));
    n().updateAllCoinTickerList(await(FuturesRepository(KlineMarketType::uType).allCoinTicker()));
    n().updateAllMarkPriceList(await(FuturesRepository(KlineMarketType::uType).allMarkPrice()));
    n().updateAllLeverList(await(FuturesRepository(KlineMarketType::uType).allSymbolLeverList()));
    n().updateBalanceModelList(await(FuturesRepository(KlineMarketType::uType).allBanlanceList()));
    ASSERT_EQ(n().state().allPositionList.size(), 2);
    const QVariantMap isolated = n().state().allPositionList.first().toMap().toVariantMap();
    ASSERT_TRUE(page().load(q("qrc:/App/features/trade/futures/widgets/dialogs/FuturesClosePopWidget.qml"),
                            {{q("position"), isolated}, {q("marketType"), 2}, {q("width"), 375}}));
    ASSERT_TRUE(page().waitFor([&] { return !page().text(q("closeSheetQuantityInput")).isEmpty(); }, 8000));
    EXPECT_EQ(page().text(q("closeSheetTitle")), q("BTCUSDTPerp"));
    page().screenshot(shot(q("futures_close_sheet")));

    ASSERT_TRUE(page().load(q("qrc:/App/features/trade/futures/widgets/dialogs/FuturesAdjustMarginDialog.qml"),
                            {{q("position"), isolated}, {q("marketType"), 2}, {q("width"), 375}}));
    ASSERT_TRUE(page().waitFor([&] { return !page().text(q("marginMax")).startsWith(q("0.00")); }));
    page().screenshot(shot(q("futures_margin_sheet")));
    page().tap(q("marginTab_1"));
    ASSERT_TRUE(page().waitFor([&] { return page().text(q("marginAmountInput")).isEmpty(); }));
    page().screenshot(shot(q("futures_margin_sheet_reduce")));
}

TEST_P(FuturesBodyScreens, SignedOutTheListsAreEmpty)
{
    ASSERT_TRUE(page().load(q("qrc:/App/features/trade/futures/pages/home/FuturesPositionPageWidget.qml"), {{q("width"), 375}}));
    EXPECT_TRUE(page().item(q("positionsSignedOut"))->isVisible());
    page().screenshot(shot(q("futures_positions_signed_out")));
    signIn();
    ASSERT_TRUE(page().load(q("qrc:/App/features/trade/futures/pages/home/FuturesCurrentDelegationPageWidget.qml"), {{q("width"), 375}}));
    EXPECT_TRUE(page().item(q("ordersEmpty"))->isVisible());
    page().screenshot(shot(q("futures_orders_empty")));
}

} // namespace

namespace {
TEST_P(FuturesBodyScreens, TheTpSlDialogsAndTheForm)
{
    holdPositions();
    n().updateAllSymbolList(await(FuturesRepository(KlineMarketType::uType).allSymbolList()));
    n().updateSymbol(n().state().allSymbolList.first());
    n().updateAllPositionList(await(FuturesRepository(KlineMarketType::uType).allPositionList()));
    n().updateAllCoinTickerList(await(FuturesRepository(KlineMarketType::uType).allCoinTicker()));
    n().updateAllMarkPriceList(await(FuturesRepository(KlineMarketType::uType).allMarkPrice()));
    FuturesPositionModel p = n().state().allPositionList.first();
    const QString entry = p.entryPrice;
    ASSERT_TRUE(page().load(q("qrc:/App/features/trade/futures/widgets/dialogs/FuturesStopPLSettingsPositionDialog.qml"),
                            {{q("position"), p.toMap().toVariantMap()}, {q("marketType"), 2}, {q("width"), 375}}));
    page().settle();
    page().screenshot(shot(q("futures_tpsl_position_all")));
    // The information icon explains the two kinds, without "Don't Show Again".
    ASSERT_TRUE(page().tapShown(q("stopPLModeInfo")));
    ASSERT_TRUE(page().waitFor([] {
        const auto top = Router::instance().top();
        return top && top->page.component.toString().endsWith(q("FuturesTpSlModeWidget.qml"));
    }));
    EXPECT_FALSE(Router::instance().top()->page.properties.value(q("offerDontShowAgain")).toBool());
    Router::instance().back();
    page().tap(q("futuresTab_1"));
    ASSERT_TRUE(page().waitFor([&] { return page().exists(q("stopPLMax")); }));
    page().screenshot(shot(q("futures_tpsl_position_partial")));

    p.profitId = q("88");
    p.triggerPriceType = q("MARK_PRICE");
    p.triggerProfitPrice = StringDecimal::decimal(entry).toDouble() * 1.05;
    p.triggerStopPrice = StringDecimal::decimal(entry).toDouble() * 0.95;
    ASSERT_TRUE(page().load(q("qrc:/App/features/trade/futures/widgets/dialogs/FuturesStopPLSettingsPositionDialog.qml"),
                            {{q("position"), p.toMap().toVariantMap()}, {q("marketType"), 2}, {q("width"), 375}}));
    EXPECT_TRUE(page().item(q("stopPLEditAll"))->isVisible());
    page().screenshot(shot(q("futures_tpsl_position_existing")));

    n().apply({.orderType = FuturesOrderType::LIMIT, .priceInputValue = entry});
    ASSERT_TRUE(page().load(q("qrc:/App/features/trade/futures/widgets/dialogs/FuturesStopPLSettingsOrderDialog.qml"),
                            {{q("marketType"), 2}, {q("width"), 375}}));
    page().settle();
    page().screenshot(shot(q("futures_tpsl_order")));
}
} // namespace

namespace {
INSTANTIATE_TEST_SUITE_P(Themes, FuturesBodyScreens, ::testing::Values(PageTheme::Light, PageTheme::Dark),
                         [](const ::testing::TestParamInfo<PageTheme>& info) { return pageThemeName(info.param).toStdString(); });
} // namespace

#include "common/market/decimal_ext.h"
#include "features/trade/common/web_socket/trade_socket_fixture_test.h"
#include "features/trade/futures/apis/futures_data_center.h"
#include "features/trade/futures/apis/futures_repository.h"
#include "features/trade/futures/notifier/futures_providers.h"
#include "features/trade/futures/notifier/open_future_notifier.h"
#include "features/trade/futures/pages/home/futures_body_fixture_test.h"
#include "features/trade/futures/pages/home/futures_page_list_state.h"
#include "features/trade/futures/pages/home/futures_position_page_state.h"
#include "features/trade/futures/widgets/dialogs/futures_adjust_margin_state.h"
#include "features/trade/futures/widgets/dialogs/futures_close_pop_state.h"
#include "features/trade/futures/widgets/dialogs/futures_stop_pl_position_dialog_state.h"
#include "features/trade/futures/widgets/futures_order_confirm_answer_test.h"
#include "features/trade/futures/widgets/futures_order_form_state.h"
#include "features/trade/futures/widgets/futures_unit_sheet.h"
#include "sandbox/src/futures/sandbox_futures.h"
#include "sandbox/src/futures/sandbox_futures_orders.h"

#include <QJsonObject>
#include <gtest/gtest.h>
#include "tests/support/test_text.h"

namespace {
using test_text::q;
using Engine = SandboxFuturesEngine;

// The trade body against the sandbox: fills, a resting close, margin, TP/SL and liquidation, each
// seen through the private pushes merged into the state.
class FuturesTradingFlowTest : public FuturesBodyFixture<TradeSocketTest>
{
protected:
    // Moves the mark and last prices of btc_usdt and pushes the mark, then lets both books react.
    void markTo(const Decimal& price)
    {
        engine().setMarkPrice(q("btc_usdt"), price);
        setSandboxFuturesPrice(q("btc_usdt"), price);
        matchSandboxFuturesOrders(sandbox());
        sandbox().push(SandboxSocketKind::FuturesPublic, q("mark_price@btc_usdt"),
                       nlohmann::ordered_json{{"s", "btc_usdt"}, {"p", price.toString().toStdString()}, {"t", sandbox().nowMs()}});
        stepSandboxFuturesTrading(sandbox());
    }
    static Decimal pnl(const FuturesPositionPageWidgetState& page)
    {
        return page.count() ? StringDecimal::decimal(QString(page.cardList().front().pnl).remove(QLatin1Char(',')).remove(QLatin1Char('+')))
                            : Decimal(999999);
    }
    static std::string describe(const FuturesPositionPageWidgetState& page)
    {
        if (!page.count())
            return "no card";
        const auto& c = page.cardList().front();
        return (c.pnl + QLatin1Char(' ') + c.entry + QLatin1Char(' ') + c.mark + QLatin1Char(' ') + c.size).toStdString();
    }
    const FuturesPositionModel* held(const char* side = "LONG")
    {
        for (const auto& p : n().state().allPositionList) {
            if (p.symbol == q("btc_usdt") && p.positionSide == q(side) && StringDecimal::decimal(p.positionSize).isPositive())
                return &p;
        }
        return nullptr;
    }
};

TEST_F(FuturesTradingFlowTest, FillsCloseMarginTakeProfitAndLiquidation)
{
    signIn();
    engine().setWallet(Engine::Account::Ordinary, q("usdt"), Decimal(100000));
    engine().setIsolatedMode(q("btc_usdt"), true); // its margin can be adjusted
    priceTypeProvider().set(CoinSelectedPrice::MARK);
    HomeFuturesPageListState body;
    ASSERT_NO_FATAL_FAILURE(startBody(body));
    FuturesPositionPageWidgetState page;
    markTo(Decimal(60000));

    // A market fill opens a position whose profit follows the mark price (100 contracts of 0.001).
    ASSERT_TRUE(await(FuturesRepository(KlineMarketType::uType).createOrder(q("BUY"), q("MARKET"), q("100"), q("LONG"),
                                                                            q("btc_usdt"), q("IOC"))));
    ASSERT_TRUE(waitFor([&] { return held() && page.count() == 1; }, 8000));
    // Prices below are taken from the fill, which a late price answer of the loads may have moved.
    const Decimal e = StringDecimal::decimal(held()->entryPrice);
    markTo(e + Decimal(500));
    ASSERT_TRUE(waitFor([&] { return pnl(page) == Decimal(50); })) << describe(page);
    markTo(e - Decimal(200));
    ASSERT_TRUE(waitFor([&] { return pnl(page) == Decimal(-20); })) << describe(page);

    // A partial limit close rests, then fills when the mark reaches it.
    FuturesClosePopWidgetState close;
    close.setup(KlineMarketType::uType, *held(), false);
    close.start();
    close.sliderMoved(40);
    close.editPrice((e + Decimal(1000)).toPlainString());
    ASSERT_TRUE(await(close.createCloseOrder()));
    ASSERT_TRUE(waitFor([&] { return n().state().allLimitMarketEntrustList.size() == 1; }));
    EXPECT_EQ(held()->positionSize, q("100")) << "resting";
    markTo(e + Decimal(1000));
    ASSERT_TRUE(waitFor([&] { return n().state().allLimitMarketEntrustList.isEmpty() && held()->positionSize == q("60"); }));

    // Margin is added, then a part of what may leave is removed.
    const Decimal before = StringDecimal::decimal(held()->isolatedMargin);
    FuturesAdjustMarginDialogState margin;
    margin.setup(KlineMarketType::uType, *held());
    await(margin.loadBalance());
    margin.editAmount(q("25"));
    ASSERT_TRUE(await(margin.fetchModifyMargin()));
    ASSERT_TRUE(waitFor([&] { return StringDecimal::decimal(held()->isolatedMargin) == before + Decimal(25); }));
    FuturesAdjustMarginDialogState reduce;
    reduce.setup(KlineMarketType::uType, *held());
    reduce.selectTab(1);
    reduce.sliderMoved(10);
    ASSERT_TRUE(StringDecimal::decimal(reduce.amount()).isPositive());
    const Decimal removed = StringDecimal::decimal(reduce.amount());
    ASSERT_TRUE(await(reduce.fetchModifyMargin()));
    ASSERT_TRUE(waitFor([&] { return StringDecimal::decimal(held()->isolatedMargin) == before + Decimal(25) - removed; }));

    // A take-profit on the whole position fires at the mark and closes the rest.
    auto& slot = stopPLProvider(KlineMarketType::uType, FuturesStopPLSettingsTabType::all);
    slot.set(FuturesStopPLState{}.copyWith({.priceType = CoinSelectedPrice::MARK, .pTriggerPrice = (e + Decimal(2000)).toPlainString()}));
    FuturesStopPLSettingsPositionDialogState tpsl;
    tpsl.setup(KlineMarketType::uType, *held());
    ASSERT_TRUE(await(tpsl.fetchCreate()));
    ASSERT_TRUE(waitFor([&] { return n().state().allStopPLEntrustList.size() == 1 && !held()->profitId.isEmpty(); }));
    markTo(e + Decimal(2000));
    ASSERT_TRUE(waitFor([&] { return !held() && n().state().allStopPLEntrustList.isEmpty() && page.count() == 0; }));

    // A mark past the shown liquidation price liquidates.
    ASSERT_TRUE(await(FuturesRepository(KlineMarketType::uType).createOrder(q("SELL"), q("MARKET"), q("50"), q("SHORT"),
                                                                            q("btc_usdt"), q("IOC"))));
    ASSERT_TRUE(waitFor([&] { return held("SHORT") && page.count() == 1; }));
    const QString liq = page.cardList().front().liq;
    const Decimal liqPrice = StringDecimal::decimal(QString(liq).remove(QLatin1Char(',')));
    ASSERT_TRUE(liqPrice > e + Decimal(2000)) << liq.toStdString();
    markTo(liqPrice - Decimal(50));
    EXPECT_TRUE(held("SHORT")) << "short of the liquidation price it stands";
    markTo(liqPrice + Decimal(10));
    ASSERT_TRUE(waitFor([&] { return !held("SHORT") && page.count() == 0; }));
}

// A market long placed from the order form with TP/SL on entry: the position holds that TP/SL (its
// card shows it, the TP/SL list has it, and it fires), and the form starts the next order without it.
TEST_F(FuturesTradingFlowTest, TpSlSetOnEntryHoldsOnThePositionAndLeavesTheForm)
{
    signIn();
    engine().setWallet(Engine::Account::Ordinary, q("usdt"), Decimal(100000));
    priceTypeProvider().set(CoinSelectedPrice::MARK);
    HomeFuturesPageListState body;
    ASSERT_NO_FATAL_FAILURE(startBody(body));
    ASSERT_TRUE(waitFor([&] { return !n().state().tickerM.c.isEmpty(); }));
    KlineMarketTypeOpenFuture::setIsOpenFuture(KlineMarketType::uType, true);
    await(chooseFuturesUnit(KlineMarketType::uType, UnitType::amount));
    FuturesOrderConfirmAnswer sheets;
    FuturesTradeFormStackWidgetState::setHooks({.refresh = [](KlineMarketType) {}});
    FuturesPositionPageWidgetState page;
    FuturesTradeFormStackWidgetState form;
    // Whole thousands either side of the last price, as a user types them (70,000 / 60,000 near 65,000).
    const Decimal last = StringDecimal::decimal(n().state().tickerM.c);
    const Decimal tp = last.divide(Decimal(1000), 0, Decimal::Rounding::Down) * Decimal(1000) + Decimal(5000);
    const Decimal sl = tp - Decimal(10000);
    form.selectOrderType(int(FuturesOrderType::MARKET));
    form.editCount(q("0.1"));
    form.setTpSlOn(true);
    form.editTp(tp.toPlainString());
    form.editSl(sl.toPlainString());
    await(form.onTapAddOrder(true));
    EXPECT_EQ(sheets.shown(), 1);

    const auto sent = sandbox().requests(q("/v1/future-u/trade/order/create"));
    ASSERT_EQ(sent.size(), 1);
    const QString request = QString::fromUtf8(sent.front().body);
    EXPECT_TRUE(request.contains(tp.toPlainString()) && request.contains(sl.toPlainString())) << request.toStdString();
    ASSERT_TRUE(waitFor([&] {
        return held() && !held()->profitId.isEmpty() && n().state().allStopPLEntrustList.size() == 1 && page.count() == 1
               && page.cardList().front().showTpSl;
    }, 8000)) << "the position holds the TP/SL it was opened with";
    EXPECT_EQ(held()->triggerProfitPrice, tp.toDouble());
    EXPECT_EQ(held()->triggerStopPrice, sl.toDouble());
    const FuturesPositionCard card = page.cardList().front();
    EXPECT_TRUE(card.showTpSl);
    EXPECT_EQ(StringDecimal::decimal(QString(card.tp).remove(QLatin1Char(','))), tp) << card.tp.toStdString();
    EXPECT_EQ(StringDecimal::decimal(QString(card.sl).remove(QLatin1Char(','))), sl) << card.sl.toStdString();
    EXPECT_TRUE(waitFor([&] { return form.tpText().isEmpty() && form.slText().isEmpty(); })) << "the next order starts without them";
    EXPECT_TRUE(form.tpSlOn()) << "the switch stays as the user left it";

    // It is the position's own: the mark reaching the take-profit closes it.
    markTo(tp);
    ASSERT_TRUE(waitFor([&] { return !held() && n().state().allStopPLEntrustList.isEmpty() && page.count() == 0; }));
}
} // namespace

// The trade screens' guarded submits, each tapped twice while the sandbox answers slowly: one
// request on the wire, and once the answer is in the form sends again.
#include "common/market/decimal_ext.h"
#include "common/network/submit_wire_fixture_test.h"
#include "features/trade/common/apis/config_repositories.h"
#include "features/trade/common/utils/spot_trade_prefs.h"
#include "features/trade/common/web_socket/trade_socket_fixture_test.h"
#include "features/trade/futures/models/futures_contract_fixture_test.h"
#include "features/trade/futures/pages/home/futures_body_fixture_test.h"
#include "features/trade/futures/widgets/dialogs/futures_adjust_margin_state.h"
#include "features/trade/futures/widgets/dialogs/futures_stop_pl_position_dialog_state.h"
#include "features/trade/futures/widgets/futures_order_confirm_answer_test.h"
#include "features/trade/futures/widgets/futures_unit_sheet.h"
#include "features/trade/options/controller/options_trade_controller.h"
#include "features/trade/spot/pages/spot_trade_page_state.h"
#include "features/trade/spot/spot_form_fixture_test.h"
#include "features/trade/spot/widgets/orders/spot_order_lists.h"
#include "platform/preferences/preferences.h"

#include <gtest/gtest.h>
#include "tests/support/test_text.h"

namespace {
using test_text::q;

using submit_wire::make;
using submit_wire::Submit;
using submit_wire::tap;


// The bases nest as templates, so one fixture object brings the submit check, the futures body,
// the spot form and the trade socket, and the test calls helpers of each layer unqualified.
class TradeSubmitWireTest : public SubmitWireFixture<FuturesBodyFixture<SpotFormFixture<TradeSocketTest>>>
{
protected:
    /// The isolated long the sheets below work on, as the state holds it.
    static FuturesPositionModel position()
    {
        // A local copy, so the overrides below stay within the returned value. Size and closable
        // size are both 100, leaving the whole position free to close, and the 25 typed on the
        // margin sheet is a quarter of its isolated margin.
        FuturesPositionModel p = btcUsdtIsolatedLongForTest();
        p.positionSize = q("100");
        p.availableCloseSize = q("100");
        p.isolatedMargin = q("100");
        return p;
    }
};

TEST_F(TradeSubmitWireTest, TwoTapsOnATradeSubmitPutOneRequestOnTheWire)
{
    signIn();
    engine().setWallet(SandboxFuturesEngine::Account::Ordinary, q("usdt"), Decimal(100000));
    HomeFuturesPageListState body;
    // A fatal assertion inside a helper only returns from that helper. The wrapper stops this test
    // too, so the table never runs on a body that failed to start.
    ASSERT_NO_FATAL_FAILURE(startBody(body));
    ASSERT_TRUE(waitFor([&] { return !n().state().tickerM.c.isEmpty(); }));
    KlineMarketTypeOpenFuture::setIsOpenFuture(KlineMarketType::uType, true);
    // Awaited before a futures form takes its count, because the 0.1 typed there is entered under
    // this unit.
    await(chooseFuturesUnit(KlineMarketType::uType, UnitType::amount));
    // Each futures order is confirmed on its sheet.
    FuturesOrderConfirmAnswer sheets;
    // The hooks are static and so shared by the forms of this class. The empty refresh keeps a
    // form's refresh request from doing anything in this test.
    FuturesTradeFormStackWidgetState::setHooks({.refresh = [](KlineMarketType) {}});

    using Page = SpotTradePageState;
    using Form = FuturesTradeFormStackWidgetState;
    using Margin = FuturesAdjustMarginDialogState;
    using TpSl = FuturesStopPLSettingsPositionDialogState;
    using Options = OptionsTradeController;
    using Orders = SpotTradeCurrentOrderingState;
    // Each row names the request expected (label, verb, path), how to build the screen ready to
    // send, and how to tap it. The two form orders also give the reply and a step that refills the
    // quantity before the form sends again; the other rows leave those to the defaults of Submit.
    // That refill step receives a plain QObject and casts it statically, so its type must be the
    // one given to make in the same row.
    const std::vector<Submit> submits = {
        {"spot order", "POST", q("/v1/spot/order/order"), make<Page>([this] {
             auto* page = new Page();
             page->form()->setPauseMs(0);
             page->start(q("btc_usdt"));
             // The balances too: a tap before they land is refused as a buy beyond the balance.
             EXPECT_TRUE(waitFor([&] {
                 // The last price is dereferenced right after this wait, so it has to be present.
                 // The check is EXPECT_TRUE because gtest's fatal assertions need a function
                 // returning void, and this one returns the page.
                 SpotTradeLeftWidgetState* f = page->form();
                 return f->lastPrice().has_value() && f->marketConfig().has_value() && f->available(f->quoteCurrency()) != q("0");
             }));
             // Half the last price, floored to two decimals: 60000.01 gives 30000.005 and so
             // 30000.00. A buy limit that far under the market does not cross it.
             const Decimal half = Decimal::fromString(*page->form()->lastPrice()).divide(Decimal(2), 2, Decimal::Rounding::Floor);
             page->form()->editPrice(half.toString());
             page->form()->editQuantity(q("0.01"));
             return page;
         }),
         tap<Page, bool>([](Page* p) { return p->form()->submitTask(); }),
         SandboxReply::ok(QJsonObject{{"orderId", "7001"}}),
         [](QObject* o) { static_cast<Page*>(o)->form()->editQuantity(q("0.01")); }},
        {"futures order", "POST", q("/v1/future-u/trade/order/create"), make<Form>([] {
             auto* form = new Form();
             // A market order, so the count is the only field this row has to type.
             form->selectOrderType(int(FuturesOrderType::MARKET));
             form->editCount(q("0.1"));
             return form;
         }),
         submit_wire::tapVoid<Form>([](Form* f) { return f->onTapAddOrder(true); }),
         SandboxReply::ok(QJsonValue(true)),
         [](QObject* o) { static_cast<Form*>(o)->editCount(q("0.1")); }},
        {"futures margin change", "POST", q("/v1/future-u/trade/position/margin"), make<Margin>([this] {
             auto* m = new Margin();
             m->setup(KlineMarketType::uType, position());
             // The balance load is finished before the amount is typed, so the tap does not race
             // it.
             await(m->loadBalance());
             m->editAmount(q("25"));
             return m;
         }),
         tap<Margin, bool>([](Margin* m) { return m->fetchModifyMargin(); })},
        {"futures TP/SL create", "POST", q("/v1/future-u/trade/entrust/create-profit"), make<TpSl>([] {
             // Taken by reference, because the sheet works from the shared slot and a copy would
             // leave that untouched. The value starts from a fresh state, so nothing set earlier
             // in the slot survives; only the price type and pTriggerPrice are given.
             auto& slot = stopPLProvider(KlineMarketType::uType, FuturesStopPLSettingsTabType::all);
             slot.set(FuturesStopPLState{}.copyWith({.priceType = CoinSelectedPrice::MARK, .pTriggerPrice = q("90000")}));
             auto* s = new TpSl();
             s->setup(KlineMarketType::uType, position());
             return s;
         }),
         tap<TpSl, bool>([](TpSl* s) { return s->fetchCreate(); })},
        {"option order", "POST", q("/v1/spot/order/binary-options"), make<Options>([this] {
             auto* c = new Options();
             await(c->_initData());
             c->handleAmountChanged(q("20"));
             // The tap falls back to an empty OptionsConfig when no time is selected. Checking
             // here makes a setup that did not finish show up as such instead of as an odd order.
             EXPECT_TRUE(c->amountValid() && c->selectedTime().has_value());
             return c;
         }),
         tap<Options, std::optional<OptionsOrder>>([](Options* c) { return c->createOrder(q("20"), c->selectedTime().value_or(OptionsConfig{})); })},
        {"spot order change", "PUT", q("/v1/spot/order/order/7001"), make<Orders>([] { return new Orders(); }),
         tap<Orders, bool>([](Orders* o) {
             // The change goes in as a ready map, with no form to fill. Its orderId must agree
             // with the last segment of the path expected above, 7001.
             return o->doModify(QVariantMap{{"orderId", "7001"}, {"price", "50000"}, {"quantity", "0.01"}});
         })},
    };
    // The rows share one session, so the wallet, the sheet counter and the provider slots carry
    // over from row to row.
    for (const Submit& s : submits)
        check(s);
    // A total over the whole table: the pair of taps adds one sheet and the tap after the answer
    // adds the second. A new row that opens this sheet changes the number.
    EXPECT_EQ(sheets.shown(), 2) << "each futures tap that sent went through its sheet; the one held back opened none";
}

} // namespace

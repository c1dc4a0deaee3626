// The order entry's remaining screens: demo trading pushed by its opener over the simulated market,
// the price field's "Completed" bar, the confirmation's bonus blocks and the order-type explanation
// reached from the form's selector.
#include "common/base/error_zone.h"
#include "common/constant/router_name.h"
#include "common/utils/local_data_store.h"
#include "common/utils/navigation.h"
#include "features/trade/common/apis/coupon_repository.h"
#include "features/trade/common/apis/spot_repository.h"
#include "features/trade/common/notifier/trade_notifiers.h"
#include "features/trade/futures/extensions/futures_state_ext.h"
#include "features/trade/futures/models/futures_contract_fixture_test.h"
#include "features/trade/futures/pages/futures_contract_tab_state.h"
#include "features/trade/futures/pages/home/futures_page_list_state.h"
#include "features/trade/futures/widgets/dialogs/futures_order_confirm_dialog.h"
#include "features/trade/futures/widgets/futures_buy_sell_button_state.h"
#include "features/trade/futures/widgets/futures_order_book_state.h"
#include "features/trade/futures/widgets/futures_order_entry_fixture_test.h"
#include "features/trade/market/pages/dialog/select_market_symbol_dialog.h"
#include "l10n/localization_host.h"

#include <QFile>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QQuickItem>
#include <QSignalSpy>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

namespace {

// Drives the futures order entry through its QML pages and its state objects, with a sandbox
// standing in for the exchange. A typical test prepares the account, loads a page, then acts on it
// by a tap, a signal or a direct call on a state object. Results are read from the router's stack,
// from the shared state behind futuresStateProvider, from properties of QML items and from what
// the sandbox received. Data arrives asynchronously, so waits poll a condition and often tick the
// sandbox inside it, while checks that something did not happen need a settle or a fence request
// first. Tests near the end leave QML out and count signals or engine builds on the state objects
// themselves.
class FuturesEntryScreens : public FuturesOrderEntryTest
{
protected:
    // Keeps the order and number of the rows, so an index in the result is an index in the dialog.
    // A row without a key gives an empty string instead of being dropped, which would shift the
    // rows after it.
    static QStringList keysOf(const QVariantList& rows)
    {
        QStringList out;
        for (const QVariant& r : rows)
            out << r.toMap().value(QStringLiteral("key")).toString();
        return out;
    }
    static QString topComponent()
    {
        // An empty stack yields an empty string, so a wait that compares the name keeps polling
        // instead of dereferencing null.
        const auto top = Router::instance().top();
        return top ? top->page.component.toString() : QString();
    }
};

// Covers the demo page from push to pop: the opener, the simulated contract, its balance and book,
// and the way back. The live contract tab is not loaded here, so nothing on the page can come from
// it.
TEST_P(FuturesEntryScreens, TheDemoPageTradesTheSimulatedMarketAndGoesBackToLiveTrading)
{
    signIn();
    sandboxFuturesEngine().setWallet(SandboxFuturesEngine::Account::Ordinary, QStringLiteral("usdt"), Decimal(10000));
    sandbox().tick();
    ASSERT_TRUE(page().load(QStringLiteral("qrc:/App/app/router/RouterStackView.qml")));
    // Taken before the push, so that the last check compares with the stack as it was and does not
    // depend on how deep it starts.
    const int depth = Router::instance().depth();
    ContractPageState::openContractDemo();
    ASSERT_TRUE(page().waitFor([&] { return page().exists(QStringLiteral("futures_demo_tab_controller")); }));
    EXPECT_EQ(Router::instance().currentRoute(), ContractPageState::kDemoRoute);
    auto& sim = futuresStateProvider(KlineMarketType::simUType);
    // The tick sits inside the condition so that every poll brings fresh market data. A single
    // tick before the wait could come before the page follows its market. Both parts are needed:
    // the contract's name and its ticker are separate pieces of state, and either may be filled
    // first.
    ASSERT_TRUE(page().waitFor([&] {
        sandbox().tick();
        return sim.state().symbolM.symbol.startsWith(QLatin1String("sim_")) && !sim.state().tickerM.c.isEmpty();
    })) << "the body loads a simulated contract from the simulated paths";
    // The symbol's prefix alone would not show where the contract came from, so the path of the
    // request is checked as well.
    EXPECT_FALSE(sandbox().requests(QStringLiteral("/fapp-mock/fapi/market/public/symbol/detail")).isEmpty());
    EXPECT_EQ(page().item(QStringLiteral("futures_demo_tab_controller"))->property("titles").toList().size(), 1);
    EXPECT_EQ(page().item(QStringLiteral("contractTabBody"))->property("marketType").toInt(), int(KlineMarketType::simUType));
    EXPECT_FALSE(page().exists(QStringLiteral("contractTabEventContract")));
    auto* demoBody = page().item(QStringLiteral("contractTabBody"))->property("body").value<HomeFuturesPageListState*>();
    // The pointer is checked for null first, because a missing channel would also differ from the
    // shared one and pass the comparison below. With a shared channel, a pick made in live trading
    // would reach the demo body too.
    ASSERT_TRUE(demoBody);
    EXPECT_TRUE(demoBody->symbolChangeControllerObject());
    EXPECT_NE(demoBody->symbolChangeControllerObject(), &ContractPageState::symbolChangeController())
        << "the demo body has a channel of its own";
    ASSERT_TRUE(page().waitFor([&] {
        sandbox().tick();
        return !sim.state().balanceM.coin.isEmpty();
    }));
    auto* book = page().item(QStringLiteral("futuresOrderBookColumn"))->property("book").value<FuturesTradeBookStackWidgetState*>();
    ASSERT_TRUE(book);
    ASSERT_TRUE(page().waitFor([&] {
        sandbox().tick();
        // Rows can be there before their levels are, with "--" in place of a price, so a filled
        // list is not enough to show that the market has arrived.
        return !book->bids().isEmpty() && book->bids().first().value<FuturesBookRow>().price != QStringLiteral("--");
    })) << "the demo book shows its market's levels";
    page().waitForStackIdle();
    page().screenshot(shot(QStringLiteral("futures_demo_page")));
    ASSERT_TRUE(page().tapShown(QStringLiteral("futuresDemoBack")));
    ASSERT_TRUE(page().waitFor([&] { return Router::instance().depth() == depth; }));
}

// The live contract tab's own button leads to demo trading (the two titles never report the tab
// action 3, which opens it too), and the demo page's leads back.
TEST_P(FuturesEntryScreens, TheContractTabsDemoButtonAndTheTabActionOpenDemoTrading)
{
    signIn();
    ASSERT_TRUE(page().load(QStringLiteral("qrc:/App/app/router/RouterStackView.qml")));
    RoutePage contract;
    contract.component = QUrl(QStringLiteral("qrc:/App/features/trade/futures/pages/ContractPage.qml"));
    // The outcome of the push is not awaited here. The wait for the demo button below is what
    // tells that the page is up.
    Navigation::run(QStringLiteral("contract"), Router::instance().to(contract, QStringLiteral("contract")));
    ASSERT_TRUE(page().waitFor([&] { return page().shown(QStringLiteral("futuresDemoEntry")) != nullptr; }));
    page().waitForStackIdle();
    EXPECT_FALSE(page().shown(QStringLiteral("futuresDemoBack"))) << "the live frame has no way back";
    EXPECT_LE(page().item(QStringLiteral("contractTabFrame"))->property("titles").toList().size(), 2);
    page().screenshot(shot(QStringLiteral("futures_contract_demo_entry")));
    const int depth = Router::instance().depth();

    auto* tabState = page().item(QStringLiteral("homeFuturesPage"))->property("tabState").value<ContractPageState*>();
    ASSERT_TRUE(tabState);
    // Action 1 goes first, while the stack is still at its starting depth. There is no event to
    // wait for when nothing should open, so settle lets pending work run before the depth is
    // compared.
    tabState->onTabAction(1);
    page().settle();
    EXPECT_EQ(Router::instance().depth(), depth) << "a tab with a page is no action";
    tabState->onTabAction(3);
    ASSERT_TRUE(page().waitFor([&] { return page().shown(QStringLiteral("futures_demo_tab_controller")) != nullptr; }));
    // Exactly one more than before: an action that pushed the page twice would give depth + 2 and
    // would need two steps back.
    EXPECT_EQ(Router::instance().depth(), depth + 1);
    EXPECT_EQ(Router::instance().currentRoute(), ContractPageState::kDemoRoute);
    page().waitForStackIdle();
    EXPECT_EQ(page().text(QStringLiteral("futuresDemoBackText")), QStringLiteral("Back to Live Trading"));
    ASSERT_TRUE(page().tapShown(QStringLiteral("futuresDemoBack")));
    ASSERT_TRUE(page().waitFor([&] { return Router::instance().depth() == depth; }));
    // The router's depth can be back before the pages have stopped moving, and the next tap needs
    // the live page's button at rest.
    page().waitForStackIdle();

    ASSERT_TRUE(page().tapShown(QStringLiteral("futuresDemoEntry")));
    ASSERT_TRUE(page().waitFor([&] { return page().shown(QStringLiteral("futures_demo_tab_controller")) != nullptr; }));
    EXPECT_EQ(Router::instance().depth(), depth + 1);
    page().waitForStackIdle();
    ASSERT_TRUE(page().tapShown(QStringLiteral("futuresDemoBack")));
    ASSERT_TRUE(page().waitFor([&] { return Router::instance().depth() == depth; }));
}

// The body's count of unclaimed coupons goes to the header, which hands it to its menu; the positions
// panel has only its order-history and trial-bonus buttons.
TEST_P(FuturesEntryScreens, TheUnclaimedCouponCountReachesTheHeaderAndThePanelHasTwoButtons)
{
    ready();
    const int unclaimed = await(CouponRepository::couponUnclaimedCount(CouponBizType::future));
    // The expected number is asked from the repository rather than written down here. It must be
    // above zero, because a missing property or a header that was not told also reads as 0 and
    // would match.
    ASSERT_GT(unclaimed, 0) << "the demo account has futures coupons to claim";
    Router::instance().setRoutes(RouterName::routerNames());
    ASSERT_TRUE(page().load(QStringLiteral("qrc:/App/app/router/RouterStackView.qml")));
    RoutePage contract;
    contract.component = QUrl(QStringLiteral("qrc:/App/features/trade/futures/pages/ContractPage.qml"));
    Navigation::run(QStringLiteral("contract"), Router::instance().to(contract, QStringLiteral("contract")));
    ASSERT_TRUE(page().waitFor([&] { return page().exists(QStringLiteral("contractTabBody")); }));
    auto* body = page().item(QStringLiteral("contractTabBody"))->property("body").value<HomeFuturesPageListState*>();
    ASSERT_TRUE(body);
    // The body counts the coupons with each full refresh, as a pull-down gives it.
    ASSERT_TRUE(page().waitFor([&] { return !body->symbol().isEmpty(); }));
    // Runs after the wait for a symbol, so the refresh starts from a body that already has its
    // contract.
    body->onPullRefresh();
    ASSERT_TRUE(page().waitFor([&] {
        sandbox().tick();
        QQuickItem* head = page().shown(QStringLiteral("futuresHeadMarketWidget"));
        return head && head->property("unclaimedCouponCount").toInt() == unclaimed;
    })) << "body count: " << body->unclaimedCouponCount();
    EXPECT_TRUE(page().shown(QStringLiteral("futuresTradeTabHistory")));
    EXPECT_TRUE(page().shown(QStringLiteral("futuresTradeTabGift")));
    EXPECT_FALSE(page().exists(QStringLiteral("futuresTradeTabCoupons")));
    page().waitForStackIdle();
    page().screenshot(shot(QStringLiteral("futures_panel_coupon_entry")));
}

// Building the tab's frame must have no effect outside itself: no futures request, no public topic
// and no contract put in the shared state. Loading is left to the body, so a frame without one
// stays quiet.
TEST_P(FuturesEntryScreens, TheContractFrameAloneAsksAndFollowsNothing)
{
    signIn();
    // Drops what signing in has sent, so the loop below judges the frame and the fence request
    // alone.
    sandbox().clearReceived();
    {
        ContractPageState frame;
        // A request sent after the frame is built answers after anything the frame would have sent.
        SpotRepository fence;
        await(fence.time());
        // The fence request must be in the list itself. With an empty list the loop below would
        // check nothing and still pass.
        ASSERT_FALSE(sandbox().requests().isEmpty());
        for (const SandboxRecord& r : sandbox().requests())
            EXPECT_FALSE(r.path.startsWith(QStringLiteral("/v1/future-u"))) << r.path.toStdString();
        EXPECT_TRUE(sandbox().subscriptions(SandboxSocketKind::FuturesPublic).isEmpty());
        EXPECT_TRUE(futuresStateProvider(KlineMarketType::uType).state().symbolM.symbol.isEmpty());
    }
}

// Follows one pick from the header to the stored symbol. The page is loaded without the router's
// stack view, so the picker is checked by the route it pushes, and the pick is made by calling the
// tab as the picker's choice would.
TEST_P(FuturesEntryScreens, TheSymbolNameOpensTheFuturesPickerWhosePickSwitchesTheBodyThroughTheSharedChannel)
{
    ready();
    ASSERT_TRUE(page().load(QStringLiteral("qrc:/App/features/trade/futures/pages/ContractPage.qml")));
    auto* tab = page().root()->property("tabState").value<ContractPageState*>();
    auto* body = page().item(QStringLiteral("contractTabBody"))->property("body").value<HomeFuturesPageListState*>();
    ASSERT_TRUE(tab && body);
    EXPECT_EQ(body->symbolChangeControllerObject(), tab->symbolChannel()) << "the live body listens to the shared channel";
    ASSERT_TRUE(page().waitFor([&] { return body->symbol() == QStringLiteral("btc_usdt"); }));
    page().waitForStackIdle();

    // The name opens the futures picker on the current symbol.
    const int depth = Router::instance().depth();
    ASSERT_TRUE(page().tapShown(QStringLiteral("futuresHeadSymbol")));
    ASSERT_TRUE(page().waitFor([&] { return Router::instance().depth() == depth + 1; }));
    const auto sheet = Router::instance().top();
    ASSERT_TRUE(sheet);
    EXPECT_EQ(sheet->page.component, SelectMarketSymbolDialog::url);
    EXPECT_TRUE(sheet->page.properties.value(QStringLiteral("isFuture")).toBool());
    EXPECT_EQ(sheet->page.properties.value(QStringLiteral("symbol")).toString(), QStringLiteral("btc_usdt"));
    Router::instance().closeBottomSheet();
    ASSERT_TRUE(page().waitFor([&] { return Router::instance().depth() == depth; }));

    // A pick switches and stores the body's contract; the same pick again still tells the channel.
    QSignalSpy told(&ContractPageState::symbolChangeController(), &TradeNotifier::announced);
    tab->pickSymbol(QStringLiteral("eth_usdt"));
    EXPECT_EQ(tab->currentSymbol(), QStringLiteral("eth_usdt"));
    ASSERT_TRUE(page().waitFor([&] {
        sandbox().tick();
        return body->symbol() == QStringLiteral("eth_usdt");
    }));
    // Read back from the store and not from the tab, so a pick that was merely held in memory
    // fails here.
    EXPECT_EQ(QCoro::waitFor(LocalDataStore::getString(ContractPageState::storedSymbolKey())), QStringLiteral("eth_usdt"));
    tab->pickSymbol(QStringLiteral("eth_usdt"));
    EXPECT_EQ(told.size(), 2);
}

// The picker over the stack as the user sees it: it opens on Futures, and a change of the texts while
// it is up (a language switch, or texts arriving after start) redraws its tabs without a script error.
TEST_P(FuturesEntryScreens, TheFuturesPickerOpensAndRedrawsItsTabsWhenTheTextsChange)
{
    ready();
    ASSERT_TRUE(page().load(QStringLiteral("qrc:/App/app/router/RouterStackView.qml")));
    page().waitForStackIdle();
    // The dialog's task is started and not awaited, because the checks below need the picker while
    // it is still open.
    AppErrorZone::run(SelectMarketSymbolDialog::show(QStringLiteral("btc_usdt"), MarketSymbolType::future, {}));
    ASSERT_TRUE(page().waitFor([&] { return page().shown(QStringLiteral("selectMarketSymbolTab2")) != nullptr; }));
    QQuickItem* sheet = page().item(QStringLiteral("selectMarketSymbolDialog"));
    ASSERT_TRUE(sheet);
    EXPECT_EQ(sheet->property("currentTab").toInt(), 2) << "a futures opener starts on Futures";
    // An item can be in the tree with no height and show nothing, so finding it is not enough.
    EXPECT_GT(sheet->height(), 0);
    LocalizationHost* host = LocalizationHost::instance();
    ASSERT_TRUE(host);
    // A language without texts of its own: the change redraws every text.
    const int revision = host->revision();
    host->setLocale(AppLocale::fromName(QStringLiteral("ar")));
    // Proves that the texts really changed. If the host ignored the new locale, no tab would be
    // redrawn and the check for warnings would pass without testing anything.
    ASSERT_NE(host->revision(), revision);
    page().settle();
    EXPECT_TRUE(page().shown(QStringLiteral("selectMarketSymbolTab2")));
    // Comes after settle, so bindings that run late have had their chance to report a script
    // error.
    page().checkWarnings();
    Router::instance().closeBottomSheet();
    ASSERT_TRUE(page().waitFor([&] { return !page().exists(QStringLiteral("selectMarketSymbolDialog")); }));
}

// Hidden, the contract tab's book drops its depth follow and neither rebuilds its rows nor counts down;
// shown again, it follows and counts from where the clock stands.
TEST_P(FuturesEntryScreens, TheBookFollowsNothingAndRedrawsNothingWhileItsPageIsHidden)
{
    ready();
    ASSERT_TRUE(page().load(QStringLiteral("qrc:/App/features/trade/futures/pages/ContractPage.qml")));
    auto* book = page().item(QStringLiteral("futuresOrderBookColumn"))->property("book").value<FuturesTradeBookStackWidgetState*>();
    ASSERT_TRUE(book);
    // Asks the sandbox which topics are followed, not the book, so it shows what the connection
    // really holds.
    const auto followed = [&] {
        return sandbox().subscriptions(SandboxSocketKind::FuturesPublic).contains(QStringLiteral("depth_update@btc_usdt"));
    };
    const auto snapshots = [&] { return sandbox().requests(QStringLiteral("/v1/future-u/market/public/q/depth")).size(); };
    // All three parts must be live before hiding. A countdown still at "--", for instance, would
    // equal itself later and make the check that it stands still meaningless.
    ASSERT_TRUE(page().waitFor([&] {
        sandbox().tick();
        return followed() && book->bids().first().value<FuturesBookRow>().price != QStringLiteral("--")
               && !book->headerText().endsWith(QStringLiteral("--"));
    }));

    auto* root = qobject_cast<QQuickItem*>(page().root());
    root->setVisible(false);
    ASSERT_TRUE(page().waitFor([&] { return !followed(); })) << "the depth topic is dropped";
    EXPECT_FALSE(book->active());
    // A book update computed before the topic was dropped may still land.
    page().settle();
    const QString countdown = book->headerText();
    // The spies are made after the settle above, so an update that was already on its way is not
    // counted against the hidden book. The header text and the number of snapshots are taken at
    // the same point for the same reason.
    QSignalSpy general(book, &FuturesTradeBookStackWidgetState::changed);
    QSignalSpy rows(book->bidRows(), &QAbstractItemModel::dataChanged);
    QSignalSpy resets(book->bidRows(), &QAbstractItemModel::modelReset);
    const auto asked = snapshots();
    // Three rounds of new market data and one second of clock each. A running countdown would have
    // moved by three seconds and a listening book would have been given new levels, so silence
    // here means something.
    for (int i = 0; i < 3; ++i) {
        sandbox().tick();
        advance(1000);
    }
    EXPECT_EQ(general.count() + rows.count() + resets.count(), 0) << "no row is rebuilt while hidden";
    EXPECT_EQ(book->headerText(), countdown) << "the countdown stands still";
    EXPECT_EQ(snapshots(), asked) << "no snapshot is asked for while hidden";
    EXPECT_FALSE(followed());

    root->setVisible(true);
    ASSERT_TRUE(page().waitFor([&] { return followed(); })) << "shown again, it follows again";
    // The clock moved on three seconds while the page was hidden. A countdown that resumed from
    // its frozen value would still show the old text at this point.
    EXPECT_NE(book->headerText(), countdown) << "the countdown counts from the time it is shown";
    ASSERT_TRUE(page().waitFor([&] {
        sandbox().tick();
        // Either signal will do, since the model may update its rows in place or reset as a whole.
        return rows.count() + resets.count() > 0;
    })) << "and its rows move with the book";
}

// The two fields use different bars: the price's is an item of this form, the quantity's is a flag
// in a shared model. Each half gives one field the focus and checks which bar answers.
TEST_P(FuturesEntryScreens, ThePriceFieldHasItsOwnCompletedBarAndTheQuantityKeepsTheMinimumBar)
{
    auto& n = ready();
    ASSERT_TRUE(page().load(QStringLiteral("qrc:/App/features/trade/futures/widgets/FuturesTradeFormStackWidget.qml"),
                            {{QStringLiteral("marketType"), int(KlineMarketType::uType)}, {QStringLiteral("width"), 240}}));
    auto* form = page().item(QStringLiteral("futuresOrderForm"))->property("form").value<FuturesTradeFormStackWidgetState*>();
    ASSERT_TRUE(form);
    // The form opens on a market order, so the limit type is chosen before the price field is
    // used.
    form->selectOrderType(int(FuturesOrderType::LIMIT));
    ASSERT_TRUE(page().waitFor([&] { return !n.state().tickerM.c.isEmpty(); }));
    auto* price = page().item(QStringLiteral("futuresPrice"))->property("field").value<QQuickItem*>();
    ASSERT_TRUE(price);
    EXPECT_FALSE(page().shown(QStringLiteral("futuresKeyboardBar")));
    price->forceActiveFocus();
    ASSERT_TRUE(page().waitFor([&] { return page().shown(QStringLiteral("futuresKeyboardBar")) != nullptr; }));
    EXPECT_EQ(page().text(QStringLiteral("futuresKeyboardBarDone")), QStringLiteral("Completed"));
    page().screenshot(shot(QStringLiteral("futures_price_keyboard_bar")));
    ASSERT_TRUE(page().tapShown(QStringLiteral("futuresKeyboardBarDone")));
    // The button must do both, take the focus away and close the bar. A bar hidden with the field
    // still focused would leave the user typing without it.
    ASSERT_TRUE(page().waitFor([&] { return !price->hasActiveFocus() && !page().shown(QStringLiteral("futuresKeyboardBar")); }));

    // The USDT-margined quantity shows the minimum bar of the trade page instead.
    auto* count = page().item(QStringLiteral("futuresCount"))->property("field").value<QQuickItem*>();
    ASSERT_TRUE(count);
    count->forceActiveFocus();
    // That bar belongs to a page that is not loaded here, so the shared model is asked for its
    // flag instead of looking for an item.
    ASSERT_TRUE(page().waitFor([&] { return FutruesContractInputHintModel::instance().barShown(); }));
    EXPECT_FALSE(page().shown(QStringLiteral("futuresKeyboardBar")));
}

// Checks the rows twice: first as a plain list, where the bonus is an argument and can be set to
// 12.5 or 0, then in the dialog itself, which gets its bonus from the server's answer.
TEST_P(FuturesEntryScreens, TheConfirmationShowsTheBonusBlocksOnlyWhileABonusIsLeft)
{
    auto& n = ready();
    // Must be in place before the dialog loads, so that its request for the bonus is answered with
    // 12.5.
    sandbox().addRoute("GET", QStringLiteral("/v1/future-u/user/grant/display"), [](const SandboxRequest&) {
        return SandboxReply::ok(QJsonObject{{"currentAvailableGrant", 12.5}});
    });
    // The form is here to fill the shared state as a user would. The rows below are built from
    // that state, not from the form.
    FuturesTradeFormStackWidgetState form;
    form.setMarketType(int(KlineMarketType::uType));
    form.selectOrderType(int(FuturesOrderType::LIMIT));
    // A limit price 300 below the last one, cut to one decimal: a last price of 65000.25 gives
    // 64700.25 and then 64700.2.
    form.editPrice((last() - Decimal(300)).setScale(1, Decimal::Rounding::Down).toString());
    form.editCount(QStringLiteral("0.02"));
    // The tip's place is measured from a liquidation row, so the liquidation price has to be ready
    // to show before the rows are built.
    ASSERT_TRUE(waitFor([&] { return FuturesSateNotifierEx::isShowLiquidatePrice(n.state()); }));
    const QStringList with = keysOf(FuturesOrderConfirmDialogState::rowsOf(n.state(), KlineMarketType::uType, true, 12.5));
    ASSERT_TRUE(with.contains(QStringLiteral("bonus")));
    EXPECT_EQ(with.indexOf(QStringLiteral("bonus")), with.indexOf(QStringLiteral("estimated_margin")) + 1);
    // Needs no separate check that the tip is there: a missing key has index -1, while the right
    // side is at least 0, so the comparison fails if the tip is absent.
    EXPECT_EQ(with.indexOf(QStringLiteral("bonusTip")), with.indexOf(QStringLiteral("liquidate_price_minus_mark_price")) + 1);
    const QStringList without = keysOf(FuturesOrderConfirmDialogState::rowsOf(n.state(), KlineMarketType::uType, true, 0));
    EXPECT_FALSE(without.contains(QStringLiteral("bonus")));
    EXPECT_FALSE(without.contains(QStringLiteral("bonusTip")));

    ASSERT_TRUE(page().load(QStringLiteral("qrc:/App/features/trade/futures/widgets/dialogs/FuturesOrderConfirmDialog.qml"),
                            {{QStringLiteral("marketType"), int(KlineMarketType::uType)}, {QStringLiteral("isBuy"), true},
                             {QStringLiteral("width"), 375}}));
    ASSERT_TRUE(page().waitFor([&] { return page().shown(QStringLiteral("confirmBonusTip")) != nullptr; }));
    EXPECT_EQ(page().text(QStringLiteral("confirmLine_bonusValue")), QStringLiteral("12.5 USDT"));
    EXPECT_EQ(page().text(QStringLiteral("confirmBonusNote")), QStringLiteral("Bonus is only used to offset losses and cannot be withdrawn."));
    page().screenshot(shot(QStringLiteral("futures_confirm_bonus")));
}

TEST_P(FuturesEntryScreens, TheOrderTypeSelectorOffersTheExplanation)
{
    ready();
    ASSERT_TRUE(page().load(QStringLiteral("qrc:/App/features/trade/futures/widgets/FuturesTradeFormStackWidget.qml"),
                            {{QStringLiteral("marketType"), int(KlineMarketType::uType)}, {QStringLiteral("width"), 240}}));
    QQuickItem* selector = page().item(QStringLiteral("futuresOrderTypeSelector"));
    EXPECT_EQ(page().text(QStringLiteral("dropListViewText")), QStringLiteral("Market Order"));
    EXPECT_TRUE(page().shown(QStringLiteral("exImage_icon_contract_new_tip"))) << "the entry's icon before its title";
    // Emits the selector's own signal as a choice of its first entry would. The state is checked
    // at once because it changes within the call, while the caption gets a wait.
    QMetaObject::invokeMethod(selector, "selected", Q_ARG(int, 0));
    EXPECT_EQ(futuresStateProvider(KlineMarketType::uType).state().orderType, FuturesOrderType::LIMIT);
    ASSERT_TRUE(page().waitFor([&] { return page().text(QStringLiteral("dropListViewText")) == QStringLiteral("Limit Order"); }));
    QMetaObject::invokeMethod(selector, "explainRequested");
    ASSERT_TRUE(page().waitFor([] { return topComponent().endsWith(QLatin1String("FuturesOrderTypeExplainDialog.qml")); }));
}

// A new mark price moves the market order's maxima: only those two rows tell of it, and the form's
// own properties (type, inputs, balance, leverage) stay quiet, so their bindings do not run again.
// A keystroke in the quantity tells of the quantity alone; a new side tells of the side and of
// the inputs it clears, not of the rest.
TEST_P(FuturesEntryScreens, EachPropertyTellsOfItsOwnChange)
{
    ready();
    using Form = FuturesTradeFormStackWidgetState;
    Form form;
    // Chosen before the spies exist, so the change of type is not among the signals counted below.
    form.selectOrderType(int(FuturesOrderType::LIMIT));
    QSignalSpy count(&form, &Form::countTextChanged), side(&form, &Form::orderSideChanged), type(&form, &Form::orderTypeChanged),
        price(&form, &Form::priceTextChanged), texts(&form, &Form::formTextsChanged);
    form.editCount(QStringLiteral("12"));
    EXPECT_EQ(count.count(), 1);
    // Counts cannot be negative, so a sum of 0 means that each of the four stayed silent.
    EXPECT_EQ(side.count() + type.count() + price.count() + texts.count(), 0);
    EXPECT_EQ(form.countText(), QStringLiteral("12"));
    form.selectOrderSide(1);
    EXPECT_EQ(side.count(), 1);
    EXPECT_EQ(count.count(), 2) << "the new side clears the quantity";
    EXPECT_EQ(type.count(), 0);
    EXPECT_TRUE(form.countText().isEmpty());
}

// The button rows are an object of their own with a signal per row, so a price change can redraw
// two labels and leave the form's bindings alone.
TEST_P(FuturesEntryScreens, ANewPriceTellsOnlyOfTheButtonRowsItMoved)
{
    auto& n = ready();
    FuturesTradeFormStackWidgetState form;
    form.selectOrderType(int(FuturesOrderType::MARKET));
    FuturesBuySellButtonWidgetState* rows = form.buttons();
    ASSERT_TRUE(waitFor([&] { return !rows->maxLong().startsWith(QLatin1String("--")); })) << rows->maxLong().toStdString();
    using Form = FuturesTradeFormStackWidgetState;
    // A QSignalSpy is a QObject and can be neither copied nor moved, so the vector holds pointers
    // to them.
    std::vector<std::unique_ptr<QSignalSpy>> formSignals;
    // The member pointer type is spelled out because the list has to hold one common type. A
    // signal with parameters would not fit it.
    for (void (Form::*signal)() : {&Form::orderTypeChanged, &Form::orderSideChanged, &Form::priceTextChanged, &Form::countTextChanged,
                                   &Form::sliderPercentChanged, &Form::formTextsChanged, &Form::tpSlOnChanged, &Form::planMarketChanged,
                                   &Form::triggerTextChanged, &Form::signedInChanged})
        formSignals.push_back(std::make_unique<QSignalSpy>(&form, signal));
    QSignalSpy maxLong(rows, &FuturesBuySellButtonWidgetState::maxLongChanged);
    QSignalSpy maxShort(rows, &FuturesBuySellButtonWidgetState::maxShortChanged);
    QSignalSpy buyLabel(rows, &FuturesBuySellButtonWidgetState::buyLabelChanged);
    QSignalSpy marginLong(rows, &FuturesBuySellButtonWidgetState::marginLongChanged);
    QSignalSpy strategy(rows, &FuturesBuySellButtonWidgetState::strategyChanged);
    QSignalSpy canPlace(rows, &FuturesBuySellButtonWidgetState::canPlaceChanged);
    const QString before = rows->maxLong();

    FuturesPriceModel mark = n.state().markPriceM;
    ASSERT_FALSE(mark.p.isEmpty());
    // Doubling moves the maxima far enough that rounding of the shown sizes cannot hide it. The
    // rest of the model is copied from the state and stays as it was.
    mark.p = (Decimal::fromString(mark.p) * Decimal(2)).toString();
    n.updateMarkPrice(mark);

    EXPECT_NE(rows->maxLong(), before);
    // Checked without a wait: the rows are worked out within updateMarkPrice.
    EXPECT_EQ(maxLong.count(), 1);
    EXPECT_EQ(maxShort.count(), 1);
    EXPECT_EQ(buyLabel.count() + marginLong.count() + strategy.count() + canPlace.count(), 0);
    for (const auto& spy : formSignals)
        EXPECT_EQ(spy->count(), 0) << "the form's own bindings are not run for the buttons' rows: " << spy->signal().toStdString();
    // The map gives the new maximum when it is read, although its change signal was among those
    // that stayed at 0. Whatever must follow a maximum as it moves has to bind to the row's own
    // property.
    EXPECT_EQ(form.texts().value(QStringLiteral("maxLong")).toString(), rows->maxLong()) << "the whole map keeps the rows";
}

// The closable sizes show only while closing: opening, a new position works out and tells neither of
// them; closing, or back from a hidden page, they show the position of now.
TEST_P(FuturesEntryScreens, TheClosableRowsAreWorkedOutOnlyWhileShown)
{
    auto& n = ready();
    FuturesTradeFormStackWidgetState form;
    form.selectOrderType(int(FuturesOrderType::MARKET));
    FuturesBuySellButtonWidgetState* rows = form.buttons();
    ASSERT_TRUE(waitFor([&] { return !rows->maxLong().startsWith(QLatin1String("--")); }));
    QSignalSpy closeLong(rows, &FuturesBuySellButtonWidgetState::closeLongChanged);
    QSignalSpy closeShort(rows, &FuturesBuySellButtonWidgetState::closeShortChanged);
    // Replaces the whole list with one position, so each call leaves a single long of the given
    // size.
    const auto hold = [&](const char* size) {
        FuturesPositionModel p = btcUsdtIsolatedLongForTest();
        p.positionSize = QString::fromLatin1(size);
        n.updateAllPositionList({p});
    };
    hold("20");
    hold("30");
    EXPECT_EQ(closeLong.count() + closeShort.count(), 0) << "hidden while opening";

    form.selectOrderSide(1);
    const QString closing = rows->closeLong();
    EXPECT_FALSE(closing.startsWith(QLatin1String("--"))) << closing.toStdString();
    // One signal for two sizes: 20 was replaced by 30 before the side changed, so 30 is the first
    // size worked out.
    EXPECT_EQ(closeLong.count(), 1);

    rows->setPageVisible(false);
    hold("10");
    // Reading the row returns the text kept from size 30 and does not work out a new one, although
    // the state already holds 10.
    EXPECT_EQ(rows->closeLong(), closing) << "nothing is worked out while the page is hidden";
    rows->setPageVisible(true);
    EXPECT_NE(rows->closeLong(), closing) << "shown again, the rows are of now";
    // The second signal is for 10, told when the page comes back and not when the position
    // changed.
    EXPECT_EQ(closeLong.count(), 2);
}

// A new price sizes each side of the order once, however many rows read the side (its maximum,
// margin, liquidation price, quantity caption), the slider's share of the maximum included.
TEST_P(FuturesEntryScreens, ANewPriceSizesEachSideOfTheOrderOnce)
{
    auto& n = ready();
    n.updateAllPositionList({btcUsdtIsolatedLongForTest()});
    // Used without a form, so that the engines counted below are those the rows ask for.
    FuturesBuySellButtonWidgetState rows;
    struct Case
    {
        const char* what;
        FuturesStateCopy form;
    };
    // The cases run on one state with no reset between them, so each is applied over what the one
    // before left. The limit price is the ticker's close at the moment this array is built.
    const Case cases[] = {
        {"a typed market order", {.orderSide = PositionDirection::OPEN, .orderType = FuturesOrderType::MARKET,
                                  .countInputValue = QStringLiteral("0.01"), .sliderValue = 0}},
        {"half the most by the slider", {.orderType = FuturesOrderType::LIMIT,
                                         .priceInputValue = n.state().tickerM.c, .sliderValue = 50}},
        {"closing half the position", {.orderSide = PositionDirection::CLOSE, .sliderValue = 50}},
    };
    for (const Case& c : cases) {
        n.apply(c.form);
        FuturesPriceModel mark = n.state().markPriceM;
        mark.p = (Decimal::fromString(mark.p) * Decimal(2)).toString();
        // Read after the form is applied, because applying it may build engines too. The
        // difference then belongs to the price update alone.
        const quint64 built = FuturesMath::builtCount();
        n.updateMarkPrice(mark);
        EXPECT_EQ(FuturesMath::builtCount() - built, 2u) << c.what << ": one engine per side";
        // Shows that the two engines led to a real maximum. It is read after the count, so the
        // reading cannot add to it.
        EXPECT_FALSE(rows.maxLong().startsWith(QLatin1String("--"))) << c.what;
    }
}

// TEST_P only describes the tests. They run once this line gives the suite its parameters, so it
// has to stay when tests are added or moved.
INSTANTIATE_PAGE_THEMES(FuturesEntryScreens);
} // namespace

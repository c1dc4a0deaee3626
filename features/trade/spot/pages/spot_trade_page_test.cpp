/*
 * Runs the spot trade page's state object and its QML against a sandbox exchange and checks the
 * figures shown, the order list and the request bodies sent. The flow tests start a page and poll
 * until ticker, book, orders or balances have arrived, since that data comes in over requests and
 * sockets. The themed tests load the QML with autoStart off and fill the state by hand, and the
 * rule tests call static functions or feed a provider directly. Ticker and book providers, snack
 * bars, screen scale and event bus are shared by the whole process, so tests that touch them reset
 * them. A live page is stopped before the providers are reset.
 */
#include "features/trade/spot/pages/spot_trade_page_state.h"

#include "common/models/authorize_token.h"
#include "common/service/event_bus.h"
#include "common/service/init_service.h"
#include "common/service/user_service.h"
#include "common/theme/app_fonts.h"
#include "common/theme/app_theme_data.h"
#include "common/theme/screen_util.h"
#include "features/trade/common/apis/config_repositories.h"
#include "features/trade/common/global_state/spot_provider.h"
#include "features/trade/common/utils/dateformat.h"
#include "features/trade/common/utils/spot_trade_prefs.h"
#include "features/trade/common/web_socket/spot_web_socket_manager.h"
#include "features/trade/common/web_socket/trade_socket_fixture_test.h"
#include "features/trade/spot/spot_form_fixture_test.h"
#include "features/trade/spot/widgets/spot_input_min_hint_widget.h"
#include "platform/get/get.h"
#include "platform/preferences/preferences.h"
#include "sandbox/src/spot_trading/sandbox_spot_trading.h"
#include "tests/support/page_harness.h"

#include "common/network/submit_failure.h"
#include "l10n/lt.h"

#include <QQuickItem>
#include <QSignalSpy>
#include <functional>

namespace {

// The order form fixture wrapped around the socket fixture, so one test can use the form, the
// private socket and the sandbox together.
class SpotTradePageFlow : public SpotFormFixture<TradeSocketTest>
{
protected:
    // Without a usdt entry value() gives an empty string, so waiting for "10000" also waits for
    // the balances to have arrived at all.
    QString usdtAvailable(SpotTradePageState& page) { return page.balances().value("usdt"); }
};

TEST_F(SpotTradePageFlow, PlaceALimitBuySeeItOpenCancelItAndTheBalanceIsBack)
{
    signIn();
    SpotTradePageState page;
    page.form()->setPauseMs(0);
    page.start("btc_usdt");
    // Both are needed before going on: the last price is dereferenced below, and 10000 is the
    // starting figure the frozen amount is taken from.
    ASSERT_TRUE(waitFor([&] { return page.form()->lastPrice().has_value() && usdtAvailable(page) == "10000"; }));
    ASSERT_TRUE(page.form()->marketConfig().has_value());

    // A buy at half the market price stays open instead of filling, which leaves something to
    // cancel. The result is cut to two decimals: 65000.13 / 2 = 32500.065 gives 32500.06.
    const Decimal half = Decimal::fromString(*page.form()->lastPrice()).divide(Decimal(2), 2, Decimal::Rounding::Floor);
    page.form()->editPrice(half.toString());
    page.form()->editQuantity("0.01");
    bool placed = false;
    // The coroutine takes its pointers as parameters, which are copied into its frame. Captures
    // would live in this temporary lambda, which is gone at the end of the statement while the
    // coroutine may still be suspended.
    [](SpotTradePageState* p, bool* out) -> QCoro::Task<> { *out = co_await p->form()->submitTask(); }(&page, &placed);
    ASSERT_TRUE(waitFor([&] { return page.openOrderList().size() == 1; }));
    EXPECT_TRUE(placed);
    const QString id = page.openOrderList().first().orderId.value_or(QString());
    const Decimal frozen = half * Decimal::fromString("0.01");
    // An open buy freezes price times quantity: at 32500.06 that is 325.0006, leaving 9674.9994.
    // Comparing as Decimal keeps trailing zeros in the text from mattering.
    ASSERT_TRUE(waitFor([&] { return Decimal::fromString(usdtAvailable(page)) == Decimal(10000) - frozen; }));

    page.cancelOrder(id);
    // The cancel is only complete when both have happened: the order has left the list and the
    // frozen part is back in the available balance.
    ASSERT_TRUE(waitFor([&] { return page.openOrderList().isEmpty() && usdtAvailable(page) == "10000"; }));
    // The search is on the raw bytes, so it also relies on the JSON being written without spaces
    // after the colons.
    const auto body = sandbox().requests("/v1/spot/order/order").first().body;
    EXPECT_TRUE(body.contains(R"("type":"LIMIT")")) << body.toStdString();
}

// Every way an order can fail ends the submission, says why and never says it was placed; the
// next tap sends again.
TEST_F(SpotTradePageFlow, EveryOrderFailureEndsTheSubmissionAndIsShown)
{
    signIn();
    SpotTradePageState page;
    SpotTradeLeftWidgetState* form = page.form();
    form->setPauseMs(0);
    page.start("btc_usdt");
    ASSERT_TRUE(waitFor([&] { return form->lastPrice().has_value() && usdtAvailable(page) == "10000"; }));
    // Half the market price again, so the retries that succeed stay open. At a last price of 65000
    // each freezes 325, so the five of them take 1625 and the 10000 balance covers every round.
    const QString price = Decimal::fromString(*form->lastPrice()).divide(Decimal(2), 2, Decimal::Rounding::Floor).toString();
    const QString path = QStringLiteral("/v1/spot/order/order");
    // An order that may have been booked (a 5xx, no answer, a dropped connection) is said to be of
    // unknown outcome, not as failed.
    const QString unknown = submit_failure::outcomeUnknownText();
    // One way for the order request to go wrong, with the single message the user must then see.
    struct Case
    {
        const char* kind;
        SandboxHttpFault fault;
        QString shown;
    };
    // Each fault is given a count of 1, because the second submission of the same round has to get
    // through. The delay of 600,000 is far longer than the clock is moved below, so that case can
    // only end by the client giving up.
    const Case cases[] = {
        {"HTTP 500", SandboxHttpFault::withStatus(500, 1), unknown},
        {"HTTP 503", SandboxHttpFault::withStatus(503, 1), unknown},
        {"business error", SandboxHttpFault::refused(3010, QStringLiteral("Insufficient balance"), 1),
         QStringLiteral("Insufficient balance")},
        {"time-out", SandboxHttpFault::delayed(600'000, 1), unknown},
        {"dropped connection", SandboxHttpFault::dropped(1), unknown},
    };
    // Starts a submission and returns while it may still be running; the caller polls done.
    // Clearing done first lets the same flag serve both submissions of a round.
    auto submit = [&](bool* done, bool* placed) {
        *done = false;
        // placed is written before done, so once done is true the result can be read.
        [](SpotTradeLeftWidgetState* f, bool* d, bool* p) -> QCoro::Task<> {
            *p = co_await f->submitTask();
            *d = true;
        }(form, done, placed);
    };
    for (const Case& c : cases) {
        // Messages pile up in a shared object; clearing it makes the ones checked below belong to
        // this round alone.
        SnackBarState::instance().resetForTest();
        sandbox().injectHttpFault(path, c.fault);
        // The sandbox keeps requests from earlier rounds, two for each, so the third round starts
        // at 4. Counts are therefore compared with this figure and not with fixed numbers.
        const auto sent = sandbox().requests(path).size();
        form->editPrice(price);
        form->editQuantity("0.01");
        // placed starts as true, so the check for false below can only pass if the submission
        // really wrote its result.
        bool done = false, placed = true;
        submit(&done, &placed);
        // The request must have reached the sandbox before the clock is moved, or the time-out
        // case could spend its time before there is a request to time out.
        ASSERT_TRUE(waitFor([&] { return sandbox().requests(path).size() > sent; })) << c.kind;
        // a request that never comes back ends at the client's time-out
        for (int i = 0; i < 5 && !waitFor([&] { return done; }, 300); ++i)
            advance(10'000);
        // At most five steps of 10,000 have passed, well short of the 600,000 delay, so a late
        // answer cannot be what ended the submission.
        ASSERT_TRUE(done) << c.kind;
        EXPECT_FALSE(placed) << c.kind;
        EXPECT_FALSE(form->submitting()) << c.kind;
        // The whole list is compared, so a second message for the same failure fails the test as
        // much as a missing one.
        EXPECT_EQ(shownErrors(), QStringList{c.shown}) << c.kind;
        for (const auto& m : SnackBarState::instance().calls())
            EXPECT_NE(m.kind, SnackBarKind::success) << c.kind;
        EXPECT_EQ(form->quantityText(), "0.01") << c.kind << ": the fields stay";

        // Nothing is typed again: the retry goes out with the price and quantity the failed
        // attempt left in the fields.
        submit(&done, &placed);
        ASSERT_TRUE(waitFor([&] { return done; })) << c.kind;
        EXPECT_TRUE(placed) << c.kind << ": the next tap sends";
        // Exactly two more requests, the failed one and the retry. A third would mean the form
        // resent by itself, which could book an order twice when the first outcome is unknown.
        EXPECT_EQ(sandbox().requests(path).size(), sent + 2) << c.kind;
    }
}

TEST_F(SpotTradePageFlow, PushedOrdersOfOtherBusinessesStayOutAndNewOnesGoByTime)
{
    signIn();
    SpotTradePageState page;
    // Hands an order change straight to the page's listener method, with no socket in between, so
    // the list can be read right after each push without waiting.
    auto push = [&](const char* id, const char* state, std::optional<qint64> time, std::optional<SpotBizType> bt) {
        SpotOrderInfo o;
        o.orderId = QString::fromLatin1(id);
        o.symbol = QStringLiteral("btc_usdt");
        o.state = QString::fromLatin1(state);
        o.time = time;
        o.bt = bt;
        page.didReceiveOrderChange(o);
    };
    auto ids = [&] {
        QStringList out;
        for (const auto& o : page.openOrderList())
            out << o.orderId.value_or(QString());
        return out;
    };
    // The times arrive as 300, 500, 400, so neither appending nor prepending would give the
    // expected b, c, a.
    push("a", "NEW", 300, SpotBizType::SPOT);
    push("b", "NEW", 500, SpotBizType::SPOT);
    push("c", "NEW", 400, std::nullopt); // no business type: a spot order
    EXPECT_EQ(ids(), (QStringList{"b", "c", "a"})) << "placed by time, newest first";
    // With times 900 and 950 these two would head the list if they were let in, so a missing
    // filter shows at once.
    push("m", "NEW", 900, SpotBizType::LEVER);
    push("f", "NEW", 950, SpotBizType::FUTURES);
    push("a", "CANCELED", 300, SpotBizType::LEVER); // another business's order of the same id
    EXPECT_EQ(ids(), (QStringList{"b", "c", "a"}));
    // An update of an order already listed changes it in place: c keeps its position after b
    // although its time is now 999 against 500.
    push("c", "PARTIALLY_FILLED", 999, SpotBizType::SPOT);
    // A final state from the spot business itself does remove the order, unlike the cancel with
    // the same id from the other business above.
    push("a", "FILLED", 300, SpotBizType::SPOT);
    EXPECT_EQ(ids(), (QStringList{"b", "c"}));
}

TEST_F(SpotTradePageFlow, TheOrderPanelSideFollowsThePreferenceAtOnce)
{
    auto* init = Get::put(new InitService());
    // The captcha answer lands (and says it changed) before the page listens.
    ASSERT_TRUE(waitFor([&] { return init->captchaKey() != InitService::defaultCaptchaKey(); }));
    SpotTradePageState page;
    // The spy is attached only after the captcha change has gone by, so the signals it counts come
    // from the layout switch.
    QSignalSpy spy(&page, &SpotTradePageState::layoutChanged);
    // With no preference set the form is not on the left; the switch below therefore is a real
    // change.
    EXPECT_FALSE(page.layoutLeft());
    init->setSpotOrderLayoutType(OrderLayoutType::left);
    // Read straight after the setter with no wait: the page has to follow the preference within
    // the same call.
    EXPECT_TRUE(page.layoutLeft());
    EXPECT_GE(spy.count(), 1);
    Get::remove<InitService>();
}

TEST_F(SpotTradePageFlow, SignOutClearsEveryUserFigureAtOnce)
{
    UserService* user = signIn();
    SpotTradePageState page;
    page.start("btc_usdt");
    ASSERT_TRUE(waitFor([&] { return usdtAvailable(page) == "10000"; }));
    // The balance channel must be subscribed before the push, because a push with no subscriber
    // would reach nobody and the wait below would run out.
    ASSERT_TRUE(waitFor([&] {
        return sandbox().subscriptions(SandboxSocketKind::SpotPrivate).contains(QStringLiteral("balance"));
    }));
    // a pushed balance is balance minus frozen, exactly
    sandbox().pushSpotBalance("usdt", "0.3", "0.1", "tok-access-123");
    // In binary doubles 0.3 - 0.1 comes out as 0.19999999999999998, so this text only matches when
    // the subtraction is done in decimal.
    ASSERT_TRUE(waitFor([&] { return usdtAvailable(page) == "0.2"; }));

    // A token built from an empty object signs the user out. The checks that follow do not wait,
    // so the page has to clear itself while the token is being set.
    user->setAuthToken(AuthorizeToken::fromJson(QJsonObject{}));
    EXPECT_TRUE(page.balances().isEmpty());
    EXPECT_TRUE(page.openOrderList().isEmpty());
    EXPECT_EQ(page.form()->availableText(), "-");
    // a push still in flight for the old key changes nothing: once the socket has read it and handed it
    // to whoever still listens, the page is still empty
    struct Seen : web_socket::SpotPrivateListener
    {
        // Counts the balance pushes that get through. The page is expected to show no change, so
        // it takes a second listener to tell an ignored push from one that has not arrived yet.
        int balances = 0;
        void didReceiveBalanceChange(const SpotBalance&) override { ++balances; }
    } seen;
    web_socket::SpotPrivateWsManager::instance().addListener(&seen);
    // A result of 0 means no socket took the push; there is then nothing to wait for, and waiting
    // would only fail the test.
    if (sandbox().pushSpotBalance("usdt", "5", "0", "tok-access-123") > 0) {
        EXPECT_TRUE(waitFor([&] { return seen.balances > 0; }));
    }
    // The manager outlives this test and was handed a pointer to a local object, so the listener
    // has to be taken out before that object goes away.
    web_socket::SpotPrivateWsManager::instance().removeListener(&seen);
    EXPECT_TRUE(page.balances().isEmpty());
}

// An order that fills and a balance that moves while the private socket is down are never pushed:
// the page reads both again once the socket is back.
TEST_F(SpotTradePageFlow, AfterThePrivateSocketDropsTheOpenOrdersAndBalancesAreReadAgain)
{
    signIn();
    // The sandbox's own order book and accounts, changed directly to stand for what happens on the
    // server while the client is cut off.
    auto& book = SandboxSpotTrading::of(sandbox());
    // The accounts are keyed by access token, so this has to be the one signIn uses, or the page
    // would read another account.
    const QString token = QStringLiteral("tok-access-123");
    SandboxSpotTrading::Order o;
    o.id = 42, o.symbol = "btc_usdt", o.side = "BUY", o.type = "LIMIT", o.timeInForce = "GTC", o.state = "NEW";
    o.price = Decimal(100), o.origQty = Decimal(1), o.time = o.updatedTime = 1700000000000;
    // The order is in the account before the page starts, so the page's first read already returns
    // it.
    book.account(token).open.append(o);
    SpotTradePageState page;
    page.start("btc_usdt");
    auto& m = web_socket::SpotPrivateWsManager::instance();
    // The starting state must be complete, subscription and both first reads included. Otherwise a
    // first read finishing late could pass for the second read this test is about.
    ASSERT_TRUE(waitFor([&] {
        return connected(m) && sandbox().subscriptions(SandboxSocketKind::SpotPrivate).contains("order") &&
               page.openOrderList().size() == 1 && usdtAvailable(page) == "10000";
    }));

    sandbox().closeSockets(SandboxSocketKind::SpotPrivate);
    // The client has to have noticed the drop before the server side changes, so that the new
    // figures can only come from a read made after reconnecting.
    ASSERT_TRUE(waitFor([&] { return !connected(m); }));
    book.account(token).open.clear();
    book.setBalance(token, "usdt", Decimal(9000));
    // Moves the clock by the reconnect interval so that the retry falls due without waiting for it
    // in real time.
    advance(web_socket::AppWebSocket::reconnectIntervalMs);
    EXPECT_TRUE(waitFor([&] { return page.openOrderList().isEmpty() && usdtAvailable(page) == "9000"; }))
        << page.openOrderList().size() << " open, usdt " << usdtAvailable(page).toStdString();
    EXPECT_EQ(m.count("order"), 1) << "read again, not subscribed again";
}

// Runs each test once per theme, the theme being the test parameter. The page is loaded with
// autoStart off, so what it draws comes from the state set in the test.
class SpotTradePageScreens : public ThemedPageTest
{
};

TEST_P(SpotTradePageScreens, FormAndOpenOrdersRender)
{
    SpotTradePageState state;
    // Two decimals for price and quote amounts and four for quantity; the texts expected below
    // follow from these.
    state.form()->setMarketConfig(SpotMarketConfig::fromJson(
        QJsonObject{{"symbol", "btc_usdt"}, {"baseCurrency", "btc"}, {"quoteCurrency", "usdt"}, {"pricePrecision", 2},
                    {"quantityPrecision", 4}, {"quoteCurrencyPrecision", 2}, {"tradingEnabled", true}}));
    state.form()->setAvailableBalances(QHash<QString, QString>{{"usdt", "1234.5678"}, {"btc", "0.5"}});
    state.form()->setTicker("btc_usdt", QString("65000.12"));
    state.form()->editPrice("65000");
    state.form()->editQuantity("0.01");
    QObject* root = page().load(QStringLiteral("qrc:/App/features/trade/spot/pages/SpotTradePage.qml"),
                                {{"pageState", QVariant::fromValue(&state)}, {"autoStart", false}});
    ASSERT_TRUE(root);
    page().settle();
    // The balance is cut to two decimals, not rounded: 1234.5678 shows as 1,234.56, where rounding
    // would promise 1,234.57.
    EXPECT_EQ(page().text("availableText"), "1,234.56 USDT");
    // 65000 x 0.01 = 650, written without trailing zeros.
    EXPECT_EQ(page().text("totalField"), "650");
    // At 0 % the slider is empty in either theme: none of the filled colour, all of the empty one.
    const AppColors& colours = AppThemeData::colorsFor(GetParam() == PageTheme::Dark ? Brightness::dark : Brightness::light);
    QQuickItem* slider = page().item("percentSlider");
    EXPECT_EQ(slider->property("inactiveColor").value<QColor>(), colours.cardBg1());
    EXPECT_EQ(slider->property("activeColor").value<QColor>(), colours.white78());
    EXPECT_EQ(slider->property("value").toDouble(), 0.0);
    EXPECT_TRUE(slider->property("sliderState").isValid()) << "the app's node slider";
    // Signed out, the orders tab holds the app's one sign-in placeholder: sign up and sign in.
    EXPECT_TRUE(page().item("emptyNoLoginWidget")->isVisible());
    EXPECT_TRUE(page().item("emptyNoLoginRegister")->isVisible());
    page().screenshot(shotName(QStringLiteral("spot_trade_page")));
    page().tap("sideSell");
    page().settle();
    // Selling names the base currency by its configured display name (empty when not cached).
    const auto btc = CurrencyConfigRepository::instance().getCurrencyConfig("btc");
    // The space stays even when no display name is cached, so the expected text is then "0.5 "
    // with the blank at its end.
    EXPECT_EQ(page().text("availableText"), "0.5 " + (btc ? btc->displayName.value_or(QString()) : QString()));
    page().screenshot(shotName(QStringLiteral("spot_trade_page_sell")));
    // A note market while buying: no slider and no maximum row, the fee block instead.
    state.form()->setNftMode(true);
    page().tap("sideBuy");
    state.form()->editPrice("2");
    state.form()->chooseFaceValue("100");
    page().settle();
    EXPECT_FALSE(page().item("percentSlider")->isVisible());
    EXPECT_TRUE(page().item("nftFeeBlock")->isVisible());
    // Price 2 times face value 100 is 200; no fee is set in this state, so the total with fee is
    // the same figure.
    EXPECT_EQ(page().text("nftTotalWithFeeText"), "200 USDT");
    page().screenshot(shotName(QStringLiteral("spot_trade_page_note_buy")));
}

// The order row shares its width 208 : 167 between the form and the book, the form on the right by
// default; its gap and the gap above the bottom tabs follow the screen.
TEST_P(SpotTradePageScreens, TheOrderRowSharesItsWidthAndItsGapsFollowTheScreen)
{
    // The destructor puts the shared screen scale back even when an ASSERT leaves the test early;
    // otherwise later tests would measure with this screen size.
    struct Reset { ~Reset() { ScreenUtil::instance().resetForTest(); } } reset;
    // The same 414 x 600 is given to the page load below. The scales are read after this call
    // because they depend on it.
    ScreenUtil::instance().configure(414, 600);
    const double w = ScreenUtil::instance().scaleWidth(), hs = ScreenUtil::instance().scaleHeight();
    SpotTradePageState state;
    ASSERT_TRUE(page().load(QStringLiteral("qrc:/App/features/trade/spot/pages/SpotTradePage.qml"),
                            {{"pageState", QVariant::fromValue(&state)}, {"autoStart", false}}, PageLoadOptions{{414, 600}, true}));
    page().settle();
    const QQuickItem* row = page().item("orderRow");
    const QQuickItem* form = page().item("spotTradeLeftWidget");
    const QQuickItem* book = page().item("spotTradeRightWidget");
    EXPECT_DOUBLE_EQ(row->property("spacing").toDouble(), 15 * w);
    EXPECT_GT(form->x(), book->x()) << "the right layout puts the form on the right";
    // Measured from the right edge of the book to the left edge of the form, so it proves the
    // drawn gap and not just the spacing property.
    EXPECT_NEAR(form->x() - (book->x() + book->width()), 15 * w, 0.5);
    // The ratio is about 1.2455; comparing it instead of the two widths keeps the check
    // independent of the screen's width.
    EXPECT_NEAR(form->width() / book->width(), 208.0 / 167.0, 0.01);
    EXPECT_DOUBLE_EQ(page().item("spotTradeBottomGap")->height(), 20 * hs);
    // The row's inset and the two columns' fixed height, and the form's own pieces, in screen units.
    EXPECT_DOUBLE_EQ(row->x(), 16 * w);
    // Heights and radii follow the height scale. The button's radius of 18 is half its height of
    // 36, which makes its ends fully round.
    const struct { const char* item; const char* property; double expected; } sizes[] = {
        {"spotTradeRightWidget", "height", 372 * hs}, {"spotTradeLeftWidget", "height", 372 * hs},
        {"sideTabs", "height", 28 * hs},             {"orderTypeBox", "height", 26 * hs},
        {"submitButton", "height", 36 * hs},          {"submitButton", "radius", 18 * hs},
        {"depthStepBox", "height", 20 * hs},
    };
    for (const auto& s : sizes)
        EXPECT_NEAR(page().item(s.item)->property(s.property).toDouble(), s.expected, 0.01) << s.item << " " << s.property;
    // What the fields leave stands above the available row; the button ends the column.
    const QQuickItem* submit = page().item("submitButton");
    // The button's lower edge is mapped into the form's coordinates, so items nested in between do
    // not distort the comparison.
    EXPECT_NEAR(submit->mapToItem(form, QPointF(0, submit->height())).y(), form->height(), 0.5);

    // A step error line the free space cannot take pushes the button down; nothing is drawn over it.
    SpotTradeLeftWidgetState* fields = state.form();
    // Five quantity decimals this time, so that 0.15325 is a permitted number of digits and only
    // the step can object to it.
    fields->setMarketConfig(SpotMarketConfig::fromJson(
        QJsonObject{{"symbol", "btc_usdt"}, {"baseCurrency", "btc"}, {"quoteCurrency", "usdt"}, {"pricePrecision", 2},
                    {"quantityPrecision", 5}, {"quoteCurrencyPrecision", 2}, {"tradingEnabled", true}}));
    // 0.15325 / 0.001 = 153.25 is not a whole number of steps, which brings up the step error.
    fields->setQuantityStep(0.001);
    fields->editPrice("65000");
    fields->editQuantity("0.15325");
    page().settle();
    const QQuickItem* error = page().item("stepError");
    ASSERT_TRUE(error->isVisible());
    // The button's top edge must lie at or below the error line's bottom edge, both in the form's
    // coordinates.
    EXPECT_GE(submit->mapToItem(form, QPointF()).y(), error->mapToItem(form, QPointF(0, error->height())).y());
    // The button must still end the column after being pushed, so the form has to grow with the
    // error line instead of letting the button stick out.
    EXPECT_NEAR(submit->mapToItem(form, QPointF(0, submit->height())).y(), form->height(), 0.5);
}

TEST_P(SpotTradePageScreens, ThePriceFieldShowsThePriceThatWillBeSent)
{
    SpotTradePageState state;
    SpotTradeLeftWidgetState* form = state.form();
    form->setMarketConfig(SpotMarketConfig::fromJson(
        QJsonObject{{"symbol", "btc_usdt"}, {"baseCurrency", "btc"}, {"quoteCurrency", "usdt"}, {"pricePrecision", 2},
                    {"quantityPrecision", 4}, {"quoteCurrencyPrecision", 2}, {"tradingEnabled", true}}));
    form->setAvailableBalances(QHash<QString, QString>{{"usdt", "1000"}, {"btc", "0.5"}});
    form->setTicker("btc_usdt", QString("65000.12"));
    ASSERT_TRUE(page().load(QStringLiteral("qrc:/App/features/trade/spot/pages/SpotTradePage.qml"),
                            {{"pageState", QVariant::fromValue(&state)}, {"autoStart", false}}));
    page().settle();
    // Settles before each read, because bindings and layout may still be catching up with a change
    // made from C++.
    auto shown = [&] {
        page().settle();
        return page().text("priceField");
    };
    // Type 1 is a market order and type 0 a limit order; a market order has no price to show, so
    // the field carries a word instead.
    form->selectOrderType(1);
    EXPECT_EQ(shown(), "Market");
    // back to a limit order: the last price, shown and sent
    form->selectOrderType(0);
    EXPECT_EQ(shown(), "65000.12");
    EXPECT_EQ(form->priceText(), "65000.12");
    form->depthClick("64000.5", "btc_usdt");
    EXPECT_EQ(shown(), "64000.5");
    // typed, then picked in the book: the field follows the value again
    page().typeText("priceField", "1");
    // The typed 1 is added at the end of 64000.5 and gives 64000.51, which still fits the two
    // price decimals.
    EXPECT_EQ(form->priceText(), "64000.51");
    // Typing in a QML field can cut it loose from the value it was bound to, so a later change
    // from C++ has to be seen to reach it again.
    form->depthClick("63000", "btc_usdt");
    EXPECT_EQ(shown(), "63000");
    form->selectOrderType(1);
    EXPECT_EQ(shown(), "Market");
    form->selectOrderType(0);
    // Compared with the form's own price and not with a fixed number: what matters is that the
    // field and the order agree.
    EXPECT_EQ(shown(), form->priceText());
    page().screenshot(shotName(QStringLiteral("spot_trade_page_limit_after_market")));

    // a note market's total follows the chosen note and takes no typing
    form->setNftMode(true);
    form->editPrice("2");
    form->chooseFaceValue("100");
    page().settle();
    EXPECT_FALSE(page().item("totalField")->isEnabled());
    // The chosen note is the quantity, so 100 at a price of 2 makes the total of 200 checked next.
    EXPECT_EQ(form->quantityText(), "100");
    EXPECT_EQ(page().text("totalField"), "200");
}

// Parameterised tests do not run until they are instantiated, so a new themed fixture needs a line
// like this one.
INSTANTIATE_PAGE_THEMES(SpotTradePageScreens);

} // namespace

namespace {

// Loads the dialogs on their own, with no page state behind them; what they show is handed in as
// initial properties.
class SpotTradeDialogScreens : public ThemedPageTest
{
};

TEST_P(SpotTradeDialogScreens, WarningAndConfirmationRender)
{
    const struct
    {
        // 0 is a buy and 1 a sell. A buyer is warned about a price above the market and a seller
        // about one below it, so the texts are not interchangeable.
        int side;
        const char* text;
        const char* shot;
    } cases[] = {
        {0, "Your order price is 5% higher than the latest transaction price. Are you sure to place the order?",
         "spot_price_warning_buy"},
        {1, "Are you sure you want to place an order 5% below the latest transaction price?", "spot_price_warning"},
    };
    for (const auto& c : cases) {
        // The dialog is loaded afresh for each side, which is also what lets the tick be checked
        // in its initial state twice.
        ASSERT_TRUE(page().load(QStringLiteral("qrc:/App/features/trade/spot/pages/dialogs/TradeMostCbDialog.qml"),
                                {{"state", c.side}}, PageLoadOptions{{311, 200}, false}));
        page().settle();
        EXPECT_EQ(page().text("mostTipText"), QString::fromUtf8(c.text)) << "side " << c.side;
        QQuickItem* tick = page().item("mostTipCheck");
        EXPECT_EQ(tick->property("label").toString(), QStringLiteral("Do not remind me again within 1 hour."));
        EXPECT_FALSE(tick->property("checked").toBool()) << "unticked each time it opens";
        page().screenshot(shotName(QString::fromLatin1(c.shot)));
    }
}

// The rows a user reads before the order goes, in order, by the kind of order and market.
TEST_P(SpotTradeDialogScreens, ConfirmationRenders)
{
    using Rows = QList<std::pair<QString, QString>>;
    // Each case pairs the dialog's input properties with the rows expected from them. A note sell
    // adds the serial number, while a note buy replaces the fill amount with the fees and the
    // total including them: 100 + 0.2 = 100.2, passed in ready made.
    const struct
    {
        const char* what;
        // For a market order unitIndex says which currency the quantity is in. With 1 the 100 is
        // quote currency and appears as "Fill Amount 100 USDT"; with 0 the 0.5 is base currency
        // and appears as "Quantity 0.5 BTC".
        QVariantMap properties;
        QString pair, side;
        Rows rows;
        // Null means the case is checked but no screenshot is taken.
        const char* shot;
    } cases[] = {
        {"limit buy",
         {{"state", 0}, {"orderType", 0}, {"price", "65000"}, {"quantity", "0.01"}, {"total", "650"},
          {"baseName", "BTC"}, {"quoteName", "USDT"}},
         "BTC/USDT", "Buy",
         {{"Type", "Limit Order"}, {"Order Price", "65000 USDT"}, {"Quantity", "0.01 BTC"}, {"Fill Amount", "650 USDT"}},
         "spot_order_confirmation"},
        {"market buy in the quote currency",
         {{"state", 0}, {"orderType", 1}, {"quantity", "100"}, {"unitIndex", 1}, {"baseName", "BTC"},
          {"quoteName", "USDT"}},
         "BTC/USDT", "Buy", {{"Type", "Market Order"}, {"Order Price", "Market"}, {"Fill Amount", "100 USDT"}}, nullptr},
        {"market sell in the base currency",
         {{"state", 1}, {"orderType", 1}, {"quantity", "0.5"}, {"unitIndex", 0}, {"baseName", "BTC"},
          {"quoteName", "USDT"}},
         "BTC/USDT", "Sell", {{"Type", "Market Order"}, {"Order Price", "Market"}, {"Quantity", "0.5 BTC"}}, nullptr},
        {"note sell",
         {{"state", 1}, {"orderType", 0}, {"noteMarket", true}, {"nftId", "VN-7"}, {"price", "1"}, {"quantity", "100"},
          {"total", "100"}, {"baseName", "vNote"}, {"quoteName", "USDT"}},
         "vNote/USDT", "Sell",
         {{"Type", "Limit Order"}, {"Order Price", "1 USDT"}, {"Softnote serial number", "VN-7"}, {"Quantity", "100 vNote"},
          {"Fill Amount", "100 USDT"}},
         "spot_order_confirmation_note_sell"},
        {"note buy",
         {{"state", 0}, {"orderType", 0}, {"noteMarket", true}, {"price", "1"}, {"quantity", "100"}, {"total", "100"},
          {"feeAmount", "0.2"}, {"totalWithFee", "100.2"}, {"baseName", "vNote"}, {"quoteName", "USDT"}},
         "vNote/USDT", "Buy",
         {{"Type", "Limit Order"}, {"Order Price", "1 USDT"}, {"Quantity", "100 vNote"}, {"Fees", "0.2 USDT"},
          {"Total (Including Fees)", "100.2 USDT"}},
         nullptr},
    };
    // The full set of rows across all kinds of order. The shown rows are gathered in this
    // sequence, so the expected lists must follow it too.
    const QStringList rowNames{"rowType", "rowPrice", "rowSerial", "rowQuantity", "rowFillAmount", "rowFees", "rowNftTotal"};
    // Only a signed-in user confirms an order (the shared rows draw "--" for a guest).
    const bool ownUser = Get::tryFind<UserService>() == nullptr;
    UserService* user = ownUser ? Get::put(new UserService()) : Get::find<UserService>();
    user->setAuthToken(AuthorizeToken::fromJson({{"accessToken", "a"}, {"refreshToken", "r"}, {"userVO", QJsonObject{{"userId", 7}}}}));
    // Undoes the sign-in from a destructor, so it also happens when an ASSERT inside the loop
    // returns early.
    struct SignOut
    {
        UserService* user;
        bool own;
        ~SignOut()
        {
            user->setAuthToken(AuthorizeToken());
            if (own)
                Get::remove<UserService>();
        }
    } signOut{user, ownUser};
    for (const auto& c : cases) {
        ASSERT_TRUE(page().load(QStringLiteral("qrc:/App/features/trade/spot/pages/dialogs/OrderConfirmationDialog.qml"),
                                c.properties, PageLoadOptions{{375, 360}, false}));
        page().settle();
        EXPECT_EQ(page().text("confirmPair"), c.pair) << c.what;
        EXPECT_EQ(page().item("confirmSideTag")->property("message").toString(), c.side) << c.what;
        Rows shown;
        for (const QString& name : rowNames) {
            QQuickItem* row = page().item(name);
            // Hidden rows are left out, so the exact comparison below also proves that rows which
            // do not belong to this kind of order are not shown.
            if (row->isVisible())
                shown.append({row->property("title").toString(), row->property("value").toString()});
        }
        EXPECT_EQ(shown, c.rows) << c.what;
        // The shared row and button pieces, the Type row 14 under the header, the others 12 apart.
        EXPECT_EQ(page().item("rowType")->property("titleToken").toString(), "regular12textSecondary");
        EXPECT_EQ(page().item("rowPrice")->property("valueToken").toString(), "medium12textPrimary");
        EXPECT_DOUBLE_EQ(page().item("rowType")->property("topMargin").toDouble(), 14);
        EXPECT_DOUBLE_EQ(page().item("rowPrice")->property("topMargin").toDouble(), 12);
        EXPECT_TRUE(page().item("orderConfirm")->property("backgroundColor").isValid()) << "the app's button";
        EXPECT_DOUBLE_EQ(page().item("orderConfirm")->height(), 40);
        EXPECT_EQ(page().item("noTipsReset")->property("label").toString(),
                  QStringLiteral("Do Not Remind Again (Adjustable in Settings)"));
        if (c.shot)
            page().screenshot(shotName(QString::fromLatin1(c.shot)));
    }
}

INSTANTIATE_PAGE_THEMES(SpotTradeDialogScreens);

} // namespace

namespace {

TEST(SpotTradePageRules, GroupingStepsFromThePrecisions)
{
    // merge is the number of steps and price the number of decimals of the finest one; either may
    // be missing from the configuration.
    struct Case { std::optional<qint64> merge, price; QStringList steps; };
    // The finest step is 10 to the minus price, and each next one is ten times larger: 5 and 2
    // give 0.01 up to 100. With both missing the list is the one 8 and 4 would give, its last
    // entry grouped as "1,000". A merge of 0 gives an empty list.
    const Case cases[] = {
        {5, 2, {"0.01", "0.1", "1", "10", "100"}},
        {3, 8, {"0.00000001", "0.0000001", "0.000001"}},
        {std::nullopt, std::nullopt, {"0.0001", "0.001", "0.01", "0.1", "1", "10", "100", "1,000"}},
        {0, 2, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SpotTradePageState::buildPrecisionList(c.merge, c.price), c.steps);
}

TEST(SpotTradePageRules, OpeningCountdownShowsOnlyBeforeAnAnnouncedOpening)
{
    auto cfg = [](const char* state, const char* next, std::optional<qint64> at) {
        QJsonObject o{{"symbol", "new_usdt"}, {"state", state}, {"nextState", next}};
        // Without a time the key is left out altogether, so the configuration is parsed as one
        // that does not announce when it opens.
        if (at)
            o.insert("nextStateTime", *at);
        return SpotMarketConfig::fromJson(o);
    };
    // The result says whether to hide, so false means the countdown shows: offline, next state
    // online, and 2000 still ahead of the current 1000.
    EXPECT_FALSE(SpotTradePageState::computeHideOpening(cfg("OFFLINE", "ONLINE", 2000), 1000));
    EXPECT_TRUE(SpotTradePageState::computeHideOpening(cfg("OFFLINE", "ONLINE", 2000), 2000)); // time has passed
    EXPECT_TRUE(SpotTradePageState::computeHideOpening(cfg("OFFLINE", "ONLINE", std::nullopt), 1000));
    // A market that is already online has nothing to count down to, even though a next state and a
    // future time are given.
    EXPECT_TRUE(SpotTradePageState::computeHideOpening(cfg("ONLINE", "OFFLINE", 2000), 1000));
}

TEST(SpotTradePageRules, NoteRows)
{
    CouponModel frozen;
    frozen.nftId = "VN-9";
    frozen.amount = "1000";
    frozen.status = CouponStatus::frozen;
    // Available and frozen are two separate flags, not opposites: a note without a status has
    // neither, as the second half shows.
    const QVariantMap row = SpotTradePageState::noteRow(frozen);
    EXPECT_FALSE(row["available"].toBool());
    EXPECT_TRUE(row["frozen"].toBool());
    // The amount is grouped by thousands for display, while the model keeps the plain "1000".
    EXPECT_EQ(row["amountText"].toString(), "1,000");
    CouponModel bare; // no status: not available, and not shown as frozen either
    const QVariantMap b = SpotTradePageState::noteRow(bare);
    EXPECT_FALSE(b["available"].toBool());
    EXPECT_FALSE(b["frozen"].toBool());
    EXPECT_EQ(b["cardName"].toString(), "-");
    // The server's status is matched exactly: another case is no status.
    EXPECT_EQ(CouponModel::fromJson(QJsonObject{{"status", "FROZEN"}}).status, CouponStatus::frozen);
    EXPECT_EQ(CouponModel::fromJson(QJsonObject{{"status", "AVAILABLE"}}).status, CouponStatus::available);
    EXPECT_FALSE(CouponModel::fromJson(QJsonObject{{"status", "frozen"}}).status);
}

TEST(SpotTradePageRules, HeaderChangeText)
{
    // The ticker provider is shared, so a ticker left by another test would otherwise show up in
    // the first check.
    resetSpotProvidersForTest();
    SpotTradePageState page;
    EXPECT_EQ(page.changeText(), "+0.00%");
    TickerModel t;
    t.symbol = "btc_usdt";
    t.changeRate = "-0.0125";
    // The header reads from the provider, so the page needs no start here and the new text is
    // there at once.
    spotTickerProvider().set(t);
    // The rate is a fraction: -0.0125 x 100 = -1.25 percent.
    EXPECT_EQ(page.changeText(), "-1.25%");
    EXPECT_TRUE(page.changeFalls());
    t.changeRate = "0";
    spotTickerProvider().set(t);
    // Zero counts as not falling and gets a plus sign, the same text as when there is no ticker.
    EXPECT_EQ(page.changeText(), "+0.00%");
    EXPECT_FALSE(page.changeFalls());
    resetSpotProvidersForTest();
}

TEST_F(SpotTradePageFlow, TheBookFillsFromTheSandboxAndTheFirstTickerPricesTheForm)
{
    resetSpotProvidersForTest();
    SpotTradePageState page;
    // Nobody is signed in here: the book and the ticker have to arrive for a guest as well.
    page.start("btc_usdt");
    ASSERT_TRUE(waitFor([&] { return spotListSellProvider().size() > 0 && spotListBuyProvider().size() > 0; }));
    ASSERT_TRUE(waitFor([&] { return !page.form()->priceText().isEmpty(); }));
    EXPECT_EQ(Decimal::fromString(page.form()->priceText()), Decimal::fromString(*page.form()->lastPrice()));
    // Two steps starting at 0.01, as the rule for grouping steps gives for a merge of 2 and two
    // price decimals; the finest one is selected at first.
    EXPECT_EQ(page.precisionList(), (QStringList{"0.01", "0.1"}));
    EXPECT_EQ(page.book()->selectItem(), "0.01");
    const QVariantList asks = page.book()->askRows();
    ASSERT_EQ(asks.size(), 6);
    // The list has a fixed six rows and may hold placeholders, so the last one is checked to be a
    // real level with a depth bar.
    EXPECT_FALSE(asks.last().toMap()["placeholder"].toBool());
    EXPECT_GT(asks.last().toMap()["ratio"].toDouble(), 0.0);

    // a tapped level prices the form without its separators, and sets the hint's reference price
    const QString bestBid = spotListBuyProvider().at(0).price;
    page.book()->tapBid(0);
    EXPECT_EQ(Decimal::fromString(page.form()->priceText()), Decimal::fromString(StringExt::removeGroupingSeparator(bestBid)));
    EXPECT_EQ(SpotInputMinHintWidget::instance().price(), StringExt::removeGroupingSeparator(bestBid));
    // The hint is a shared instance that now holds this book's price; it is cleared so that later
    // tests do not start with it.
    SpotInputMinHintWidget::instance().resetForTest();

    // a ticker of another symbol never prices this form
    page.form()->clearInput();
    TickerModel other;
    other.symbol = "eth_usdt";
    other.lastPrice = "1";
    page.didReceiveTickerData(other);
    EXPECT_TRUE(page.form()->priceText().isEmpty());

    // a pick in the picker empties the form and the book, then follows the new pair
    page.form()->editQuantity("1");
    page.pickSymbol("eth_usdt");
    // The form is emptied at once, while the pair itself changes later and is waited for below; a
    // quantity meant for the old pair must not linger in between.
    EXPECT_TRUE(page.form()->quantityText().isEmpty());
    ASSERT_TRUE(waitFor([&] { return page.symbol() == "eth_usdt" && spotListSellProvider().size() > 0; }));
    EXPECT_EQ(SpotTradePrefs::getSpotTradeSymbol(), "eth_usdt");
    page.stop();
    resetSpotProvidersForTest();
}

// A total typed and still being edited, then a level tapped in the book: the form writes the new
// total into the focused field whole, and the quantity the typed total gave is the one that goes out.
TEST_F(SpotTradePageFlow, ABookTapIntoTheFocusedTotalKeepsItWholeAndTheQuantityItGave)
{
    resetSpotProvidersForTest();
    signIn();
    SpotTradePageState state;
    state.form()->setPauseMs(0);
    // Declared after the state, so it is destroyed first and the loaded page goes before the
    // object it points to.
    PageHarness harness;
    // autoStart is not switched off here, so the page starts itself and fills from the sandbox.
    ASSERT_TRUE(harness.load(QStringLiteral("qrc:/App/features/trade/spot/pages/SpotTradePage.qml"),
                             {{"pageState", QVariant::fromValue(&state)}}));
    ASSERT_TRUE(waitFor([&] { return spotListBuyProvider().size() >= 6 && !state.form()->priceText().isEmpty()
                                     && !state.balances().isEmpty(); }));
    harness.settle();
    // One backspace for each character shown, then the new price, because typing adds to what the
    // field already holds.
    harness.typeText("priceField", QString(harness.text("priceField").size(), u'\b') + "65252.33");
    harness.typeText("totalField", "5000");
    // 5000 / 65252.33 = 0.07662..., cut to four decimals: rounding up would cost more than the
    // 5000 typed.
    ASSERT_EQ(harness.text("quantityField"), "0.0766");

    harness.tap("bidRow");
    harness.settle();
    ASSERT_TRUE(harness.item("totalField")->hasActiveFocus()) << "a tap in the book leaves the total being edited";
    const QString price = state.form()->priceText();
    // Guards the rest of the test: if the price were unchanged, the total and quantity below could
    // match without the tap having done a thing.
    ASSERT_NE(price, "65252.33") << "the tap did not price the form";
    // The new total follows from the kept quantity: a tapped price of 65000 would give 65000 x
    // 0.0766 = 4979 in place of the typed 5000.
    const QString total = (Decimal::fromString(price) * Decimal::fromString("0.0766")).stripTrailingZeros().toPlainString();
    EXPECT_EQ(harness.text("totalField"), total);
    EXPECT_EQ(state.form()->totalText(), total);
    // Writing the total into the focused field must not count as typing, or the quantity would be
    // worked out again from it.
    EXPECT_EQ(harness.text("quantityField"), "0.0766");
    EXPECT_FALSE(harness.item("stepError")->isVisible());

    bool done = false;
    [](SpotTradePageState* p, bool* finished) -> QCoro::Task<> {
        co_await p->form()->submitTask();
        *finished = true;
    }(&state, &done);
    ASSERT_TRUE(waitFor([&] { return done; }));
    const QByteArray body = sandbox().requests("/v1/spot/order/order").last().body;
    EXPECT_TRUE(body.contains(R"("quantity":"0.0766")")) << body.toStdString();
    EXPECT_TRUE(body.contains(QStringLiteral(R"("price":"%1")").arg(price).toUtf8())) << body.toStdString();
    state.stop();
    // Lets requests still under way finish, so that their answers do not land after the providers
    // have been reset.
    drainRequests();
    resetSpotProvidersForTest();
}

TEST_F(SpotTradePageFlow, ATradeTabEventFiredBeforeThePageIsAppliedWithItsSide)
{
    // Fired while no page exists; the second argument keeps the event for whoever starts listening
    // later.
    eventBus().fire(TradeTabSelectEvent{KlineMarketType::spot, QStringLiteral("eth_usdt"), QStringLiteral("SELL")}, true);
    {
        SpotTradePageState page;
        // An empty symbol leaves the choice of pair to the waiting event.
        page.start("");
        // Side 1 is sell, so the event's side has to be applied along with its pair.
        ASSERT_TRUE(waitFor([&] { return page.symbol() == "eth_usdt" && page.form()->side() == 1; }));
        EXPECT_EQ(SpotTradePrefs::getSpotTradeSymbol(), "eth_usdt");
        // hidden, then shown again: the held pair comes back with its follows
        page.onInvisible();
        page.onVisible();
        EXPECT_EQ(page.symbol(), "eth_usdt");
        page.stop();
        drainRequests();
    }
    // The kept event would otherwise be delivered to the next page created in this process. The
    // block above has ended, so the page is gone by now.
    EventBus::eventBus().resetForTest();
    resetSpotProvidersForTest();
}

TEST_F(SpotTradePageFlow, PageScreenshotsShowTheSandboxBook)
{
    resetSpotProvidersForTest();
    signIn();
    for (Brightness b : {Brightness::light, Brightness::dark}) {
        loadAppFonts();
        updateTheme(b);
        // A new state and page for each theme, so the second round does not begin with the first
        // one's data.
        SpotTradePageState state;
        PageHarness harness;
        ASSERT_TRUE(harness.load(QStringLiteral("qrc:/App/features/trade/spot/pages/SpotTradePage.qml"),
                                 {{"pageState", QVariant::fromValue(&state)}}));
        // Waits for full sides of the book, a real last price and the balances, so that the
        // pictures do not show placeholders.
        ASSERT_TRUE(waitFor([&] { return spotListSellProvider().size() >= 6 && spotListBuyProvider().size() >= 6
                                         && state.book()->lastPriceText() != "--" && !state.balances().isEmpty(); }));
        harness.settle();
        EXPECT_NE(harness.text("bookLastPrice"), "--");
        EXPECT_EQ(harness.text("spotSymbol"), "BTC/USDT");
        const QString name = b == Brightness::dark ? "spot_trade_page_live_dark" : "spot_trade_page_live_light";
        harness.screenshot(name + ".png");
        harness.tap("spotAssetsTab");
        harness.settle();
        harness.screenshot(name + "_assets.png");
        state.stop();
        drainRequests();
    }
    // The theme is shared by the whole process, so it is put back to light after the dark round.
    updateTheme(Brightness::light);
    resetSpotProvidersForTest();
}

// A touch screen with no hover look: an item that takes hover, shown or not, makes the window walk
// down to it again after every changed frame whenever a pointer rests over it.
TEST_F(SpotTradePageFlow, NoItemOfTheLivePageTakesHover)
{
    resetSpotProvidersForTest();
    signIn();
    SpotTradePageState state;
    PageHarness harness;
    ASSERT_TRUE(harness.load(QStringLiteral("qrc:/App/features/trade/spot/pages/SpotTradePage.qml"),
                             {{"pageState", QVariant::fromValue(&state)}}));
    ASSERT_TRUE(waitFor([&] { return spotListSellProvider().size() >= 6 && state.book()->lastPriceText() != "--"
                                     && !state.balances().isEmpty(); }));
    // Opens the assets tab first, so that the items it shows are part of the tree walked below.
    harness.tap("spotAssetsTab");
    harness.settle();
    QStringList hovering;
    // A std::function because the walk calls itself by name. childItems() lists invisible children
    // too, so hidden items are checked as well.
    std::function<void(QQuickItem*)> walk = [&](QQuickItem* item) {
        // Gathers class and object name instead of stopping at the first hit, so one failing run
        // names all the items to change.
        if (item->acceptHoverEvents())
            hovering << QString::fromUtf8(item->metaObject()->className()) + u' ' + item->objectName();
        for (QQuickItem* child : item->childItems())
            walk(child);
    };
    walk(qobject_cast<QQuickItem*>(harness.root()));
    EXPECT_TRUE(hovering.isEmpty()) << hovering.join(", ").toStdString();
    state.stop();
    drainRequests();
    resetSpotProvidersForTest();
}

} // namespace

/*
 * Drives the spot order form through its public actions, as a page would, and checks the figures
 * it shows, the refusals it gives and the JSON it hands to its sender. A fixture gives the form a
 * BTC/USDT market, balances, a last price and a fake sender that records requests in place of a
 * network call. Submissions are coroutines, so a helper spins the Qt event loop until a task
 * reports its result. Tests that need a dialog, a failing order or a delayed answer replace the
 * matching hook before they submit.
 */
#include "features/trade/spot/widgets/spot_trade_left_widget_state.h"

#include "common/utils/storage/temp_storage_test.h"
#include "common/widgets/common_snack_bar.h"
#include "common/widgets/tag_debouncer.h"
#include "features/trade/common/utils/spot_trade_prefs.h"
#include "platform/preferences/preferences.h"

#include <QCoro/QCoroTask>
#include <QCoro/QCoroTimer>
#include <QJsonDocument>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// The quote precision is a parameter because it sets where the total is rounded, and one test
// compares 2 decimals with 8. The price takes 2 decimals and the quantity 4, which the expected
// figures below rely on.
SpotMarketConfig btcConfig(int quoteCurrencyPrecision = 2)
{
    return SpotMarketConfig::fromJson(QJsonObject{{"symbol", "btc_usdt"},     {"baseCurrency", "btc"},
                                                  {"quoteCurrency", "usdt"},  {"pricePrecision", 2},
                                                  {"quantityPrecision", 4},   {"quoteCurrencyPrecision", quoteCurrencyPrecision},
                                                  {"baseCurrencyPrecision", 8}, {"tradingEnabled", true}});
}

// A manual gate the fake request waits on, so a second tap can arrive while the first is in flight.
struct Gate
{
    // Polled rather than signalled, so setting it releases the waiter at its next 5 ms check. Once
    // open it stays open, and later requests pass straight through.
    bool open = false;
    QCoro::Task<> wait()
    {
        // The sleep suspends the coroutine and gives control back to the event loop; a plain
        // blocking loop would stop the test from ever reaching the line that opens the gate.
        while (!open)
            co_await QCoro::sleepFor(std::chrono::milliseconds(5));
    }
};

// Takes the task by value so that it lives in this coroutine's frame until it ends. The result is
// written before done, so a caller that sees done can read the result. Both pointers must stay
// valid until then.
QCoro::Task<> awaitInto(QCoro::Task<bool> task, bool* done, bool* result)
{
    *result = co_await std::move(task);
    *done = true;
}

// Holds the form with its surroundings preset: signed in, 1000 USDT and 2 BTC available, last
// price 100 and no confirmation dialogs. A test states just what differs from that.
class SpotOrderFormTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A home of its own: the confirmation switches and the hour a price warning was acknowledged
        // live in the preferences file, which every run of the binary outside CTest shares.
        Preferences::resetForTest();
        Preferences::instance()->clear();
        // With both confirmation switches off an order goes out without a dialog; the test of the
        // confirmation turns them on again.
        SpotTradePrefs::setLimitOrderPopup(false);
        SpotTradePrefs::setMarketOrderPopup(false);
        // The configuration has to come before the ticker, since a ticker is ignored unless it
        // names the configured symbol.
        form.setMarketConfig(btcConfig());
        form.setAvailableBalances(QHash<QString, QString>{{"usdt", "1000"}, {"btc", "2"}});
        form.setTicker("btc_usdt", QString("100"));
        form.setIsLogin([] { return true; });
        // Replaces the form's default pause of 500 ms, so submissions don't slow the tests down.
        form.setPauseMs(0);
        // The request is recorded before the gate is awaited, so a test can take a grown list as
        // the sign that an order is in flight and still unanswered.
        form.setSender([this](SpotOrderRequest r) -> QCoro::Task<RepoResult<>> {
            sent << r.toJson();
            if (gate)
                co_await gate->wait();
            co_return RepoResult<>::done();
        });
    }
    void TearDown() override
    {
        // The toasts' debounce timers must not outlive the test's clock.
        TagDebouncer::instance().cancel(QString::fromLatin1(SnackBarState::debounceTag));
        // The snack bar and the debouncer are shared instances, so calls left in them would be
        // counted by the next test.
        SnackBarState::instance().resetForTest();
        Preferences::resetForTest();
    }
    // Turns a coroutine into a blocking call: it starts the task, then processes events until the
    // task is done. A task that takes longer than five seconds fails the expectation.
    bool run(QCoro::Task<bool> task)
    {
        bool done = false, result = false;
        awaitInto(std::move(task), &done, &result);
        EXPECT_TRUE(QTest::qWaitFor([&] { return done; }, 5000));
        return result;
    }
    // Declared before the form, so it is constructed first and destroyed after it.
    TempStorage home;
    SpotTradeLeftWidgetState form;
    QList<QJsonObject> sent;
    // Null lets the sender answer at once. A test that sets it keeps ownership of the gate, which
    // must outlive the request waiting on it.
    Gate* gate = nullptr;
};

TEST_F(SpotOrderFormTest, ATickerTellsOnlyTheLastPriceAndWhatItBuysOrSells)
{
    QSignalSpy changed(&form, &SpotTradeLeftWidgetState::changed);
    QSignalSpy ticker(&form, &SpotTradeLeftWidgetState::tickerChanged);
    form.setTicker("btc_usdt", QString("200"));
    EXPECT_EQ(changed.size(), 0) << "the rest of the form stays as it is";
    EXPECT_EQ(ticker.size(), 1);
    EXPECT_EQ(form.lastPriceText(), "200");
    // A change of the form itself tells the ticker's figures too.
    form.editQuantity("1");
    EXPECT_GE(changed.size(), 1);
    // The 1 is the ticker sent above; from there on each changed() must bring one tickerChanged(),
    // however many the edit causes.
    EXPECT_EQ(ticker.size(), 1 + changed.size());
}

TEST_F(SpotOrderFormTest, BodiesPerOrderType)
{
    // Sets the form up from scratch for one order and returns its body as compact JSON, or "none"
    // when no order can be composed. QJsonObject keeps its keys sorted, which is why the expected
    // strings list them alphabetically.
    auto body = [&](int side, int type, int unit, QString price, QString qty) {
        form.tapSide(side);
        form.selectOrderType(type);
        // The unit is chosen for market orders alone; a limit order's quantity is in the base
        // currency.
        if (type == 1)
            form.selectUnit(unit);
        form.editPrice(price);
        form.editQuantity(qty);
        const auto r = form.composeOrder();
        return r ? QString::fromUtf8(QJsonDocument(r->toJson()).toJson(QJsonDocument::Compact)) : QString("none");
    };
    EXPECT_EQ(body(0, 0, 0, "99.5", "1.5"),
              R"({"bizType":"SPOT","nftId":"","price":"99.5","quantity":"1.5","quoteQty":null,"side":"BUY","symbol":"btc_usdt","timeInForce":"GTC","type":"LIMIT"})");
    // A market buy is sent as an amount to spend, so a quantity is converted at the last price:
    // 1.001 x 100 = 100.1, written with the two quote decimals as 100.10.
    EXPECT_EQ(body(0, 1, 0, "", "1.001"),
              R"({"bizType":"SPOT","nftId":"","price":null,"quantity":null,"quoteQty":"100.10","side":"BUY","symbol":"btc_usdt","timeInForce":"IOC","type":"MARKET"})");
    // An amount typed in USDT needs no conversion and is sent as typed, without padding.
    EXPECT_EQ(body(0, 1, 1, "", "50"),
              R"({"bizType":"SPOT","nftId":"","price":null,"quantity":null,"quoteQty":"50","side":"BUY","symbol":"btc_usdt","timeInForce":"IOC","type":"MARKET"})");
    EXPECT_EQ(body(1, 1, 0, "", "0.5"),
              R"({"bizType":"SPOT","nftId":"","price":null,"quantity":"0.5","quoteQty":null,"side":"SELL","symbol":"btc_usdt","timeInForce":"IOC","type":"MARKET"})");
    // The reverse conversion: a market sell is sent as a quantity, so 10 USDT at 100 becomes 0.1
    // BTC, written with the four quantity decimals.
    EXPECT_EQ(body(1, 1, 1, "", "10"),
              R"({"bizType":"SPOT","nftId":"","price":null,"quantity":"0.1000","quoteQty":null,"side":"SELL","symbol":"btc_usdt","timeInForce":"IOC","type":"MARKET"})");
    form.setTicker("btc_usdt", std::nullopt);
    EXPECT_EQ(body(1, 1, 1, "", "10"), "none") << "no last price: never sent";
}

// The id has three states to keep apart: null for a sale with no note chosen, the chosen id, and
// an empty string for a purchase.
TEST_F(SpotOrderFormTest, NoteSellWithoutChosenNoteSendsNullId)
{
    form.setNftMode(true);
    form.tapSide(1);
    form.editPrice("2");
    form.editQuantity("1");
    // Dereferences the composed order without a check, so price and quantity must be filled in
    // before it is called.
    auto nftId = [&] { return form.composeOrder()->toJson().value("nftId"); };
    EXPECT_TRUE(nftId().isNull());
    form.chooseNote("N-7", "1");
    EXPECT_EQ(nftId().toString(), "N-7");
    form.tapSide(0);
    // A QJsonValue made from a null QString is an empty string and not JSON null, so this
    // comparison does tell the two apart.
    EXPECT_EQ(nftId(), QJsonValue(QString())) << "buying a note sends an empty id";
}

// Fills the form one field at a time, so each submission gets past the previous check and stops at
// the next: price, then quantity, then balance.
TEST_F(SpotOrderFormTest, ChecksRefuseInOrderAndNeverSend)
{
    QStringList warnings;
    QObject::connect(&form, &SpotTradeLeftWidgetState::warn, [&](const QString& t) { warnings << t; });
    EXPECT_FALSE(run(form.submitTask()));
    form.editPrice("100");
    EXPECT_FALSE(run(form.submitTask()));
    form.editQuantity("10.01"); // total 1001 > 1000
    EXPECT_FALSE(run(form.submitTask()));
    ASSERT_EQ(warnings.size(), 3);
    ASSERT_EQ(SnackBarState::instance().calls().size(), 3) << "each refused tap shows its warning once";
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(SnackBarState::instance().calls()[i].kind, SnackBarKind::warn);
        EXPECT_EQ(SnackBarState::instance().calls()[i].text, warnings[i]);
    }
    EXPECT_EQ(warnings[0], "Please enter order price");
    EXPECT_EQ(warnings[1], "Please enter order quantity");
    EXPECT_EQ(warnings[2], "Insufficient Available Balance");
    form.editQuantity("10"); // exactly the balance passes
    EXPECT_TRUE(run(form.submitTask()));
    ASSERT_EQ(sent.size(), 1);
    // The quantity goes so that a repeated tap can't place the same order again, while the price
    // stays for the next one.
    EXPECT_EQ(form.quantityText(), "") << "emptied after a placed order";
    EXPECT_EQ(form.priceText(), "100");
}

TEST_F(SpotOrderFormTest, TheOrderChecksReturnTheirMessageAndShowNothing)
{
    // 1000 USDT and 2 BTC held, last price 100.
    struct Case
    {
        const char* name;
        int side, type, unit; // buy/sell, limit/market, base/quote
        const char* price;
        const char* quantity;
        // No value means the order may go.
        std::optional<QString> refusal;
    };
    const QString price = QStringLiteral("Please enter order price");
    const QString number = QStringLiteral("Please enter order quantity");
    // Asked for when the market order's unit is the quote currency; with the base unit the form
    // asks for a quantity instead.
    const QString money = QStringLiteral("Please enter amount");
    const QString balance = QStringLiteral("Insufficient Available Balance");
    // Pairs sit on both sides of a limit: 10 x 100 is exactly the 1000 USDT held and passes, 10.01
    // x 100 = 1001 doesn't. A sale of 200 USDT at 100 needs exactly the 2 BTC held.
    const Case cases[] = {
        {"a limit buy without a price", 0, 0, 0, "", "1", price},
        {"a limit buy without a quantity", 0, 0, 0, "100", "", number},
        {"a limit buy of zero", 0, 0, 0, "100", "0", number},
        {"a limit buy above the quote balance", 0, 0, 0, "100", "10.01", balance},
        {"a limit buy of the whole quote balance", 0, 0, 0, "100", "10", std::nullopt},
        {"a limit sell above the base balance", 1, 0, 0, "100", "2.0001", balance},
        {"a limit sell of the whole base balance", 1, 0, 0, "100", "2", std::nullopt},
        {"a market buy by amount without one", 0, 1, 1, "", "", money},
        {"a market buy by amount above the balance", 0, 1, 1, "", "1000.01", balance},
        {"a market buy by amount within it", 0, 1, 1, "", "1000", std::nullopt},
        {"a market buy by quantity worth more than the balance", 0, 1, 0, "", "10.01", balance},
        {"a market sell by amount worth less than a step", 1, 1, 1, "", "0.001", money},
        {"a market sell by amount within the base balance", 1, 1, 1, "", "200", std::nullopt},
    };
    QStringList warnings;
    QObject::connect(&form, &SpotTradeLeftWidgetState::warn, [&](const QString& t) { warnings << t; });
    SnackBarState::instance().resetForTest();
    for (const Case& c : cases) {
        form.tapSide(c.side);
        form.selectOrderType(c.type);
        form.selectUnit(c.unit);
        // One form serves all the cases, so the amount left by the previous case has to go before
        // the next one is typed.
        form.clearInput();
        // Looks at the first character, so an empty price isn't typed at all.
        if (*c.price)
            form.editPrice(c.price);
        form.editQuantity(c.quantity);
        EXPECT_EQ(form.orderRefusal(), c.refusal) << c.name;
    }
    EXPECT_TRUE(warnings.isEmpty()) << "asking the checks shows nothing";
    EXPECT_TRUE(SnackBarState::instance().calls().isEmpty());
    EXPECT_TRUE(sent.isEmpty());

    // The note form's checks likewise.
    form.setNftMode(true);
    form.tapSide(0);
    form.clearInput();
    EXPECT_EQ(form.nftOrderRefusal(), price);
    form.editPrice("2");
    EXPECT_EQ(form.nftOrderRefusal(), number);
    form.editQuantity("3");
    EXPECT_EQ(form.nftOrderRefusal(), std::nullopt);
    // The note costs 2 x 3 = 6, a cent more than this balance.
    form.setAvailableBalances(QHash<QString, QString>{{"usdt", "5.99"}, {"btc", "2"}});
    EXPECT_EQ(form.nftOrderRefusal(), balance);
    EXPECT_TRUE(warnings.isEmpty());
}

// Weighing the shown total would go wrong both ways: rounded up it refuses an order the balance
// covers, rounded down it lets one through that costs too much.
TEST_F(SpotOrderFormTest, ALimitBuyIsWeighedAtPriceTimesQuantityNotAtTheRoundedTotal)
{
    // What a limit buy holds back is price x quantity; the total field shows it rounded.
    struct Case
    {
        const char* name;
        int quotePrecision;
        const char* usdt;
        const char* price;
        const char* typed; // typed quantity, or nothing for a slider fill
        int slider;        // percent, when nothing is typed
        // A typed quantity below one step is raised to it: 0.0005 becomes 0.001, so these orders
        // cost 3000.01 x 0.001 = 3.00001.
        std::optional<double> step;
        const char* shownTotal;
        const char* sentQuantity; // nullptr: refused as more than is held
    };
    // The first cost is 33.33 x 3.0003 = 99.999999, equal to the balance though the total shows
    // 100. The last case has the same cost against a balance smaller by 0.000001, and is refused.
    const Case cases[] = {
        {"a cost equal to the balance, its total rounded up above it", 2, "99.999999", "33.33", "3.0003", 0,
         std::nullopt, "100", "3.0003"},
        {"the whole balance from the slider", 2, "99.999999", "33.33", nullptr, 100, std::nullopt, "100", "3.0003"},
        {"one step within the balance, its total rounded up above it", 2, "3.00001", "3000.01", "0.0005", 0, 0.001,
         "3.01", "0.001"},
        {"one step above the balance, its total rounded down below it", 8, "3.000005", "3000.01", "0.0005", 0, 0.001,
         "3", nullptr},
        {"a cost a hair above the balance", 8, "99.999998", "33.33", "3.0003", 0, std::nullopt, "99.999999", nullptr},
    };
    form.setContinuousOrders(true); // the fields stay as the check saw them
    for (const Case& c : cases) {
        sent.clear();
        form.setMarketConfig(btcConfig(c.quotePrecision));
        form.setTicker("btc_usdt", QString(c.price)); // no price warning on the way
        form.setQuantityStep(c.step);
        form.tapSide(0);
        form.setAvailableBalances(QHash<QString, QString>{{"usdt", c.usdt}});
        form.editPrice(c.price);
        if (c.typed) {
            form.editQuantity(c.typed);
        } else {
            form.sliderMoved(c.slider);
            form.sliderReleased();
        }
        // The submission runs before the total is read, because the button's check is what takes
        // over the quantity adjusted to the step.
        const bool placed = run(form.submitTask());
        EXPECT_EQ(form.totalText().toStdString(), c.shownTotal) << c.name;
        EXPECT_EQ(placed, c.sentQuantity != nullptr) << c.name;
        EXPECT_EQ(sent.size(), c.sentQuantity ? 1 : 0) << c.name;
        if (c.sentQuantity && !sent.isEmpty()) {
            EXPECT_EQ(sent.front().value("quantity").toString().toStdString(), c.sentQuantity) << c.name;
        }
    }
}

TEST_F(SpotOrderFormTest, AMarketSellAmountWorthLessThanOneStepIsRefusedNotSentAsNothing)
{
    QStringList warnings;
    QObject::connect(&form, &SpotTradeLeftWidgetState::warn, [&](const QString& t) { warnings << t; });
    form.tapSide(1);
    form.selectOrderType(1);
    form.selectUnit(1);
    form.editQuantity("0.001"); // 0.00001 at 100, below the quantity's four decimals
    EXPECT_FALSE(run(form.submitTask()));
    EXPECT_TRUE(sent.isEmpty());
    EXPECT_EQ(warnings, QStringList{"Please enter amount"});
    // 10 USDT at 100 is 0.1 BTC, which four decimals can hold, so the same form now sends.
    form.editQuantity("10");
    EXPECT_TRUE(run(form.submitTask()));
    EXPECT_EQ(sent.size(), 1);
}

TEST_F(SpotOrderFormTest, ASecondTapWhileSubmittingSendsNothing)
{
    Gate g;
    gate = &g;
    form.editPrice("100");
    form.editQuantity("1");
    bool firstDone = false, firstResult = false;
    // Started without run(), which would wait for an answer the closed gate holds back. The task
    // stays suspended inside the sender while the test taps again.
    awaitInto(form.submitTask(), &firstDone, &firstResult);
    ASSERT_TRUE(QTest::qWaitFor([&] { return sent.size() == 1; }, 5000));
    EXPECT_TRUE(form.submitting());
    EXPECT_FALSE(run(form.submitTask()));
    // The button's own entry point returns no task to wait for; the count of sent orders, checked
    // after the first one ends, shows that it added nothing.
    form.submit();
    g.open = true;
    ASSERT_TRUE(QTest::qWaitFor([&] { return firstDone; }, 5000));
    EXPECT_EQ(sent.size(), 1);
    EXPECT_FALSE(form.submitting());
    // The placed order emptied the quantity, so it is typed again. The gate is still open and this
    // request is answered at once.
    form.editQuantity("1");
    EXPECT_TRUE(run(form.submitTask()));
    EXPECT_EQ(sent.size(), 2);
}

TEST_F(SpotOrderFormTest, PriceWarningAndConfirmationFollowThePreferences)
{
    int warnings = 0, confirms = 0;
    // The hooks capture both by reference, so the test can change an answer between submissions.
    // True stands for a ticked box, no value for a cancelled dialog.
    std::optional<bool> warnAnswer = true, confirmAnswer = true;
    form.setWarningDialog([&](int) -> QCoro::Task<std::optional<bool>> {
        ++warnings;
        co_return warnAnswer;
    });
    form.setConfirmDialog([&](QVariantMap) -> QCoro::Task<std::optional<bool>> {
        ++confirms;
        co_return confirmAnswer;
    });
    SpotTradePrefs::setLimitOrderPopup(true);
    SpotTradePrefs::setMarketOrderPopup(true);
    // 5.01 % above the last price of 100, far enough for a buy to bring the warning.
    form.editPrice("105.01");
    form.editQuantity("1");
    EXPECT_TRUE(run(form.submitTask()));
    EXPECT_EQ(warnings, 1);
    EXPECT_EQ(confirms, 1);
    EXPECT_FALSE(SpotTradePrefs::getLimitOrderPopup()) << "ticked: the limit confirmation is off";
    EXPECT_TRUE(SpotTradePrefs::getMarketOrderPopup());
    form.editQuantity("1");
    EXPECT_TRUE(run(form.submitTask()));
    EXPECT_EQ(warnings, 1) << "acknowledged within the hour";
    EXPECT_EQ(confirms, 1);
    form.tapSide(1);
    form.editPrice("94");
    form.editQuantity("1");
    // Cancelling ends the submission before the sender is reached, so the sent count below stays
    // at the two earlier buys.
    warnAnswer = std::nullopt;
    EXPECT_FALSE(run(form.submitTask()));
    EXPECT_EQ(warnings, 2) << "the other side still warns";
    EXPECT_EQ(sent.size(), 2);
}

TEST_F(SpotOrderFormTest, TickerOfAnotherSymbolIsIgnoredAndAvailableRoundsDown)
{
    form.setTicker("eth_usdt", QString("3000"));
    EXPECT_EQ(form.lastPrice(), QString("100"));
    form.selectOrderType(1);
    // Going to market and back to limit fills the price with the last price, which must still be
    // 100 and not the other symbol's 3000.
    form.selectOrderType(0);
    EXPECT_EQ(form.priceText(), "100");
    // Replaces the whole set of balances, so BTC has no entry any more and the sell side shows a
    // dash rather than zero. The USDT figure is cut, not rounded: 12.3499999 gives 12.34.
    form.setAvailableBalances(QHash<QString, QString>{{"usdt", "12.3499999"}});
    EXPECT_EQ(form.availableText(), "12.34 USDT");
    form.tapSide(1);
    EXPECT_EQ(form.availableText(), "-");
    form.depthClick("88.5", "eth_usdt");
    EXPECT_EQ(form.priceText(), "100");
    form.depthClick("88.5", "btc_usdt");
    EXPECT_EQ(form.priceText(), "88.5");
}

TEST_F(SpotOrderFormTest, SliderFillsAndStepAdjustment)
{
    form.editPrice("3");
    form.setAvailableBalances(QHash<QString, QString>{{"usdt", "100"}, {"btc", "2"}});
    form.sliderMoved(25);
    // A quarter of 100 USDT is 25, and 25 / 3 is cut to 8.3333. That times 3 is 24.9999, which the
    // total shows as 25.
    EXPECT_EQ(form.quantityText(), "8.3333");
    EXPECT_EQ(form.totalText(), "25");
    form.tapSide(1);
    form.sliderMoved(25); // a quarter of 2 BTC: the pair's 4 quantity digits add no zeros
    EXPECT_EQ(form.quantityText(), "0.5");
    EXPECT_EQ(form.totalText(), "1.5");
    form.editTotal("10"); // a quantity from the total is cut at the 4 digits
    EXPECT_EQ(form.quantityText(), "3.3334");
    form.editTotal("12");
    EXPECT_EQ(form.quantityText(), "4");
    form.sliderMoved(0);
    form.tapSide(0);
    form.editPrice("3");
    form.sliderMoved(25);
    form.sliderReleased();
    form.setQuantityStep(0.001);
    form.editQuantity("0.0015");
    EXPECT_FALSE(form.quantityConforms());
    // 0.0015 lies between two steps and the proposal is the lower one. The typed text stays until
    // the field loses focus, so typing isn't disturbed.
    EXPECT_EQ(form.adjustedQuantity(), QString("0.001"));
    form.quantityFocusLost();
    EXPECT_EQ(form.quantityText(), "0.001");
    EXPECT_TRUE(form.quantityConforms());
}

TEST_F(SpotOrderFormTest, NoteModeTotalsFeesAndChecksWithoutThePriceWarning)
{
    int warnings = 0;
    form.setWarningDialog([&](int) -> QCoro::Task<std::optional<bool>> {
        ++warnings;
        co_return true;
    });
    form.setNftMode(true);
    form.editPrice("2");
    form.editQuantity("3.333");
    // 2 x 3.333 = 6.666, which becomes 6.67 at two decimals.
    EXPECT_EQ(form.totalText(), "6.67") << "buying rounds the note total up at the price precision";
    EXPECT_EQ(form.feeAmount(), "0");
    EXPECT_EQ(form.totalWithFee(), "6.67");
    form.setAvailableBalances(QHash<QString, QString>{{"usdt", "6.66"}, {"btc", "2"}});
    QStringList warns;
    QObject::connect(&form, &SpotTradeLeftWidgetState::warn, [&](const QString& t) { warns << t; });
    EXPECT_FALSE(run(form.submitTask()));
    EXPECT_EQ(warns.value(0), "Insufficient Available Balance");
    form.tapSide(1);
    form.editPrice("2"); // 98 % below the last price: a regular sell would warn
    // The note's amount becomes the quantity, giving 5 x 2 = 10 without typing.
    form.chooseNote("N-1", "5");
    EXPECT_EQ(form.totalText(), "10");
    EXPECT_TRUE(run(form.submitTask()));
    EXPECT_EQ(warnings, 0);
    ASSERT_EQ(sent.size(), 1);
    EXPECT_EQ(sent[0].value("nftId").toString(), "N-1");
    form.editQuantity("");
    EXPECT_EQ(form.totalText(), "");
    // An emptied quantity clears the total's text, but the total with the fee falls back to "0".
    EXPECT_EQ(form.totalWithFee(), "0");
}

TEST_F(SpotOrderFormTest, AvailableIsCutAtTheShownCurrencysOwnPrecision)
{
    struct Case { int side; int quotePrec, basePrec; QString usdt, btc, want; };
    // The figure is cut at the precision of the currency shown: 0.12345678 BTC gives 0.1234 at
    // four decimals, and 12.9 USDT gives 12 at none.
    const Case cases[] = {
        // a quote currency without decimals must not swallow a base holding of 0.3
        {1, 0, 8, "10", "0.3", "0.3"},
        {1, 2, 8, "10", "0.12345678", "0.12345678"},
        {1, 2, 4, "10", "0.12345678", "0.1234"},
        {0, 4, 8, "12.3456789", "0", "12.3456"},
        {0, 0, 8, "12.9", "0", "12"},
    };
    for (const Case& c : cases) {
        // A fresh form per case, so no balance or precision carries over.
        SpotTradeLeftWidgetState f;
        f.setMarketConfig(SpotMarketConfig::fromJson(QJsonObject{
            {"symbol", "btc_usdt"}, {"baseCurrency", "btc"}, {"quoteCurrency", "usdt"}, {"pricePrecision", 2},
            {"quantityPrecision", 4}, {"quoteCurrencyPrecision", c.quotePrec}, {"baseCurrencyPrecision", c.basePrec}}));
        f.setAvailableBalances(QHash<QString, QString>{{"usdt", c.usdt}, {"btc", c.btc}});
        f.tapSide(c.side);
        // The text is a number, a space and the currency; just the number is compared.
        EXPECT_EQ(f.availableText().section(u' ', 0, 0), c.want) << c.btc.toStdString() << " / " << c.usdt.toStdString();
    }
}

TEST_F(SpotOrderFormTest, NoteMarketTotalTakesNoTyping)
{
    form.setNftMode(true);
    form.editPrice("2");
    form.chooseFaceValue("100");
    EXPECT_EQ(form.totalText(), "200");
    // At a price of 2, a total of 50 would otherwise turn the quantity into 25, which is not the
    // face value chosen.
    form.editTotal("50");
    EXPECT_EQ(form.quantityText(), "100") << "the chosen face value stays";
    EXPECT_EQ(form.totalText(), "200");
}

// Whatever the order's failure, the submission ends, nothing says it succeeded, and the next tap sends.
TEST_F(SpotOrderFormTest, ASenderThatThrowsEndsTheSubmission)
{
    int calls = 0;
    form.setSender([&](SpotOrderRequest) -> QCoro::Task<RepoResult<>> {
        // Thrown inside a coroutine, so the exception is kept in the task and comes out where the
        // form awaits it, not where it calls the sender.
        if (++calls == 1)
            throw std::runtime_error("socket gone");
        co_return RepoResult<>::done();
    });
    QStringList failures, successes;
    QObject::connect(&form, &SpotTradeLeftWidgetState::failed, [&](const QString& t) { failures << t; });
    QObject::connect(&form, &SpotTradeLeftWidgetState::succeeded, [&](const QString& t) { successes << t; });
    form.editPrice("100");
    form.editQuantity("1");
    EXPECT_FALSE(run(form.submitTask()));
    EXPECT_FALSE(form.submitting());
    EXPECT_EQ(failures, QStringList{"Network Failure, please try again later"});
    EXPECT_TRUE(successes.isEmpty());
    EXPECT_EQ(form.quantityText(), "1") << "a failed order keeps the fields";
    // Nothing is typed again: the kept fields are enough for the retry, and it goes out only if
    // the failed submission released its guard.
    EXPECT_TRUE(run(form.submitTask()));
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(successes.size(), 1);
}

// Only an order that may have been booked asks for the records again; each failure is said once,
// unless it was said already.
TEST_F(SpotOrderFormTest, OnlyAnOutcomeUnknownAsksForTheRecordsAgain)
{
    struct Case
    {
        const char* name;
        RepoError error;
        bool reread;
        // How often the form itself reports the failure; zero when the error is marked as already
        // said.
        int said;
    };
    const Case cases[] = {
        {"unknown", RepoError::unknownOne(), true, 1},
        {"refused", RepoError::refusedWith(QStringLiteral("Insufficient balance")), false, 1},
        {"failed and said", RepoError::failedOne(true), false, 0},
    };
    for (const Case& c : cases) {
        form.setSender([&c](SpotOrderRequest) -> QCoro::Task<RepoResult<>> { co_return c.error; });
        // New spies for each case, so the counts start at zero.
        QSignalSpy reread(&form, &SpotTradeLeftWidgetState::outcomeUnknown);
        QSignalSpy failed(&form, &SpotTradeLeftWidgetState::failed);
        form.editPrice("100");
        form.editQuantity("1");
        EXPECT_FALSE(run(form.submitTask())) << c.name;
        EXPECT_EQ(reread.size(), c.reread ? 1 : 0) << c.name;
        EXPECT_EQ(failed.size(), c.said) << c.name;
        EXPECT_EQ(form.quantityText(), "1") << c.name << ": the fields stay";
    }
}

TEST_F(SpotOrderFormTest, ConfirmationSummaryUsesDisplayFormats)
{
    form.editPrice("2");
    form.editQuantity("1500");
    const QVariantMap s = form.confirmationSummary();
    EXPECT_EQ(s.value("price").toString(), "2");
    EXPECT_EQ(s.value("quantity").toString(), "1,500");
    EXPECT_EQ(s.value("total").toString(), "3,000") << "grouped, no trailing zeros";
    form.editTotal("12.50");
    EXPECT_EQ(form.confirmationSummary().value("total").toString(), "12.5");
    // Unlike the total, the fee keeps its trailing zeros.
    EXPECT_TRUE(form.confirmationSummary().value("feeAmount").toString().startsWith("0.000"));
}

TEST_F(SpotOrderFormTest, ATypedAmountResetsTheSlider)
{
    // 1,000 USDT and 2 BTC available, last price 100; the slider stood at 60 % before each edit.
    struct Case
    {
        const char* name;
        int side, orderType, unitIndex;
        const char* price;
        const char* quantity;
        const char* total; // typed into the total instead, when set
    };
    // The third case types 3 with 2 held: the slider still goes to 0 and not to 100.
    const Case cases[] = {
        {"limit buy quantity", 0, 0, 0, "100", "2.5", nullptr},
        {"limit sell quantity", 1, 0, 0, "100", "0.5", nullptr},
        {"more than is held", 1, 0, 0, "100", "3", nullptr},
        {"market buy of an amount in USDT", 0, 1, 1, "", "500", nullptr},
        {"market sell of a quantity", 1, 1, 0, "", "1", nullptr},
        {"an emptied field", 1, 0, 0, "100", "", nullptr},
        {"a limit buy total", 0, 0, 0, "100", nullptr, "750"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        form.selectOrderType(c.orderType);
        form.tapSide(c.side);
        form.selectUnit(c.unitIndex);
        form.editPrice(c.price);
        form.sliderMoved(60);
        form.sliderReleased();
        // Makes sure the slider really stood at 60, or the zero expected after the edit would
        // prove nothing.
        ASSERT_EQ(form.sliderPercent(), 60);
        if (c.total)
            form.editTotal(c.total);
        else
            form.editQuantity(c.quantity);
        EXPECT_EQ(form.sliderPercent(), 0);
    }
    // Relies on the total case being the last in the table: 750 / 100 = 7.5.
    EXPECT_EQ(form.quantityText(), "7.5") << "the total still gives its quantity";
    // Dragging still fills from the slider.
    form.sliderMoved(50);
    EXPECT_EQ(form.sliderPercent(), 50);
    // Half of 1,000 USDT at 100 buys 5.
    EXPECT_EQ(form.quantityText(), "5");
}

TEST_F(SpotOrderFormTest, MaxSellIsWrittenWithoutPadding)
{
    // 2 BTC to sell; the USDT figure is cut at the pair's two quote decimals and gains none.
    form.selectOrderType(1);
    form.tapSide(1);
    // Cut and not rounded: 2 x 100.123 = 200.246 shows 200.24, and 2 x 0.0001 falls below two
    // decimals and shows 0.
    const std::pair<const char*, const char*> ticks[] = {
        {"100", "200"}, {"100.5", "201"}, {"100.123", "200.24"}, {"1234.5", "2,469"}, {"0.0001", "0"}};
    for (const auto& [last, shown] : ticks) {
        form.setTicker("btc_usdt", QString(last));
        EXPECT_EQ(form.canSellText(), shown) << last;
    }
    // A limit order is valued at the typed price instead of the last one, so 2 x 3.1 gives 6.2,
    // and without a price there is nothing to work out.
    form.selectOrderType(0);
    form.editPrice("3.1");
    EXPECT_EQ(form.canSellText(), "6.2");
    form.editPrice("3.14159");
    EXPECT_EQ(form.canSellText(), "6.28");
    form.editPrice("");
    EXPECT_EQ(form.canSellText(), "0");
    // the buy side is not worked out while selling
    EXPECT_EQ(form.canBuyText(), "0");
}

} // namespace

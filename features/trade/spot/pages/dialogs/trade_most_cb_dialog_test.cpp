// The price warning as the order form opens it: inside the app's basic dialog with its "Confirm" and
// "Cancel" and no title; the tick box's last state decides whether the warning rests for an hour.
#include "common/widgets/navigator_fixture_test.h"
#include "features/trade/common/utils/spot_trade_prefs.h"
#include "features/trade/spot/widgets/spot_trade_left_widget_state.h"
#include "platform/preferences/preferences.h"

#include <QFont>
#include <QJsonObject>
#include <QQuickItem>

namespace {

// Submits limit orders priced too far from the last price and checks what the warning dialog does
// with each answer. SetUp gives the form a pair, balances and a sender that counts instead of
// sending, so `sent` tells whether an order got through. orderFarFromTheLast() starts the submit
// and returns while it is still suspended behind the dialog; the test then ticks, taps a button
// and waits for `done` before it reads `sent` and the stored rest time.
class TradeMostCbDialogTest : public NavigatorPageTest
{
protected:
    void SetUp() override
    {
        NavigatorPageTest::SetUp();
        Preferences::resetForTest();
        Preferences::instance()->clear();
        SpotTradePrefs::setLimitOrderPopup(false);
        form.setMarketConfig(SpotMarketConfig::fromJson(QJsonObject{
            {"symbol", "btc_usdt"}, {"baseCurrency", "btc"}, {"quoteCurrency", "usdt"}, {"pricePrecision", 2},
            {"quantityPrecision", 4}, {"quoteCurrencyPrecision", 8}, {"tradingEnabled", true}}));
        form.setAvailableBalances(QHash<QString, QString>{{"usdt", "1000000"}, {"btc", "10"}});
        form.setIsLogin([] { return true; });
        form.setPauseMs(0);
        form.setSender([this](SpotOrderRequest r) -> QCoro::Task<RepoResult<>> {
            ++sent;
            Q_UNUSED(r);
            co_return RepoResult<>::done();
        });
    }
    void TearDown() override
    {
        NavigatorPageTest::TearDown();
        Preferences::resetForTest();
    }
    // A limit order 10 % on the wrong side of the last price of 100, up to the warning.
    void orderFarFromTheLast(int side)
    {
        form.tapSide(side);
        form.setTicker("btc_usdt", QStringLiteral("100"));
        // Against a last price of 100, a buy at 110 is 10 % higher and a sell at 90 is 10 % lower,
        // both past the 5 % the warning names.
        form.editPrice(side == 0 ? "110" : "90");
        form.editQuantity("1");
        done = false;
        // The form and the flag come in as parameters, not captures: parameters are copied into
        // the coroutine's frame, while the lambda object itself is gone after this statement, with
        // the coroutine still suspended at co_await.
        [](SpotTradeLeftWidgetState* f, bool* finished) -> QCoro::Task<> {
            co_await f->submitTask();
            *finished = true;
        }(&form, &done);
        ASSERT_TRUE(page().waitFor([&] { return page().exists("mostTipText") && page().exists("alertPositive"); }));
        page().settle();
    }

    SpotTradeLeftWidgetState form;
    int sent = 0;
    bool done = false;
};

TEST_P(TradeMostCbDialogTest, TheWarningSitsInTheBasicDialogAndItsTickRestsItForAnHour)
{
    struct Case
    {
        int side;
        const char* text;
        bool tick;
        const char* button;
        int sent;
        bool rests;
    };
    const Case cases[] = {
        {0, "Your order price is 5% higher than the latest transaction price. Are you sure to place the order?", true, "alertPositive", 1, true},
        {1, "Are you sure you want to place an order 5% below the latest transaction price?", false, "alertPositive", 1, false},
        {1, "Are you sure you want to place an order 5% below the latest transaction price?", true, "alertNegative", 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // The ticked buy case leaves a rest time behind, so each case starts from empty
        // preferences and sets the popup switch again.
        Preferences::instance()->clear();
        SpotTradePrefs::setLimitOrderPopup(false);
        sent = 0;
        orderFarFromTheLast(c.side);
        EXPECT_EQ(page().text("mostTipText"), QString::fromUtf8(c.text));
        EXPECT_FALSE(page().item("alertTitle")->isVisible()) << "the warning has no title";
        EXPECT_EQ(page().text("alertPositive"), "Confirm");
        EXPECT_EQ(page().text("alertNegative"), "Cancel");
        const QFont font = page().item("mostTipText")->property("font").value<QFont>();
        EXPECT_EQ(font.weight(), QFont::Medium);
        EXPECT_FALSE(page().item("mostTipCheck")->property("checked").toBool()) << "unticked each time it opens";
        if (c.tick)
            page().tap("mostTipCheck");
        if (c.side == 0)
            page().screenshot(shotName("spot_price_warning_dialog"));
        page().tap(c.button);
        // `done` turns true after submitTask() has returned, so `sent` and the preferences are
        // final from here on.
        ASSERT_TRUE(page().waitFor([&] { return done; }));
        EXPECT_EQ(sent, c.sent);
        const MostTrade direction = c.side == 0 ? MostTrade::most : MostTrade::less;
        // The rest time needs both the tick and Confirm: the third case ticks the box but cancels,
        // and nothing may be stored.
        EXPECT_EQ(SpotTradePrefs::getMostTime(direction).has_value(), c.rests);
    }
}

// The cases are parameterised by theme and run through this instantiation.
INSTANTIATE_PAGE_THEMES(TradeMostCbDialogTest);

} // namespace

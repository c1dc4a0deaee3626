#include "features/trade/spot/pages/spot_trade_page_state.h"

#include "common/service/user_service.h"
#include "common/theme/theme_page_hook_test.h"
#include "features/trade/common/apis/config_repositories.h"
#include "features/trade/common/web_socket/trade_socket_fixture_test.h"
#include "features/trade/spot/utils/spot_trade_prefs.h"
#include "platform/preferences/preferences.h"
#include "sandbox/src/spot_trading/sandbox_spot_trading.h"
#include "tests/support/page_harness.h"

#include <QQuickItem>

namespace {

class SpotTradePageFlow : public TradeSocketTest
{
protected:
    void SetUp() override
    {
        TradeSocketTest::SetUp();
        Preferences::resetForTest();
        Preferences::instance()->clear();
        SpotTradePrefs::setLimitOrderPopup(false);
        SpotMarketConfigRepository::resetForTest();
        await(SpotMarketConfigRepository::instance().getSpotMarketConfigFromApi());
    }
    void TearDown() override
    {
        SpotMarketConfigRepository::resetForTest();
        TradeSocketTest::TearDown();
    }
    QString usdtAvailable(SpotTradePageState& page) { return page.balances().value("usdt"); }
};

TEST_F(SpotTradePageFlow, PlaceALimitBuySeeItOpenCancelItAndTheBalanceIsBack)
{
    signIn();
    SpotTradePageState page;
    page.form()->setPauseMs(0);
    page.start("btc_usdt");
    ASSERT_TRUE(waitFor([&] { return page.form()->lastPrice().has_value() && usdtAvailable(page) == "10000"; }));
    ASSERT_TRUE(page.form()->marketConfig().has_value());

    const Decimal half = Decimal::fromString(*page.form()->lastPrice()).divide(Decimal(2), 2, Decimal::Rounding::Floor);
    page.form()->editPrice(half.toString());
    page.form()->editQuantity("0.01");
    bool placed = false;
    [](SpotTradePageState* p, bool* out) -> QCoro::Task<> { *out = co_await p->form()->submitTask(); }(&page, &placed);
    ASSERT_TRUE(waitFor([&] { return page.openOrderList().size() == 1; }));
    EXPECT_TRUE(placed);
    const QString id = page.openOrderList().first().orderId.value_or(QString());
    const Decimal frozen = half * Decimal::fromString("0.01");
    ASSERT_TRUE(waitFor([&] { return Decimal::fromString(usdtAvailable(page)) == Decimal(10000) - frozen; }));

    page.cancelOrder(id);
    ASSERT_TRUE(waitFor([&] { return page.openOrderList().isEmpty() && usdtAvailable(page) == "10000"; }));
    const auto body = sandbox().requests("/v1/spot/order/order").first().body;
    EXPECT_TRUE(body.contains(R"("type":"LIMIT")")) << body.toStdString();
}

TEST_F(SpotTradePageFlow, SignOutClearsEveryUserFigureAtOnce)
{
    UserService* user = signIn();
    SpotTradePageState page;
    page.start("btc_usdt");
    ASSERT_TRUE(waitFor([&] { return usdtAvailable(page) == "10000"; }));
    ASSERT_TRUE(waitFor([&] {
        return sandbox().subscriptions(SandboxSocketKind::SpotPrivate).contains(QStringLiteral("balance"));
    }));
    // a pushed balance is balance minus frozen, exactly
    sandbox().pushSpotBalance("usdt", "0.3", "0.1", "tok-access-123");
    ASSERT_TRUE(waitFor([&] { return usdtAvailable(page) == "0.2"; }));

    user->setAuthToken(AuthorizeToken::fromJson(QJsonObject{}));
    EXPECT_TRUE(page.balances().isEmpty());
    EXPECT_TRUE(page.openOrderList().isEmpty());
    EXPECT_EQ(page.form()->availableText(), "-");
    // a push still in flight for the old key changes nothing
    sandbox().pushSpotBalance("usdt", "5", "0", "tok-access-123");
    QTest::qWait(100);
    EXPECT_TRUE(page.balances().isEmpty());
}

class SpotTradePageScreens : public ThemedPageTest
{
};

TEST_P(SpotTradePageScreens, FormAndOpenOrdersRender)
{
    SpotTradePageState state;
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
    EXPECT_EQ(page().text("availableText"), "1,234.56 USDT");
    EXPECT_EQ(page().text("totalField"), "650");
    page().screenshot(shotName(QStringLiteral("spot_trade_page")));
    page().tap("sideSell");
    page().settle();
    EXPECT_EQ(page().text("availableText"), "0.5 BTC");
    page().screenshot(shotName(QStringLiteral("spot_trade_page_sell")));
}

INSTANTIATE_PAGE_THEMES(SpotTradePageScreens);

} // namespace

namespace {

class SpotTradeDialogScreens : public ThemedPageTest
{
};

TEST_P(SpotTradeDialogScreens, WarningAndConfirmationRender)
{
    ASSERT_TRUE(page().load(QStringLiteral("qrc:/App/features/trade/spot/pages/dialogs/TradeMostCbDialog.qml"),
                            {{"side", 1}}, PageLoadOptions{{311, 200}, false}));
    page().settle();
    page().screenshot(shotName(QStringLiteral("spot_price_warning")));
}

TEST_P(SpotTradeDialogScreens, ConfirmationRenders)
{
    const QVariantMap summary{{"side", 0},     {"orderType", 0},         {"price", "65000"},
                              {"quantity", "0.01"}, {"total", "650"},    {"baseCurrency", "BTC"},
                              {"quoteCurrency", "USDT"}};
    ASSERT_TRUE(page().load(QStringLiteral("qrc:/App/features/trade/spot/pages/dialogs/OrderConfirmationDialog.qml"),
                            {{"summary", summary}}, PageLoadOptions{{375, 320}, false}));
    page().settle();
    page().screenshot(shotName(QStringLiteral("spot_order_confirmation")));
}

INSTANTIATE_PAGE_THEMES(SpotTradeDialogScreens);

} // namespace

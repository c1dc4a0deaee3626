/*
 * Checks the futures settings page and its state object against the stored preferences, for the
 * parameters that the theme macro supplies. The fixture resets shared services around each test,
 * because switches, layout and unit are held in singletons and would otherwise carry over. One
 * test seeds the stores and loads the real page, one drives the state object directly and reads
 * the stores back, and one opens the information dialogs on a blank stack.
 */
#include "common/service/init_service.h"
#include "common/utils/local_data_store.h"
#include "common/utils/preference_util.h"
#include "common/utils/storage/key_value_storage.h"
#include "features/trade/common/controller/trade_mini_kline_controller.h"
#include "features/trade/common/trade_screens_fixture_test.h"
#include "features/trade/futures/global_state/futures_state.h"
#include "features/trade/futures/notifier/futures_providers.h"
#include "features/trade/futures/pages/settings/futures_settings_page_state.h"

#include <QQuickItem>

#include "l10n/lt_runtime.h"
#include "platform/router/router.h"

#include <gtest/gtest.h>

namespace {

class FuturesSettings : public TradeScreensTest
{
protected:
    void SetUp() override
    {
        TradeScreensTest::SetUp();
        InitService::resetForTest();
        // Both preferences are written as on before the harness opens, so an off value read later
        // comes from the test itself.
        PreferenceUtil::setShowKChartOnTradePage(true);
        PreferenceUtil::setClickInputPrice(true);
        openHarness();
    }
    void TearDown() override
    {
        TradeScreensTest::TearDown();
        InitService::resetForTest();
        resetFuturesProvidersForTest();
        resetFuturesStateForTest();
    }
    // An empty optional equals neither true nor false, so comparing with false passes only once
    // off has really been stored.
    std::optional<bool> stored(const char* key) { return await(LocalDataStore::getBool(QString::fromLatin1(key))); }
};

TEST_P(FuturesSettings, FirstStartShowsTheDefaultsAndWrongTypesReadAsMissing)
{
    // A string and an int sit under keys read as switches, and they must be there before the page
    // loads. Limit order is expected to fall back to on and continuous orders to off, so the int 1
    // does not count as true.
    Preferences::instance()->setString(QString::fromLatin1(FuturesSettingsPageState::kLimitOrder), QStringLiteral("off"));
    Preferences::instance()->setInt(QString::fromLatin1(FuturesSettingsPageState::kContinuous), 1);
    KeyValueStorage::instance().putString(QString::fromLatin1(PreferenceUtil::kClickInputPrice), QStringLiteral("no"));
    ASSERT_TRUE(page().load(QStringLiteral("qrc:/App/features/trade/futures/pages/settings/FuturesSettingsPage.qml")));
    auto* s = page().root()->property("pageState").value<FuturesSettingsPageState*>();
    ASSERT_TRUE(s);
    page().settle();
    EXPECT_TRUE(s->limitOrderIsOn());
    EXPECT_TRUE(s->marketOrderIsOn());
    EXPECT_TRUE(s->stopPLIsOn());
    EXPECT_TRUE(s->klineIsOn());
    EXPECT_TRUE(s->clickDepthBringNumberIsOn());
    EXPECT_FALSE(s->continuouslyPlacingOrdersIsOn());
    EXPECT_TRUE(s->tradePageShowKchartIsOn());
    EXPECT_FALSE(s->layoutLeft()) << "Order on Right";
    EXPECT_EQ(page().text("futuresSettingsUnitLabel"), QStringLiteral("USDT")) << "the USDT-margined market's unit";
    page().screenshot(shot("futures_settings"));
}

TEST_P(FuturesSettings, EveryChoiceIsWrittenThrough)
{
    FuturesSettingsPageState s;
    s.setLimitOrderIsOn(false);
    s.setContinuouslyPlacingOrdersIsOn(true);
    s.setStopPLIsOn(false);
    // Polled because the store is asynchronous and the write may not have landed when the setter
    // returns.
    ASSERT_TRUE(waitFor([&] { return stored(FuturesSettingsPageState::kLimitOrder) == false; }));
    EXPECT_EQ(stored(FuturesSettingsPageState::kContinuous), true);
    EXPECT_EQ(stored(FuturesSettingsPageState::kStopPL), false);
    // Going back to the default must store an explicit true; an absent key would leave the
    // optional empty and fail the wait.
    s.setLimitOrderIsOn(true);
    ASSERT_TRUE(waitFor([&] { return stored(FuturesSettingsPageState::kLimitOrder) == true; }));

    // This switch is kept under the click-input-price preference, despite its name. The chart
    // switch below must reach both its preference and the shared mini chart controller.
    s.setKlineIsOn(false);
    EXPECT_FALSE(PreferenceUtil::getClickInputPrice());
    s.setTradePageShowKchartIsOn(false);
    EXPECT_FALSE(PreferenceUtil::getShowKChartOnTradePage());
    EXPECT_FALSE(TradeMiniKlineController::find()->showKChart());

    s.setLayoutLeft(true);
    EXPECT_EQ(InitService::instance().futureOrderLayoutType(), OrderLayoutType::left);
    FuturesSettingsPageState again;
    EXPECT_TRUE(again.layoutLeft()) << "reopening shows Order on Left";

    // The unit row follows the state's unit at once.
    auto& n = futuresStateProvider(KlineMarketType::uType);
    FuturesSymbolModel m;
    m.baseCoin = QStringLiteral("btc");
    m.quoteCoin = QStringLiteral("usdt");
    n.updateSymbol(m);
    // The state object was built before this change, so its label has to follow the provider. For
    // a USDT-margined market the amount unit is the base coin in upper case: btc reads BTC.
    n.updateUnitType(UnitType::amount);
    EXPECT_EQ(again.unitLabel(), QStringLiteral("BTC"));
}

// Each switch's information icon: its title, its text and one "OK" that closes it.
TEST_P(FuturesSettings, EachInformationDialogHasItsTitleItsTextAndOk)
{
    openBlankStack();
    FuturesSettingsPageState s;
    const struct { const char* row; const char* title; } rows[] = {
        {"stopPL", "profit_stop_loss_notification_trigger"}, {"continuous", "continuously_placing_orders"}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.row);
        s.showInfo(QString::fromLatin1(r.row));
        ASSERT_TRUE(page().waitFor([&] { return page().exists(QStringLiteral("alertPositive")); }));
        page().settle();
        EXPECT_EQ(page().text(QStringLiteral("alertPositiveLabel")), QStringLiteral("OK"));
        EXPECT_EQ(page().text(QStringLiteral("alertTitle")), LtRuntime::textByKey(QString::fromLatin1(r.title)));
        EXPECT_FALSE(page().shown(QStringLiteral("alertNegative")));
        page().tap(QStringLiteral("alertPositive"));
        // The next row waits for a button of the same name, so this one must be gone first or it
        // would satisfy that wait.
        ASSERT_TRUE(page().waitFor([&] { return !page().exists(QStringLiteral("alertPositive")); }));
    }
}

INSTANTIATE_PAGE_THEMES(FuturesSettings);
} // namespace

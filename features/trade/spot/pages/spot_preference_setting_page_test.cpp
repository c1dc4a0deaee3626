#include "features/trade/spot/pages/spot_preference_setting_page.h"

#include "app/init_service.h"
#include "common/theme/theme_page_hook_test.h"
#include "common/utils/preference_util.h"
#include "common/utils/storage/key_value_storage.h"
#include "common/utils/storage/temp_storage_test.h"
#include "features/trade/spot/utils/spot_trade_prefs.h"
#include "platform/get/get.h"
#include "platform/preferences/preferences.h"
#include "tests/support/page_harness.h"

#include <QGuiApplication>
#include <QQuickItem>
#include <QQuickWindow>
#include <QStyleHints>
#include <QTest>

#include <gtest/gtest.h>

namespace {

class SpotPreferenceSettingPageTest : public ThemedPageTest
{
protected:
    void SetUp() override
    {
        ThemedPageTest::SetUp();
        storage.open();
        Preferences::resetForTest();
        Preferences::instance()->clear();
    }
    TempStorage storage;
};

TEST_P(SpotPreferenceSettingPageTest, FreshDefaultsWriteThroughAndTheLayoutChoice)
{
    ASSERT_TRUE(page().load(QStringLiteral("qrc:/App/features/trade/spot/pages/SpotPreferenceSettingPage.qml")));
    auto* state = page().root()->property("state").value<SpotPreferenceSettingState*>();
    ASSERT_TRUE(state);
    page().settle();
    // A fresh installation: both confirmations, chart tap and depth option on, continuous orders off.
    EXPECT_TRUE(state->limitOrderPopup());
    EXPECT_TRUE(state->marketOrderPopup());
    EXPECT_TRUE(state->clickInputPrice());
    EXPECT_TRUE(state->depthBringAmount());
    EXPECT_FALSE(state->continuousOrders());
    EXPECT_EQ(state->layout(), "right");
    EXPECT_EQ(state->tabTitles(), (QStringList{"Preferences", "Layout Options"}));
    page().screenshot(shotName(QStringLiteral("spot_preferences")));

    // Taps closer than a double click would merge.
    const auto pause = [] { QTest::qWait(QGuiApplication::styleHints()->mouseDoubleClickInterval() + 20); };
    page().tap("marketOrderPopupSwitch");
    pause();
    page().tap("continuousOrdersSwitch");
    pause();
    page().tap("clickInputPriceSwitch");
    EXPECT_FALSE(SpotTradePrefs::getMarketOrderPopup());
    EXPECT_TRUE(SpotTradePrefs::getLimitOrderPopup()) << "only the market switch changed";
    EXPECT_TRUE(SpotTradePrefs::getContinuouslyPlacingOrders());
    EXPECT_FALSE(SpotTradePrefs::getClickInputPrice());

    pause();
    page().tap("preferenceTab1");
    QTest::qWait(400); // the swipe settles
    page().settle();
    page().tap("layoutLeftImage");
    EXPECT_EQ(state->layout(), "left");
    EXPECT_EQ(Preferences::instance()->getString(QStringLiteral("spotOrderLayout"), QString()), "left");
    if (const auto* init = Get::tryFind<InitService>()) {
        EXPECT_EQ(init->spotOrderLayoutType(), OrderLayoutType::left);
    }
    page().screenshot(shotName(QStringLiteral("spot_preferences_layout")));

    // A new page shows what was stored.
    SpotPreferenceSettingState again;
    EXPECT_FALSE(again.marketOrderPopup());
    EXPECT_TRUE(again.continuousOrders());
    EXPECT_FALSE(again.clickInputPrice());
}

INSTANTIATE_PAGE_THEMES(SpotPreferenceSettingPageTest);

} // namespace

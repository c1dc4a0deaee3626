#pragma once
// Trade screens against the sandbox in the theme a test is given: fresh preferences and spot
// configuration, the page harness with the app's fonts, and the navigator emptied after each test.
#include "common/theme/app_fonts.h"
#include "common/theme/app_theme_data.h"
#include "common/widgets/widgets_fixture_test.h"
#include "features/trade/common/apis/config_repositories.h"
#include "features/trade/common/web_socket/trade_socket_fixture_test.h"
#include "features/user_guide/user_intro.h"
#include "platform/core/clock.h"
#include "platform/preferences/preferences.h"
#include "platform/router/router.h"
#include "tests/support/page_harness.h"
#include "tests/support/page_theme.h"

#include <memory>

/// The sandbox's times on the app's clock, fresh preferences and spot configuration.
class TradeSandboxTest : public TradeSocketTest
{
protected:
    void SetUp() override
    {
        TradeSocketTest::SetUp();
        // Server times (funding settlements, order times) on the app's clock, so countdowns read true.
        sandbox().setNow([] { return Clock::instance().nowMs(); });
        Preferences::resetForTest();
        Preferences::instance()->clear();
        SpotMarketConfigRepository::resetForTest();
    }
    void TearDown() override
    {
        SpotMarketConfigRepository::resetForTest();
        TradeSocketTest::TearDown();
    }
};

class TradeScreensTest : public TradeSandboxTest, public ::testing::WithParamInterface<PageTheme>
{
protected:
    void SetUp() override
    {
        TradeSandboxTest::SetUp();
        // The futures tour would cover the contract tab; the test of the tour asks for it again.
        if (!UserIntro::isContainStatus(QStringLiteral("future")))
            UserIntro::saveStatus(QStringLiteral("future"));
    }
    /// The last step of a SetUp: the page harness in the test's theme.
    void openHarness()
    {
        usePageTheme(GetParam());
        _page = std::make_unique<PageHarness>();
    }
    /// The last step of a SetUp for a screen opened on its own: the harness, and the router's stack
    /// over an empty root page.
    void openBlankStack()
    {
        openHarness();
        Router::instance().reset();
        Router::instance().setRoutes({GetPage("/", _blank.write("Blank.qml", "import QtQuick\nItem {}\n"), RouteTransition::None)});
        Router::instance().toNamed("/");
        ASSERT_TRUE(page().load(QUrl("qrc:/App/app/router/RouterStackView.qml")));
    }
    void TearDown() override
    {
        UserIntro::hideAll();
        UserIntro::setUserInfoLoader({});
        Router::instance().reset();
        _page.reset();
        TradeSandboxTest::TearDown();
    }
    PageHarness& page() { return *_page; }
    QString shot(const QString& name) const { return name + "_" + pageThemeName(GetParam()) + ".png"; }

    std::unique_ptr<PageHarness> _page;
    QmlFiles _blank;
};

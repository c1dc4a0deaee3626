// The trade tab: its one "Spot" tab over the spot trade page, the symbol it keeps for the picker,
// and a trade-tab event from another screen bringing the tab forward.
#include "features/trade/common/widgets/app_tab_controller.h"
#include "common/service/event_bus.h"
#include "features/trade/common/controller/trade_mini_kline_controller.h"
#include "features/trade/common/notifier/trade_notifiers.h"
#include "features/trade/common/trade_screens_fixture_test.h"
#include "features/trade/common/utils/spot_trade_prefs.h"
#include "features/trade/spot/controller/trade_controller.h"
#include "platform/get/get.h"

#include <QQuickItem>
#include <QSignalSpy>

namespace {

class TradePageScreens : public TradeScreensTest
{
protected:
    void SetUp() override
    {
        TradeScreensTest::SetUp();
        eventBus().resetForTest();
        await(SpotMarketConfigRepository::instance().getSpotMarketConfigFromApi());
        openHarness();
    }
    void TearDown() override
    {
        eventBus().resetForTest();
        TradeScreensTest::TearDown();
    }
};

TEST_P(TradePageScreens, OneSpotTabKeepsThePickedSymbolAndComesForwardOnATradeTabEvent)
{
    SpotTradePrefs::setSpotTradeSymbol("eth_usdt");
    auto* controller = Get::putIfAbsent(new TradeController());
    EXPECT_TRUE(Get::tryFind<TradeMiniKlineController>()) << "the tab registers the mini chart's switch";

    ASSERT_TRUE(page().load(QStringLiteral("qrc:/App/features/trade/spot/pages/TradePage.qml"),
                            {{"controller", QVariant::fromValue<QObject*>(controller)}}));
    ASSERT_TRUE(page().waitFor([&] { return page().exists("spotTradePage"); }));
    EXPECT_EQ(controller->symbol(), "eth_usdt") << "read from the stored spot symbol";
    // The app's tab host, with the one tab "Spot".
    EXPECT_EQ(page().item("mainTradeTabs")->property("titles").toStringList(), QStringList{"Spot"});
    EXPECT_TRUE(page().exists("appTab0"));
    EXPECT_FALSE(page().exists("appTab1")) << "the trade tab has exactly one tab";
    page().settle();
    page().screenshot(shot(QStringLiteral("trade_page")));

    // A pick is kept and announced to the spot page with the spot business type.
    QStringList announced;
    QObject::connect(&SymbolChangeController::trade(), &TradeNotifier::announced, controller, [&] {
        const auto& c = SymbolChangeController::trade();
        announced << c.businessType().value_or(QString()) + ":" + c.symbol().value_or(QString());
    });
    controller->pickSymbol("xrp_usdt");
    EXPECT_EQ(announced, QStringList{"SPOT:xrp_usdt"});
    EXPECT_EQ(controller->symbol(), "xrp_usdt");

    // Another screen sends the user to spot trading: the host shows its first tab, and the kept
    // symbol stays the last picked one (the picker opens on it).
    auto* host = page().find<QQuickItem>("mainTradePage");
    ASSERT_TRUE(host);
    auto* tabs = host->property("tabControl").value<TabControl*>();
    ASSERT_TRUE(tabs);
    QSignalSpy selected(controller, &TradeController::tradeTabSelected);
    QSignalSpy toFirst(tabs, &TabControl::animateRequested);
    eventBus().fire(TradeTabSelectEvent{KlineMarketType::spot, QStringLiteral("btc_usdt"), std::nullopt}, true);
    ASSERT_TRUE(page().waitFor([&] { return selected.count() == 1; }));
    ASSERT_EQ(toFirst.count(), 1) << "the host is asked for its first tab even when it shows it already";
    EXPECT_EQ(toFirst.first().at(0).toInt(), 0);
    EXPECT_EQ(host->property("currentTab").toInt(), 0);
    EXPECT_EQ(controller->symbol(), "xrp_usdt");
    eventBus().fire(TradeTabSelectEvent{KlineMarketType::uType, QStringLiteral("btc_usdt"), std::nullopt}, true);
    page().settle();
    EXPECT_EQ(selected.count(), 1) << "a futures event is not the spot tab's";
}

INSTANTIATE_PAGE_THEMES(TradePageScreens);

} // namespace

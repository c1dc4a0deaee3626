// The flash-news timeline with an item the back end sent without any date and a placeholder item,
// in both themes: the undated day is headed by a grey bar, and a placeholder is its bars alone.
#include "common/service/currency_service.h"
#include "common/theme/app_theme_data.h"
#include "features/asset/controller/asset_controller.h"
#include "features/home/controller/home_controller.h"
#include "features/home/controller/home_market_controller.h"
#include "features/trade/market/market_test_support.h"
#include "features/trade/market/pages/market_page_state.h"
#include "platform/core/app_lifecycle.h"
#include "platform/get/get.h"
#include "tests/support/page_harness.h"
#include "tests/support/sandbox_app_fixture.h"

#include <QColor>
#include <QDateTime>
#include <QJsonArray>
#include <QJsonObject>
#include <QQuickItem>

namespace {

// Adds the market services to the sandbox page fixture. The market side and the app's lifecycle
// are reached through shared state that outlives one test, so TearDown puts both back for the next
// one.
class FlashNewsUndatedPageTest : public SandboxPageTest
{
protected:
    void SetUp() override
    {
        SandboxPageTest::SetUp();
        registerMarketServices();
    }
    void beforeServicesGo() override { market_test::awaitRefreshes(); }
    void TearDown() override
    {
        // The base goes first, so the page and services are finished with before the market state
        // is reset.
        SandboxPageTest::TearDown();
        market_test::resetMarketSide();
        AppLifecycle::instance().simulate(AppLifecycleState::resumed);
    }
};

TEST_P(FlashNewsUndatedPageTest, AnUndatedDayShowsAGreyBarAndAPlaceholderNoTimeLine)
{
    // Taken once and captured by value, so a repeated request gets the same date.
    const qint64 stamp = QDateTime::currentMSecsSinceEpoch();
    sandbox.server().addRoute("POST", "/v1/news/api/insight/list", [stamp](const SandboxRequest&) {
        // The order fixes the item numbers checked below: id 1 is flashNewsItem0 with a date, id 2
        // has a title only, and id -1, with neither, is the placeholder flashNewsItem2.
        const QJsonArray items{QJsonObject{{"id", "1"}, {"title", "Dated"}, {"timestamp", stamp}},
                               QJsonObject{{"id", "2"}, {"title", "Undated"}},
                               QJsonObject{{"id", "-1"}}};
        return SandboxReply::ok(QJsonObject{{"list", items}, {"total", 3}, {"hasMore", false}});
    });
    Get::put(new CurrencyService());
    Get::put(new AssetController());
    Get::put(new HomeMarketController());
    ASSERT_TRUE(page().load(QUrl("qrc:/App/features/home/pages/RvauHomePage.qml"), {}, PageLoadOptions{{375, 800}, true}));
    auto* home = Get::tryFind<HomeController>();
    // The controller is looked up once, so it must exist when load returns; a null one fails the
    // wait instead of crashing. Both the rows and the third item are awaited, as the data can
    // arrive before its item is built.
    ASSERT_TRUE(page().waitFor([&] { return home && home->flashNewsItems().size() == 3 && page().exists("flashNewsItem2"); }, 15000));
    page().settle();

    QQuickItem* dated = page().item("flashNewsItem0");
    QQuickItem* undated = page().item("flashNewsItem1");
    QQuickItem* placeholder = page().item("flashNewsItem2");
    ASSERT_TRUE(dated && undated && placeholder);
    EXPECT_FALSE(dated->findChild<QQuickItem*>("flashNewsDayPlaceholder")->isVisible()) << "a dated day shows its date";
    // Searched from the item, not the page, because the dated item holds an object of the same
    // name.
    QQuickItem* bar = undated->findChild<QQuickItem*>("flashNewsDayPlaceholder");
    ASSERT_TRUE(bar);
    EXPECT_TRUE(bar->isVisible()) << "the undated day's header is a grey bar";
    // The expected grey comes from the theme under test, so one check serves both dark and light.
    EXPECT_EQ(bar->property("color").value<QColor>(), AppThemeData::colorsFor(theme() == PageTheme::Dark ? Brightness::dark : Brightness::light).bg3());
    EXPECT_TRUE(undated->findChild<QQuickItem*>("flashNewsTimeline")->isVisible());
    EXPECT_FALSE(placeholder->findChild<QQuickItem*>("flashNewsTimeline")->isVisible()) << "a placeholder is its bars alone";

    QQuickItem* list = page().item("homeList");
    QQuickItem* news = page().item("flashNewsWidget");
    // Leaves 100 pixels above the news: with the widget at 1200, the list scrolls to 1100.
    list->setProperty("contentY", news->y() - 100);
    page().settle();
    page().screenshot(shotName("home_flash_news_undated"));
}

} // namespace

// A TEST_P body runs only for instantiated parameters; without this line the test would cover
// neither theme.
INSTANTIATE_PAGE_THEMES(FlashNewsUndatedPageTest);

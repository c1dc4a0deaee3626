// The event-contract page in the app's navigator against the sandbox, in both themes: the demo
// account opens it, places HIGHER on the 30 s period through the confirmation sheet, sees the card
// take its strike price from the push, count down, settle into "Completed" with the balance moved;
// after a 499 stop and the back-off on the app clock prices move again on the same page; the
// closed market shows its banner and inert buttons.
#include "candle_engine/candle_engine_widget.h"
#include "common/constant/router_name.h"
#include "common/service/user_service.h"
#include "common/theme/app_fonts.h"
#include "common/theme/app_theme_data.h"
#include "features/event_contract/controller/event_contract_chart.h"
#include "features/event_contract/controller/event_contract_controller.h"
#include "features/event_contract/controller/event_contract_rewards.h"
#include "features/event_contract/controller/event_contract_entry_controller.h"
#include "common/base/error_zone.h"
#include "common/service/event_bus.h"
#include "common/service/startup_state.h"
#include "features/trade/common/utils/trade_route_helper.h"
#include "features/user_guide/user_intro.h"
#include "features/event_contract/pages/event_contract_page_fixture_test.h"
#include "platform/router/overlay_host.h"
#include "platform/router/router.h"
#include "tests/support/page_harness.h"

#include <QImage>
#include <QRegularExpression>
#include <QQuickItem>
#include <QTest>

namespace {

using EventContractPagesTest = EventContractPageTest;

TEST_P(EventContractPagesTest, PlacesHigherSettlesAndPricesComeBackAfterA499)
{
    openPage();
    ASSERT_TRUE(pump([&] { return shown("ecPositionsEmpty") != nullptr; }));
    page->screenshot(shot("event_contract_empty"));

    ASSERT_TRUE(pump([&] { return sandbox().subscriptions(SandboxSocketKind::EventContract).contains("PRICE"); }));
    ASSERT_TRUE(pump([&] {
        sandbox().tick();
        return textOf("ecIndexPrice") != "--";
    }));
    ASSERT_TRUE(pump([&] { return ctl->availableUsdt() > 0; }));
    const double before = ctl->availableUsdt();

    page->typeText("ecStakeInput", "10");
    EXPECT_EQ(textOf("ecHigherBonus").endsWith("18.00 USDT"), true) << textOf("ecHigherBonus").toStdString();
    tapShown("ecHigherButton");
    ASSERT_TRUE(appears("ecConfirmSheet"));
    page->screenshot(shot("event_contract_confirm"));
    tapShown("ecConfirmOk");

    ASSERT_TRUE(appears("ecOpenCard0"));
    // The strike price comes with the order-open push; the chart draws the position's entry line.
    ASSERT_TRUE(pump([&] { return textOf("ecCardStrike0").contains(QRegularExpression("[1-9]")); }));
    EXPECT_EQ(ctl->chart()->klinePositionCount(), 1);
    {
        // The prediction is drawn: its label box, an eighth in, and its line in the brand colour.
        auto* chart = page->find<KChartWidget>("ecKlineChart");
        ASSERT_NE(chart, nullptr);
        const MainChartStyle& style = chart->chartStyle().mainStyle;
        EXPECT_TRUE(style.showPositions);
        EXPECT_TRUE(style.eventContractMode);
        EXPECT_DOUBLE_EQ(style.eventContractLabelRatio, 0.125);
        EXPECT_FALSE(chart->showInfoWindowAmount());
        const QRgb brand = AppThemeData::colorsFor(GetParam() == PageTheme::Dark ? Brightness::dark : Brightness::light)
                               .brand().rgba();
        const QImage drawn = chart->renderToImage(QSize(int(chart->width()), int(chart->height())));
        // The label is a filled box: the first run of 8 brand pixels across a row starts it.
        int brandPixels = 0, labelLeft = drawn.width();
        for (int y = 0; y < drawn.height(); ++y)
            for (int x = 0, run = 0; x < drawn.width(); ++x) {
                run = drawn.pixel(x, y) == brand ? run + 1 : 0;
                brandPixels += run > 0;
                if (run == 8)
                    labelLeft = std::min(labelLeft, x - 7);
            }
        EXPECT_GT(brandPixels, 50) << "no entry line or label in the brand colour";
        EXPECT_NEAR(labelLeft, drawn.width() * 0.125, 4.0) << "the label starts an eighth of the width in";
    }
    EXPECT_TRUE(textOf("ecCardRight0").startsWith("Settlement countdown: ")) << textOf("ecCardRight0").toStdString();
    ASSERT_TRUE(pump([&] { return ctl->availableUsdt() < before; }));
    const QString countdown = textOf("ecCardRight0");
    advance(1000);
    ASSERT_TRUE(pump([&] { return textOf("ecCardRight0") != countdown; }));
    // "My Predictions" glides to the positions instead of jumping there, and stops with the positions
    // section at the top of the view (or at the page's end when the page is too short for that).
    QObject* glide = page->find<QObject>("ecScrollToPositions");
    ASSERT_NE(glide, nullptr);
    EXPECT_EQ(glide->property("duration").toInt(), 320);
    auto* view = page->find<QQuickItem>("eventContractScroll");
    QQuickItem* positions = shown("ecPositionsSection");
    ASSERT_TRUE(view && positions);
    Q_EMIT ctl->scrollToPositionsRequested();
    EXPECT_TRUE(glide->property("running").toBool());
    ASSERT_TRUE(pump([&] { return !glide->property("running").toBool(); }));
    page->settle();
    const double endY = view->property("contentY").toDouble();
    const double pageEnd = view->property("contentHeight").toDouble() - view->height();
    const double sectionInView = positions->mapToItem(view, QPointF(0, 0)).y();
    EXPECT_GT(endY, 0.0) << "the positions lie below the first screen";
    if (endY < pageEnd - 0.5)
        EXPECT_NEAR(sectionInView, 0.0, 0.5) << "stopped at " << endY << ", not at the positions";
    else
        EXPECT_NEAR(endY, pageEnd, 0.5);
    EXPECT_GE(sectionInView, -0.5) << "went past the positions";
    {
        // Scrolled past the section's top, its tab bar stays at the view's top (pinned) until the
        // section's end pushes it up.
        QQuickItem* bar = shown("ecPositionsTabBar");
        ASSERT_TRUE(bar);
        const double past = std::min(40.0, positions->height() - bar->height());
        view->setProperty("contentY", endY + sectionInView + past);
        page->settle();
        const double top = positions->mapToItem(view, QPointF(0, 0)).y();
        if (top < -0.5) {
            EXPECT_NEAR(bar->mapToItem(view, QPointF(0, 0)).y(), 0.0, 0.5) << "section top at " << top;
        }
        view->setProperty("contentY", endY);
        page->settle();
    }
    page->screenshot(shot("event_contract_open"));

    const QString orderId = ctl->openPositions()->rows().first().id;
    // To the expiry a second at a time: each step lets the socket's ping and its pong through.
    for (int i = 0; i < 31; ++i)
        advance(1000);
    for (int i = 0; i < 3; ++i)
        sandbox().tick(); // the index moves away from the strike
    engine().settleDue();
    ASSERT_TRUE(pump([&] { return shown("ecOpenCard0") == nullptr; }));
    tapShown("ecPositionsTab1");
    ASSERT_TRUE(appears("ecClosedRow0"));
    ASSERT_TRUE(pump([&] { return ctl->closedPositions()->count() > 0 && ctl->closedPositions()->rows().first().id == orderId; }));
    const auto settled = ctl->closedPositions()->rows().first();
    ASSERT_TRUE(settled.result == "WIN" || settled.result == "LOSE") << settled.result.toStdString();
    const double expected = before - 10 + (settled.result == "WIN" ? 10 + settled.pnl.value_or(0) : 0);
    ASSERT_TRUE(pump([&] { return std::abs(ctl->availableUsdt() - expected) < 0.005; })) << ctl->availableUsdt();
    Q_EMIT ctl->scrollToPositionsRequested();
    page->settle();
    page->screenshot(shot("event_contract_completed"));

    // A 499 stop, then the back-off on the app clock: prices move again on the same page.
    sandbox().send499(SandboxSocketKind::EventContract);
    ASSERT_TRUE(pump([&] { return eventContractWsChannel().registeredChannels().isEmpty(); }));
    advance(AppWebSocket::default499DelaySeconds * 1000);
    ASSERT_TRUE(pump([&] { return sandbox().subscriptions(SandboxSocketKind::EventContract).contains("PRICE"); }));
    const QString shownPrice = textOf("ecIndexPrice");
    ASSERT_TRUE(pump([&] {
        sandbox().tick();
        return textOf("ecIndexPrice") != shownPrice;
    }));
}

TEST_P(EventContractPagesTest, ClosedMarketShowsItsBannerAndInertButtons)
{
    engine().setClosed("btc_usdt", true);
    openPage();
    ASSERT_TRUE(appears("ecMarketClosed"));
    page->typeText("ecStakeInput", "10");
    tapShown("ecHigherButton");
    advance(500);
    EXPECT_FALSE(shown("ecConfirmSheet"));
    EXPECT_TRUE(sent(event_contract_paths::order).isEmpty());
    // Both buttons on the disabled button background, in the muted text colour.
    const auto* colors = AppThemeData::instance().currentColors();
    for (const char* name : {"ecHigherButton", "ecLowerButton"})
        EXPECT_EQ(shown(name)->property("color").value<QColor>(), colors->cardBg1()) << name;
    shown("ecStakeInput")->setFocus(false); // the keyboard bar would cover the buttons
    ASSERT_TRUE(pump([&] { return shown("ecKeyboardToolbar") == nullptr; }));
    page->screenshot(shot("event_contract_market_closed"));
}

// The contract tab offers "Event Contract" beside "USDT-M" once the signed-in user's entry is on,
// follows the tab-select events (one posted before it was built too) and drops the tab at sign-out.
TEST_P(EventContractPagesTest, TheContractTabHostsTheEventContractTabWhileSignedIn)
{
    // As at start-up: the user service first, then the entry that follows its sign-ins.
    if (!Get::isRegistered<UserService>())
        Get::put(new UserService(), {}, true);
    auto* entry = Get::put(new EventContractEntryController(), {}, true);
    if (!UserIntro::isContainStatus(QStringLiteral("future")))
        UserIntro::saveStatus(QStringLiteral("future")); // the futures tour would cover the tabs
    PageHarness tab;
    ASSERT_TRUE(tab.load(QStringLiteral("qrc:/App/features/trade/futures/pages/ContractPage.qml")));
    const auto shownIn = [&](const QString& name) { return tab.shown(name); };
    const auto current = [&] { return tab.find("contractTabFrame")->property("currentIndex").toInt(); };
    ASSERT_TRUE(tab.waitFor([&] { return shownIn("appTab0") != nullptr; }));
    EXPECT_EQ(shownIn("appTab1"), nullptr) << "no event-contract tab while signed out";
    eventBus().fire(FuturesEventContractTabSelectEvent{}, true);
    advance(100);
    EXPECT_EQ(current(), 0) << "a request while signed out leaves the frame where it is";

    signInDemo();
    ASSERT_TRUE(pump([&] { return entry->showEventContractTab() && shownIn("appTab1") != nullptr; }));
    eventBus().fire(FuturesEventContractTabSelectEvent{}, true);
    ASSERT_TRUE(pump([&] { return current() == 1 && shownIn("contractTabEventContract") != nullptr; }))
        << current();
    ASSERT_TRUE(pump([&] { return shownIn("ecSymbol") && shownIn("ecSymbol")->property("text") == "BTC/USDT"; }));
    EXPECT_EQ(EventContractController::findActive(), Get::tryFind<EventContractController>(EventContractController::contractTabTag))
        << "the live pushes go to the embedded page";
    auto* embedded = Get::tryFind<EventContractController>(EventContractController::contractTabTag);
    ASSERT_NE(embedded, nullptr);
    // The shot shows the tab loaded: the snapshot price, the first candles, the reward fund, its
    // counters and marquee, and the coupons.
    const auto loaded = [&] {
        sandbox().tick(); // the price comes with the next push
        const EventContractRewards* rewards = embedded->rewards();
        return embedded->indexPriceText() != u"--" && !embedded->chart()->klineLoading()
            && embedded->chart()->klineCandleCount() > 0 && !rewards->rewardFundBalanceText().startsWith(u"0.00")
            && !rewards->rewardCounterValues().value(0).startsWith(u"0/") && !rewards->marqueeEntries().isEmpty()
            && embedded->couponCount() > 0;
    };
    ASSERT_TRUE(pump(loaded)) << embedded->indexPriceText().toStdString() << " "
                              << embedded->chart()->klineCandleCount() << " "
                              << embedded->rewards()->rewardFundBalanceText().toStdString() << " "
                              << embedded->rewards()->rewardCounterValues().join(u' ').toStdString() << " "
                              << embedded->rewards()->marqueeEntries().size() << " " << embedded->couponCount();
    tab.screenshot(shot("contract_tab_event_contract"));

    EXPECT_TRUE(embedded->pageOnScreen());
    const auto followsPrices = [&] { return sandbox().subscriptions(SandboxSocketKind::EventContract).contains("PRICE"); };
    ASSERT_TRUE(pump(followsPrices)) << "shown, the page follows the prices";

    eventBus().fire(FuturesTabSelectEvent{KlineMarketType::uType, QStringLiteral("btc_usdt")}, true);
    ASSERT_TRUE(pump([&] { return current() == 0 && shownIn("contractTabBody") != nullptr; }));
    EXPECT_TRUE(pump([&] { return !embedded->pageOnScreen(); })) << "behind USDT-M its live figures wait";
    EXPECT_TRUE(pump([&] { return !followsPrices(); })) << "hidden, the page follows no prices";
    ASSERT_TRUE(tab.tapShown("appTab1"));
    ASSERT_TRUE(pump([&] { return current() == 1; }));
    EXPECT_TRUE(pump([&] { return embedded->pageOnScreen(); }));
    EXPECT_TRUE(pump(followsPrices)) << "back on screen, it follows them again";
    const QString before = embedded->indexPriceText();
    EXPECT_TRUE(pump([&] {
        sandbox().tick();
        return embedded->indexPriceText() != before;
    })) << "and the next push shows";

    ASSERT_TRUE(await(AuthorizeController::instance().logout()));
    ASSERT_TRUE(pump([&] { return shownIn("appTab1") == nullptr && current() == 0 && shownIn("contractTabBody"); }));
    // The page's controller goes on the turn after its page.
    EXPECT_TRUE(pump([] { return Get::tryFind<EventContractController>(EventContractController::contractTabTag) == nullptr; }))
        << "the embedded page goes with its tab";
}

// A link to the event contract asks for the entry configuration again: switched off there, the
// standalone page opens; when the request fails, the default entry (on) keeps it in the contract tab.
TEST_P(EventContractPagesTest, ALinkFollowsTheEntryConfigurationAndItsDefaultWhenTheRequestFails)
{
    eventBus().resetForTest();
    if (!Get::isRegistered<UserService>())
        Get::put(new UserService(), {}, true);
    auto* entry = Get::put(new EventContractEntryController(), {}, true);
    StartupHooks hooks;
    installEventContractStartupHooks(hooks); // the app's entry refresher
    QList<TradeTabItem> tabs;
    setTradeTabSwitcher([&](TradeTabItem t) { tabs << t; });
    struct Restore
    {
        SandboxServer& s;
        ~Restore()
        {
            s.clearHttpFaults();
            setTradeTabSwitcher({});
            setEventContractEntryRefresher({});
            eventBus().resetForTest();
        }
    } restore{sandbox()};
    if (!UserIntro::isContainStatus(QStringLiteral("future")))
        UserIntro::saveStatus(QStringLiteral("future"));
    PageHarness tab;
    ASSERT_TRUE(tab.load(QStringLiteral("qrc:/App/features/trade/futures/pages/ContractPage.qml")));
    const auto current = [&] { return tab.find("contractTabFrame")->property("currentIndex").toInt(); };
    signInDemo();
    ASSERT_TRUE(pump([&] { return entry->showEventContractTab() && tab.shown("appTab1") != nullptr; }));
    const auto routes = [] {
        QStringList names;
        for (const RouteInfo& r : Router::instance().stack())
            names << r.name;
        return names;
    };
    const QString path = QString::fromLatin1(event_contract_paths::entryConfig);

    // Switched off by the back end: the standalone page, and the contract tab stays on USDT-M.
    sandbox().addRoute("GET", path, [](const SandboxRequest&) {
        return SandboxReply::ok(QJsonObject{{"enabled", true}, {"contractTopEnabled", false}});
    });
    AppErrorZone::run(goEventContractEmbeddedInContractTab());
    ASSERT_TRUE(pump([&] { return Router::instance().currentRoute() == QStringLiteral("/trade/event-contract"); }))
        << routes().join(u' ').toStdString();
    EXPECT_EQ(Router::instance().top()->arguments.toMap().value(QStringLiteral("source")).toString(), QStringLiteral("deep_link"));
    EXPECT_FALSE(entry->showEventContractTab());
    EXPECT_EQ(current(), 0);
    const QStringList before = routes();

    // The request fails: the default entry is on, and the contract tab takes the page.
    sandbox().injectHttpFault(path, SandboxHttpFault::withStatus(500));
    AppErrorZone::run(goEventContractEmbeddedInContractTab());
    ASSERT_TRUE(pump([&] { return entry->showEventContractTab() && current() == 1; })) << current();
    EXPECT_EQ(routes(), before) << "no second page is pushed";
    EXPECT_EQ(tabs, (QList<TradeTabItem>{TradeTabItem::contract, TradeTabItem::contract}));
}

// Behind USDT-M the event-contract tab's winners marquee is not built: its styled texts take hover,
// and while any exist each changed frame of the window walks the hover path down to them. Its tab
// shown, the marquee comes, and it stays when the tab is left again.
TEST_P(EventContractPagesTest, TheHiddenEventContractTabBuildsItsMarqueeWhenFirstShown)
{
    eventBus().resetForTest(); // an earlier test's kept request for the event-contract tab would open it
    if (!Get::isRegistered<UserService>())
        Get::put(new UserService(), {}, true);
    auto* entry = Get::put(new EventContractEntryController(), {}, true);
    if (!UserIntro::isContainStatus(QStringLiteral("future")))
        UserIntro::saveStatus(QStringLiteral("future"));
    PageHarness tab;
    ASSERT_TRUE(tab.load(QStringLiteral("qrc:/App/features/trade/futures/pages/ContractPage.qml")));
    ASSERT_TRUE(tab.waitFor([&] { return tab.shown("appTab0") != nullptr; }));
    signInDemo();
    ASSERT_TRUE(pump([&] { return entry->showEventContractTab() && tab.shown("appTab1") != nullptr; }));
    ASSERT_EQ(tab.find("contractTabFrame")->property("currentIndex").toInt(), 0);
    EventContractController* embedded = nullptr;
    ASSERT_TRUE(pump([&] {
        embedded = Get::tryFind<EventContractController>(EventContractController::contractTabTag);
        return embedded && !embedded->rewards()->marqueeEntries().isEmpty();
    }));
    const auto hoverTakers = [&] {
        QList<QQuickItem*> all{tab.window()->contentItem()};
        int n = 0;
        for (qsizetype i = 0; i < all.size(); ++i) {
            n += all[i]->acceptHoverEvents() ? 1 : 0;
            all += all[i]->childItems();
        }
        return n;
    };
    EXPECT_FALSE(tab.exists("ecMarqueeText"));
    EXPECT_EQ(hoverTakers(), 0) << "nothing behind USDT-M takes hover";

    ASSERT_TRUE(tab.tapShown("appTab1"));
    ASSERT_TRUE(pump([&] { return tab.shown("ecMarqueeText") != nullptr; }));
    EXPECT_GT(hoverTakers(), 0);
    eventBus().fire(FuturesTabSelectEvent{KlineMarketType::uType, QStringLiteral("btc_usdt")}, true);
    ASSERT_TRUE(pump([&] { return tab.shown("contractTabBody") != nullptr; }));
    EXPECT_TRUE(tab.exists("ecMarqueeText")) << "built once, it stays";
}

INSTANTIATE_PAGE_THEMES(EventContractPagesTest);

} // namespace

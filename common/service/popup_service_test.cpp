/*
 * Checks when pop-ups open, what their dialogs contain and which requests follow, using recorded
 * dialogs, a sandbox server and a clock the tests advance by hand. Each test picks the current
 * route first and then calls start, because init behaves differently on "/" than elsewhere. Delays
 * end only through advance, while results that depend on a request are awaited with waitFor.
 */
#include "common/service/popup_service.h"

#include "common/network/network_fixture_test.h"
#include "common/service/route_history_fixture_test.h"
#include "common/utils/recording_dialogs_test.h"
#include "platform/router/router.h"

#include <gtest/gtest.h>

namespace {

class PopupServiceTest : public NetworkTest
{
protected:
    void SetUp() override
    {
        NetworkTest::SetUp();
        // No view is loaded here, so the router is told that it has a context; without one the
        // service opens no dialog.
        route_history_fixture::start(route_history_fixture::blankPages(
                                         {"/splash", "/", "/ravu/ai/home", "/asset/overview", "/webView", "/withdraw/result",
                                          "/asset/fundRecord", "/asset/fundRecord/withdrawDetail"}))
            .setHasContextForTesting(true);
        PopupService::setLinkHandler([this](const QString& url) { opened << url; });
    }
    void TearDown() override
    {
        PopupService::setLinkHandler({});
        // Releases the service while the route history it listens to still runs.
        Get::reset();
        route_history_fixture::stop();
        NetworkTest::TearDown();
    }

    // Returns after init has ended, so a home pop-up is already recorded and the route listener is
    // active.
    PopupService* start()
    {
        auto* service = new PopupService();
        await(service->init());
        return Get::put(service, {}, true);
    }
    // Counts the read reports the sandbox received since it was last cleared or reset.
    qsizetype reads() { return sandbox().requests(PopupService::readPath).size(); }

    RecordingDialogs dialogs;
    QStringList opened;
};

} // namespace

TEST_F(PopupServiceTest, TheHomePopupShowsOncePerSignIn)
{
    Router::instance().offAllNamed("/");
    PopupService* service = start();
    // Shown at once by init, and reported read.
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.last().options.title, QStringLiteral("Platform maintenance notice"));
    EXPECT_TRUE(dialogs.last().options.twoButtons);
    EXPECT_EQ(dialogs.last().options.okText, QStringLiteral("Learn more"));
    EXPECT_EQ(dialogs.last().options.cancelText, QStringLiteral("Got it"));
    // Waits for the report and for the fetch after it: the entry for "/" leaves the map only with
    // the second answer.
    ASSERT_TRUE(waitFor([&] { return reads() == 1 && !service->popupData().contains("/"); }));
    EXPECT_EQ(sandbox().requests(PopupService::readPath).first().query.queryItemValue("popupId"), QStringLiteral("301"));
    EXPECT_TRUE(service->homePopupShown());
    dialogs.tapOk();
    EXPECT_EQ(opened, QStringList{"https://www.example-ravu.com/support/announcement/301"});

    // Coming back to "/" does not show it again, even if the list still had it.
    sandbox().clearReceived();
    Router::instance().toNamed("/webView");
    Router::instance().back();
    Router::instance().toNamed("/");
    // Passes the full route delay, so a wrongly scheduled dialog would have opened by now.
    advance(PopupService::kRouteDelayMs);
    EXPECT_EQ(dialogs.shown.size(), 1u);

    // A new sign-in is a new service: the back end decides whether it shows again.
    Get::remove<PopupService>({}, true);
    // Makes the sandbox forget that 301 was read, so the new service is offered it again.
    sandbox().reset();
    dialogs.shown.clear();
    start();
    EXPECT_EQ(dialogs.shown.size(), 1u);
}

TEST_F(PopupServiceTest, RoutePopupsWaitForTheScreenToSettle)
{
    Router::instance().offAllNamed("/splash");
    PopupService* service = start();
    EXPECT_TRUE(dialogs.shown.empty()); // not on "/"

    // The query has to be stripped for this route to match its record, which is keyed by
    // "/ravu/ai/home".
    Router::instance().toNamed("/ravu/ai/home?from=banner");
    // Tests the edge of the delay: nothing at 599 ms, the dialog at 600 ms.
    advance(PopupService::kRouteDelayMs - 1);
    EXPECT_TRUE(dialogs.shown.empty());
    advance(1);
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_FALSE(dialogs.last().options.twoButtons); // "cancelButton" is empty
    EXPECT_EQ(dialogs.last().options.okText, QStringLiteral("View"));
    dialogs.tapOk();
    EXPECT_TRUE(opened.isEmpty()); // no "directUrl": the tap only closes
    ASSERT_TRUE(waitFor([&] { return !service->popupData().contains("/ravu/ai/home"); }));

    // The home pop-up arrives through the route listener and is not shown twice.
    Router::instance().offAllNamed("/");
    // init ran on "/splash" and left the home flag unset, so this arrival may still show the
    // pop-up, now after the delay.
    advance(PopupService::kRouteDelayMs);
    ASSERT_EQ(dialogs.shown.size(), 2u);
    EXPECT_TRUE(service->homePopupShown());
    dialogs.tapOutside();
    Router::instance().toNamed("/webView");
    Router::instance().back();
    Router::instance().toNamed("/");
    advance(PopupService::kRouteDelayMs);
    EXPECT_EQ(dialogs.shown.size(), 2u);
}

TEST_F(PopupServiceTest, AScreenLeftDuringTheDelayStillGetsItsAnnouncementOverTheNextOne)
{
    Router::instance().offAllNamed("/splash");
    start();
    Router::instance().toNamed("/ravu/ai/home");
    // Leaves before the 600 ms have begun to pass. The "View" button below belongs to the first
    // route's record, which shows that the path was fixed on arrival.
    Router::instance().toNamed("/withdraw/result");
    dialogs.shown.clear();
    advance(PopupService::kRouteDelayMs);
    ASSERT_TRUE(waitFor([&] { return dialogs.shown.size() == 1u; }));
    EXPECT_EQ(dialogs.last().options.okText, QStringLiteral("View"));
    ASSERT_TRUE(waitFor([&] { return reads() == 1; }));
}

TEST_F(PopupServiceTest, FailuresAndBadRecordsShowNothing)
{
    Router::instance().offAllNamed("/splash");
    // With a 404 the map stays empty and no error reaches the user, yet init still completes and
    // subscribes to the routes.
    sandbox().injectHttpFault(PopupService::getPath, SandboxHttpFault::withStatus(404));
    PopupService* service = start();
    EXPECT_TRUE(service->popupData().isEmpty());
    EXPECT_TRUE(shownErrors().isEmpty());

    sandbox().clearHttpFaults();
    sandbox().addRoute("GET", PopupService::getPath, [](const SandboxRequest&) {
        // The id "x" is a string, not an integer, so the record is neither shown nor reported
        // read.
        return SandboxReply::ok(QJsonObject{{"/asset/overview", QJsonObject{{"id", "x"}, {"title", "t"}}}});
    });
    await(service->fetchPopupData());
    Router::instance().toNamed("/asset/overview");
    advance(PopupService::kRouteDelayMs);
    EXPECT_TRUE(dialogs.shown.empty());
    EXPECT_EQ(reads(), 0);
    // Only the first "?" cuts: the later one belongs to the query.
    EXPECT_EQ(PopupService::routePath(QStringLiteral("/a?b=1?c")), QStringLiteral("/a"));
    EXPECT_EQ(PopupService::routePath(std::nullopt), QString());
}

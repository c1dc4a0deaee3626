// The account gate as the trade screen runs it: one request and one dialog for a burst, the dialog
// and the tour held back while the calling page is off screen, the body's "Not Now" silence that a
// pull-to-refresh ends, and the opening countdown's first second.
#include "common/widgets/visibility_detector.h"
#include "common/widgets/widgets_fixture_test.h"
#include "common/widgets/alert.h"
#include "features/trade/futures/apis/futures_repository.h"
#include "features/trade/futures/pages/home/futures_page_list_state.h"
#include "features/trade/futures/widgets/dialogs/futures_open_dialog.h"
#include "features/trade/futures/widgets/futures_open_soon_state.h"
#include "features/trade/futures/widgets/futures_order_entry_fixture_test.h"
#include "tests/support/virtual_time.h"

#include <QQuickItem>

#include <gtest/gtest.h>

namespace {

class FuturesOpenGateScreen : public FuturesOrderEntryTest
{
protected:
    /// The back end answers "may not trade" until the dialog's "Activate now" opens the account.
    void closedAccount()
    {
        sandbox().addRoute("GET", QStringLiteral("/v1/future-u/user/account/info"), [this](const SandboxRequest&) {
            return SandboxReply::okJson(nlohmann::ordered_json{{"accountId", 1001}, {"allowTrade", _open}});
        });
        sandbox().addRoute("POST", QStringLiteral("/v1/future-u/user/account/open"), [this](const SandboxRequest&) {
            _open = true;
            return SandboxReply::okJson(true);
        });
    }
    qsizetype asks() { return sandbox().requests(QStringLiteral("/v1/future-u/user/account/info")).size(); }
    static int dialogs()
    {
        int n = 0;
        for (const RouteInfo& r : Router::instance().stack())
            n += r.kind == RouteKind::Dialog;
        return n;
    }
    /// Lets the debounce run out.
    void settleGate() { advance(1000); }
    /// Whether a further dialog shows within a short while (for what must not happen).
    bool anotherDialog(int than) { return page().waitFor([than] { return dialogs() > than; }, 300); }

    bool _open = false;
    QmlFiles _files;
};

TEST_P(FuturesOpenGateScreen, ABurstAsksOnceAndShowsOneDialogAndSignedOutNothingRuns)
{
    closedAccount();
    validIsOpenFutures(KlineMarketType::uType);
    settleGate();
    EXPECT_EQ(asks(), 0) << "signed out";
    EXPECT_EQ(dialogs(), 0);

    signIn();
    for (int i = 0; i < 3; ++i) {
        validIsOpenFutures(KlineMarketType::uType);
        advance(300);
    }
    settleGate();
    ASSERT_TRUE(waitFor([] { return dialogs() == 1; }));
    EXPECT_EQ(asks(), 1);
    // A later run while the dialog is up asks again but does not stack a second dialog.
    validIsOpenFutures(KlineMarketType::uType);
    settleGate();
    ASSERT_TRUE(waitFor([&] { return asks() == 2; }));
    EXPECT_FALSE(anotherDialog(1));
    closeAlert(QStringLiteral("refuse"));
    ASSERT_TRUE(waitFor([] { return dialogs() == 0 && KlineMarketTypeOpenFuture::isRefuseOpenFuture(KlineMarketType::uType); }));
}

TEST_P(FuturesOpenGateScreen, TheDialogAndTheTourWaitUntilTheCallingPageIsShownAndNeverAfterItWent)
{
    signIn();
    closedAccount();
    UserIntro::removeStatus(QStringLiteral("future"));
    UserIntro::setUserInfoLoader([]() -> QCoro::Task<bool> { co_return true; });
    ASSERT_TRUE(page().load(_files.write("Owner.qml", R"(import QtQuick
import App
import App.features.trade
Item {
    width: 375; height: 600
    LifecycleWrapper {
        objectName: "owner"
        anchors.fill: parent
        Item { objectName: "caller"; anchors.fill: parent }
    }
    LifecycleWrapper {
        objectName: "gone"
        anchors.fill: parent
        visible: false
        Item { objectName: "goneCaller"; anchors.fill: parent }
    }
})")));
    QQuickItem* owner = page().item("owner");
    EXPECT_EQ(futuresVisibilityOwner(page().item("caller")), owner);
    EXPECT_EQ(futuresVisibilityOwner(nullptr), nullptr);

    // Started while another tab is shown: the answer comes, nothing shows.
    owner->setVisible(false);
    validIsOpenFutures(KlineMarketType::uType, page().item("caller"));
    settleGate();
    ASSERT_TRUE(waitFor([] { return KlineMarketTypeOpenFuture::isOpenFuture(KlineMarketType::uType) == false; }));
    EXPECT_FALSE(anotherDialog(0));
    EXPECT_FALSE(UserIntro::isContainStatus(QStringLiteral("future")));
    owner->setVisible(true);
    ASSERT_TRUE(waitFor([] { return dialogs() == 1; })) << "the page is back: the dialog shows";
    EXPECT_FALSE(UserIntro::isContainStatus(QStringLiteral("future"))) << "the tour follows the dialog";
    closeAlert(QStringLiteral("refuse"));
    ASSERT_TRUE(waitFor([] { return UserIntro::isContainStatus(QStringLiteral("future")); }));
    UserIntro::hideAll();

    // A page that goes before it is shown again never gets the dialog.
    QPointer<QQuickItem> gone = page().item("gone");
    validIsOpenFutures(KlineMarketType::uType, page().item("goneCaller"));
    settleGate();
    ASSERT_TRUE(waitFor([&] { return asks() == 2; }));
    gone->deleteLater();
    ASSERT_TRUE(waitFor([&] { return gone.isNull(); }));
    EXPECT_FALSE(anotherDialog(0));
}

TEST_P(FuturesOpenGateScreen, NotNowSilencesTheBodyUntilPullToRefreshWhileAnOrderStillAsks)
{
    signIn();
    closedAccount();
    // The page's own first-visit tour would cover it; this test is about the dialog.
    UserIntro::saveStatus(QStringLiteral("future"));
    auto& n = futuresStateProvider(KlineMarketType::uType);
    n.updateAllSymbolList(await(FuturesRepository(KlineMarketType::uType).allSymbolList()));
    ASSERT_TRUE(page().load(QStringLiteral("qrc:/App/features/trade/futures/pages/ContractPage.qml")));
    auto* body = page().item("contractTabBody")->property("body").value<HomeFuturesPageListState*>();
    ASSERT_TRUE(body);
    // The body asks once its contract is in.
    ASSERT_TRUE(page().waitFor([&] {
        advance(200);
        return dialogs() == 1;
    }));
    closeAlert(QStringLiteral("refuse"));
    ASSERT_TRUE(waitFor([] { return dialogs() == 0 && KlineMarketTypeOpenFuture::isRefuseOpenFuture(KlineMarketType::uType); }));

    body->changeSymbolData(QStringLiteral("eth_usdt"), true);
    settleGate();
    EXPECT_FALSE(anotherDialog(0)) << "refused: a symbol switch does not ask";

    // Placing an order is an explicit action: it asks again.
    auto* form = page().item("futuresOrderForm")->property("form").value<FuturesTradeFormStackWidgetState*>();
    ASSERT_TRUE(form);
    form->placeOrder(true);
    settleGate();
    ASSERT_TRUE(waitFor([] { return dialogs() == 1; }));
    // A tap outside closes it without a choice: no flag changes.
    ASSERT_TRUE(Router::instance().top());
    EXPECT_TRUE(Router::instance().dismiss(qint64(Router::instance().top()->key)));
    ASSERT_TRUE(waitFor([] { return dialogs() == 0; }));
    EXPECT_TRUE(KlineMarketTypeOpenFuture::isRefuseOpenFuture(KlineMarketType::uType));
    EXPECT_EQ(KlineMarketTypeOpenFuture::isOpenFuture(KlineMarketType::uType), false);

    body->onPullRefresh();
    EXPECT_FALSE(KlineMarketTypeOpenFuture::isRefuseOpenFuture(KlineMarketType::uType));
    body->changeSymbolData(QStringLiteral("btc_usdt"), true);
    settleGate();
    ASSERT_TRUE(waitFor([] { return dialogs() == 1; })) << "after a pull the switch asks again";
    page().screenshot(shot("futures_open_gate_dialog"));
    closeAlert(QStringLiteral("open"));
    ASSERT_TRUE(waitFor([] { return KlineMarketTypeOpenFuture::isOpenFuture(KlineMarketType::uType) == true; }));
}

TEST(FuturesOpenSoonCountdown, LessThanASecondLeftOrAlreadyPastFinishesOnceAtTheNextTick)
{
    ScopedVirtualClock time;
    for (qint64 left : {1000, 400, 0, -5000}) {
        const qint64 now = time.clock().nowMs();
        FuturesOpenSoonState state;
        int finished = 0;
        QObject::connect(&state, &FuturesOpenSoonState::finished, [&] { ++finished; });
        state.start(QStringLiteral("new_usdt"), now, now + left);
        EXPECT_EQ(state.remaining(), left >= 1000 ? 1 : 0) << left;
        EXPECT_EQ(finished, 0) << left;
        time.advance(1000);
        EXPECT_EQ(finished, 1) << left;
        time.advance(3000);
        EXPECT_EQ(finished, 1) << left;
    }
}

TEST(FuturesOpenSoonCountdown, FollowsTheClockWhenTicksAreLost)
{
    // jumpMs moves the wall clock alone: the app asleep, a stalled loop, or the clock set back.
    struct Case { const char* name; qint64 jumpMs; qint64 left; int finished; };
    for (const Case c : {Case{"noJump", 0, 7, 0}, Case{"asleep4s", 4'000, 3, 0}, Case{"lateTick", 400, 7, 0},
                         Case{"asleepPastTheOpening", 60'000, 0, 1}, Case{"clockSetBack", -30'000, 7, 0}}) {
        ScopedVirtualClock time;
        const qint64 now = time.clock().nowMs();
        FuturesOpenSoonState state;
        int finished = 0;
        QObject::connect(&state, &FuturesOpenSoonState::finished, [&] { ++finished; });
        state.start(QStringLiteral("new_usdt"), now, now + 10'000);
        time.advance(2'000);
        time.clock().setNow(time.clock().now().addMSecs(c.jumpMs));
        time.advance(1'000);
        EXPECT_EQ(state.remaining(), c.left) << c.name;
        EXPECT_EQ(finished, c.finished) << c.name;
    }
}

INSTANTIATE_PAGE_THEMES(FuturesOpenGateScreen);
} // namespace

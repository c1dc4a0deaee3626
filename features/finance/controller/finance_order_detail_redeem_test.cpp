// The order detail's redemption and reinvestment against the sandbox: a tap again while the first is on
// its way asks nothing and sends nothing, and the order is redeemed or reinvested once.
#include "common/utils/confirming_dialogs_test.h"
#include "features/account/account_fixture_test.h"
#include "features/finance/controller/finance_order_detail_logic.h"
#include "features/finance/finance_service.h"
#include "common/network/submit_failure.h"
#include "platform/vendors/haptics/haptics.h"
#include "sandbox/src/finance/sandbox_finance.h"
#include "tests/support/snack_texts.h"
#include "tests/support/submit_failure_cases.h"
#include "tests/support/virtual_time.h"

#include <QTest>
#include <optional>

namespace {

using account_test::AccountSandboxTest;

// Signs in the demo user on top of the sandbox fixture and registers the finance service, so that
// each test can drive a real controller and compare it with the server's own book.
class FinanceRedeemTest : public AccountSandboxTest
{
protected:
    void SetUp() override
    {
        AccountSandboxTest::SetUp();
        signInDemo();
        Get::put(new FinanceService(), {}, true);
    }
    // Looks the book up by the signed-in user's id, so it can be used only after signInDemo(). It
    // returns a reference, which lets a test see what a request has changed on the server side.
    SandboxFinance::Book& book() { return SandboxFinance::of(sandbox()).book(user().getUserId()); }
};

} // namespace

// A redemption (behind its confirmation) and a reinvestment, each tapped again while its answer is slow.
TEST_F(FinanceRedeemTest, ARedemptionOrReinvestmentTappedTwiceWhileItsAnswerIsSlowIsSentOnce)
{
    // Each case names the request path, the method to tap, how many dialogs it should open and the
    // status the order should end in. The taps are the void entry points the page itself calls,
    // not the coroutines behind them.
    const struct
    {
        const char* name;
        QString path;
        void (FinanceOrderDetailLogic::*tap)();
        int dialogs;
        const char* status;
    } cases[] = {
        {"redeem", QStringLiteral("/v1/earn/order/recycle"), &FinanceOrderDetailLogic::redeem, 1, "REDEEM"},
        {"reinvest", QStringLiteral("/v1/earn/order/renew"), &FinanceOrderDetailLogic::reorder, 0, "RENEW"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Searched anew in each round: the first case moves its order out of COMPLETE, so the
        // second one needs another ended order in the demo account.
        const auto ended = std::find_if(book().orders.begin(), book().orders.end(),
                                        [](const SandboxFinance::Order& o) { return o.status == QLatin1String("COMPLETE"); });
        ASSERT_NE(ended, book().orders.end()) << "the demo account has an ended order";
        // The id is copied because the book may change during the requests; the order is found
        // again by id at the end instead of through this iterator.
        const QString id = ended->id;
        ConfirmingDialogs dialogs;
        FinanceOrderDetailLogic detail;
        // No record is passed, just the id, so the order can come only from the refresh that
        // follows.
        detail.readRoute(QVariant(), id);
        await(detail.onRefresh());
        ASSERT_TRUE(detail.showButtons());

        // Holding the first answer keeps the guard taken for as long as the test needs, which
        // makes the second tap overlap it reliably.
        sandbox().injectHttpFault(c.path, SandboxHttpFault::held(1));
        (detail.*c.tap)();
        ASSERT_TRUE(waitFor([&] { return sandbox().requests(c.path).size() == 1; })) << "the first tap sends";
        EXPECT_TRUE(detail.busy());
        (detail.*c.tap)();
        // Gives a wrongly sent second request the time to arrive before the count is read.
        drainRequests();
        EXPECT_EQ(sandbox().requests(c.path).size(), 1) << "the second tap, while the first was pending, sent nothing";
        EXPECT_TRUE(detail.busy()) << "the first is still unanswered";
        EXPECT_EQ(sandbox().releaseHeld(c.path), 1);
        ASSERT_TRUE(waitFor([&] { return !detail.busy() && sandbox().answered(c.path) == 1; }));
        await(detail.onRefresh());
        // Counted again after the release, in case the second tap had merely been queued behind
        // the first.
        EXPECT_EQ(sandbox().requests(c.path).size(), 1) << "the second tap, while the first was pending, sent nothing";
        EXPECT_EQ(dialogs.shown, c.dialogs) << "nor asked again";
        const auto after = std::find_if(book().orders.begin(), book().orders.end(), [&](const SandboxFinance::Order& o) { return o.id == id; });
        ASSERT_NE(after, book().orders.end());
        EXPECT_EQ(after->status, c.status);
    }
}

// The auto-reorder switch taken by the server and then left without an answer it can read: "outcome
// unknown" once, the switch takes no tap while the order is read again, then shows what the server
// holds; nothing is sent again.
TEST_F(FinanceRedeemTest, AnAutoReorderSwitchOfUnknownOutcomeShowsWhatTheServerHolds)
{
    const auto staking = std::find_if(book().orders.begin(), book().orders.end(),
                                      [](const SandboxFinance::Order& o) { return o.status == QLatin1String("PROCESS"); });
    ASSERT_NE(staking, book().orders.end()) << "the demo account has a staking order";
    const QString id = staking->id;
    const QString path = QStringLiteral("/v1/earn/order/update/auto-make");
    const QString detailPath = QStringLiteral("/v1/earn/order/detail/") + id;
    // Reads the switch from the server's book on every call, so it follows changes made by the
    // requests.
    const auto held = [&] {
        for (const SandboxFinance::Order& o : book().orders)
            if (o.id == id)
                return o.autoMarket;
        return false;
    };
    FinanceOrderDetailLogic detail;
    detail.readRoute(QVariant(), id);
    await(detail.onRefresh());
    // Reads the switch as the page would, from the row maps. No switcher row gives nullopt, which
    // equals neither true nor false, so a missing switch fails the comparison.
    const auto shown = [&]() -> std::optional<bool> {
        for (const QVariant& section : detail.contents())
            for (const QVariant& row : section.toMap().value("items").toList())
                if (row.toMap().value("type") == QLatin1String("switcher"))
                    return row.toMap().value("value") == QLatin1String("true");
        return std::nullopt;
    };
    ASSERT_EQ(shown(), std::optional<bool>(held()));
    for (const SubmitFailureCase& row : bookedUnansweredCases()) {
        SCOPED_TRACE(row.what);
        // The same order runs through all the cases and each flips it: if it starts off, the first
        // case wants on, the next off again.
        const bool wanted = !held();
        SnackBarState::instance().resetForTest();
        // Clearing the received requests and the messages makes the counts below apply to this
        // case alone.
        sandbox().clearReceived();
        sandbox().injectHttpFault(path, row.fault);
        // The virtual clock is needed only when the answer is held and the client has to run into
        // its own timeout; the other cases run on real time.
        std::optional<ScopedVirtualClock> time;
        if (row.fault.hold)
            time.emplace(QDateTime::currentDateTimeUtc());
        // The order's read is held, so the switch can be seen waiting for it.
        sandbox().injectHttpFault(detailPath, SandboxHttpFault::held(1));
        detail.act(QStringLiteral("autoReorder"));
        // Out before the client's clock runs: unsent, it would be a refusal to send, not an unknown.
        ASSERT_TRUE(QTest::qWaitFor([&] { return sandbox().requests(path).size() == 1; }, 8000));
        const auto reread = [&] { return !sandbox().requests(detailPath).isEmpty(); };
        // Moves the clock in steps of 25 seconds, at most three, so up to 75 virtual seconds, and
        // stops once the order is read again. Without a virtual clock the loop does not run at
        // all.
        for (int round = 0; time && round < 3 && !reread(); ++round) {
            time->advance(25'000);
            (void)QTest::qWaitFor(reread, 2000);
        }
        ASSERT_TRUE(QTest::qWaitFor(reread, 8000)) << "the order is read again";
        EXPECT_TRUE(detail.autoReorderBusy()) << "the switch takes no tap until the order answers";
        // A tap in the middle of the re-read: the guard is still held, so the request count below
        // must stay at one.
        detail.act(QStringLiteral("autoReorder"));
        EXPECT_EQ(sandbox().releaseHeld(detailPath), 1);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !detail.autoReorderBusy(); }, 8000));
        time.reset();
        // Lets a request that is still held finish after the clock is back to normal, so it does
        // not linger into the next case.
        sandbox().releaseHeld(path);
        drainRequests();
        EXPECT_EQ(snack_test::asked(SnackBarKind::error), QStringList{row.shown});
        EXPECT_EQ(sandbox().requests(path).size(), 1) << "never sent again, not even by a tap while it was out";
        EXPECT_EQ(held(), wanted) << "the server took it";
        EXPECT_EQ(shown(), std::optional<bool>(wanted)) << "the switch shows what the server holds";
    }
}

// A reinvestment refused without an earn text of its own says the generic failure, never a blank; the
// auto-reorder switch is felt as it changes.
TEST_F(FinanceRedeemTest, ARefusalWithoutItsOwnTextSaysTheGenericFailureAndTheSwitchIsFelt)
{
    const auto ended = std::find_if(book().orders.begin(), book().orders.end(),
                                    [](const SandboxFinance::Order& o) { return o.status == QLatin1String("COMPLETE"); });
    ASSERT_NE(ended, book().orders.end()) << "the demo account has an ended order";
    FinanceOrderDetailLogic detail;
    detail.readRoute(QVariant(), ended->id);
    await(detail.onRefresh());
    ASSERT_TRUE(detail.showButtons());

    const QString renew = QStringLiteral("/v1/earn/order/renew");
    // Replaces the route with a refusal that carries a code and no text, which leads to the
    // generic message in the shared reorder function.
    sandbox().addRoute("POST", renew, [](const SandboxRequest&) { return SandboxReply::fail(93999, QString()); });
    SnackBarState::instance().resetForTest();
    detail.reorder();
    ASSERT_TRUE(waitFor([&] { return sandbox().answered(renew) == 1 && !detail.busy(); }));
    drainRequests();
    EXPECT_EQ(snack_test::asked(SnackBarKind::error), QStringList{"Operation failed, please contact customer service"});
    // The flag is set only after a reinvestment was taken, so a refusal must leave it false.
    EXPECT_FALSE(detail.reordered());

    RecordingHaptics haptics;
    ScopedVendor<Haptics> useHaptics{haptics};
    const QString autoMake = QStringLiteral("/v1/earn/order/update/auto-make");
    // act() needs an order but does not look at its status, so this ended order serves although
    // its rows show no switch.
    detail.act(QStringLiteral("autoReorder"));
    // Checked without waiting, since the vibration is triggered inside act() itself before the
    // request coroutine is started.
    EXPECT_EQ(haptics.count(QStringLiteral("vibrate")), 1) << "felt before the request leaves";
    // Waits for the answer so that the request is finished before the controller and the recording
    // haptics go out of scope.
    ASSERT_TRUE(waitFor([&] { return sandbox().answered(autoMake) == 1 && !detail.autoReorderBusy(); }));
    drainRequests();
}

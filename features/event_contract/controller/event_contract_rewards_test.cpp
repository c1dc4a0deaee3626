// The reward layer on its own over the sandbox, with a host that records what it is asked: the fund
// figures, pushes held while the page is hidden, a cash prize credited once per record, the sign-out
// clearing, a draw without a record, and the channels given back on close.
#include "features/event_contract/controller/event_contract_rewards.h"
#include "features/event_contract/controller/event_contract_lottery_orchestrator.h"
#include "features/event_contract/event_contract_test_support.h"
#include "common/network/http/http_types.h"
#include "platform/get/get.h"

#include <QSignalSpy>

namespace {

// Runs the rewards object against a host made of lambdas that only count or record, so a test can
// check what the layer asks for without a page controller. The counters and credits start afresh
// with each test, because the framework builds a new fixture object for it.
class EventContractRewardsTest : public EventContractSandboxTest
{
protected:
    void SetUp() override
    {
        EventContractSandboxTest::SetUp();
        // The lambdas hold this fixture by pointer and read its members when called, so the
        // rewards object must not outlive the fixture.
        rewards = std::make_unique<EventContractRewards>(EventContractRewards::Host{
            .cancelToken = [this] { return token; },
            .reloadBalance = [this]() -> QCoro::Task<> {
                // A QCoro task runs at once up to its first suspension, so the count is already up
                // when the call returns, awaited or not. The check for loads starting together
                // depends on this.
                ++balanceReloads;
                co_return;
            },
            .reloadCoupons = [this]() -> QCoro::Task<QList<EventContractCoupon>> {
                ++couponReloads;
                co_return {};
            },
            .creditCash = [this](double amount) { credits << amount; },
        });
    }
    void TearDown() override
    {
        // The rewards object goes first, because its host points into this fixture. The registered
        // orchestrator and the channel follow, and the base class ends the sandbox last.
        rewards.reset();
        Get::remove<EventContractLotteryOrchestrator>({}, true);
        resetEventContractWsChannelForTest();
        EventContractSandboxTest::TearDown();
    }
    // Sets just the three fields the tests vary; nullopt as the amount stands for a draw answer
    // that carries none.
    static EventContractLotteryDrawResult prize(qint64 id, const char* type, std::optional<double> amount)
    {
        EventContractLotteryDrawResult r;
        r.lotteryRecordId = id;
        r.prizeType = QString::fromLatin1(type);
        r.prizeAmount = amount;
        return r;
    }

    std::shared_ptr<CancelToken> token = std::make_shared<CancelToken>();
    std::unique_ptr<EventContractRewards> rewards;
    int balanceReloads = 0, couponReloads = 0;
    QList<double> credits;
};

TEST_F(EventContractRewardsTest, LoadsTheFundFiguresAndShowsOnlyTheNewestBalance)
{
    signInDemo();
    await(rewards->loadFundBalance());
    EXPECT_GT(rewards->rewardFundBalance(), 0);
    const qint64 t = rewards->rewardFundBalanceTs();
    EXPECT_GT(t, 0);
    await(rewards->loadCounter());
    // Progress over target. The last test shows that clearing the account resets the left figures
    // to 0 and keeps the targets 3, 5, 300 and 100.
    EXPECT_EQ(rewards->rewardCounterValues(), QStringList({"1/3", "3/5", "120/300", "42/100"}));
    await(rewards->loadMarqueeTop());
    EXPECT_FALSE(rewards->marqueeEntries().isEmpty());

    // Each row: a balance at a time, and what shows after it (0 is "no time": always taken).
    const struct
    {
        qint64 ts;
        double balance, shown;
        qint64 shownTs;
    } rows[] = {{t + 200, 10, 10, t + 200}, {t + 100, 11, 10, t + 200}, {t + 200, 12, 12, t + 200}, {0, 13, 13, t + 200}};
    // The rows build on each other. After 10 at t + 200, the older 11 is dropped, 12 at the same
    // time is taken, and 13 without a time is taken but leaves t + 200 as the mark that later
    // balances are measured against.
    for (const auto& row : rows) {
        rewards->applyFundBalance(row.ts, row.balance);
        EXPECT_DOUBLE_EQ(rewards->rewardFundBalance(), row.shown) << row.balance;
        EXPECT_EQ(rewards->rewardFundBalanceTs(), row.shownTs) << row.balance;
    }

    // Hidden, pushes wait and only the newest shows on the return, at once.
    QSignalSpy fund(rewards.get(), &EventContractRewards::rewardFundBalanceChanged);
    rewards->setPageOnScreen(false);
    // A push holds the balance first and the time second, the reverse of applyFundBalance's
    // arguments.
    rewards->onFundBalancePush({20, t + 400});
    rewards->onFundBalancePush({21, t + 300}); // older: dropped
    EXPECT_EQ(fund.count(), 0);
    EXPECT_DOUBLE_EQ(rewards->rewardFundBalance(), 13);
    rewards->setPageOnScreen(true);
    // Two pushes came in while hidden, yet the return gives one signal: 20 at t + 400 replaces 13,
    // and 21 never shows.
    EXPECT_EQ(fund.count(), 1);
    EXPECT_DOUBLE_EQ(rewards->rewardFundBalance(), 20);
    EXPECT_EQ(rewards->rewardFundBalanceText(), "20.00");
}

TEST_F(EventContractRewardsTest, CreditsACashPrizeOncePerRecordAndReloadsWhatThePrizeChanged)
{
    // Records 2 to 5 have ids of their own, so what keeps 2, 3 and 4 out is the type or the amount
    // and not the once-per-record rule. Only 12.5 and 3 reach the host.
    rewards->applyLotteryCashToAvailableBalance(prize(1, "CASH_BIG", 12.5));
    rewards->applyLotteryCashToAvailableBalance(prize(1, "CASH_BIG", 12.5)); // the push after the answer
    rewards->applyLotteryCashToAvailableBalance(prize(2, "COUPON", 5));
    rewards->applyLotteryCashToAvailableBalance(prize(3, "CASH_FEEDBACK", 0));
    rewards->applyLotteryCashToAvailableBalance(prize(4, "CASH_FEEDBACK", std::nullopt));
    rewards->applyLotteryCashToAvailableBalance(prize(5, "CASH_FEEDBACK", 3));
    EXPECT_EQ(credits, QList<double>({12.5, 3}));

    signInDemo();
    await(rewards->refreshAfterLotteryDraw(prize(6, "CASH_BIG", 1)));
    EXPECT_EQ(balanceReloads, 1);
    // A cash prize touches the balance alone; the FREE_ORDER prize below does the reverse,
    // reloading coupons and leaving the balance count at 1.
    EXPECT_EQ(couponReloads, 0);
    await(rewards->refreshAfterLotteryDraw(prize(7, "FREE_ORDER", std::nullopt)));
    EXPECT_EQ(balanceReloads, 1);
    EXPECT_EQ(couponReloads, 1);

    // The loads a prize concerns start together: the balance is asked for before the counter is back.
    QCoro::Task<> together = rewards->refreshAfterLotteryDraw(prize(8, "CASH_FEEDBACK", 2));
    // Checked before the task is awaited. If the loads ran one after another with the counter
    // first, the count would still be 1 here.
    EXPECT_EQ(balanceReloads, 2);
    // Lets the remaining loads finish inside the test, so none is still running when the fixture
    // is torn down.
    await(std::move(together));
}

TEST_F(EventContractRewardsTest, DrawsNothingWithoutARecord)
{
    signInDemo();
    // Record id 0 means there is no record to draw, and with nothing pending the second call has
    // none to fall back on.
    EXPECT_FALSE(await(rewards->drawRewardLottery(0)));
    EXPECT_FALSE(rewards->pendingRewardLotteryRecordId());
    EXPECT_FALSE(await(rewards->drawPendingRewardLottery()));
    // The empty request list proves that both refusals happen before anything goes out to the back
    // end.
    EXPECT_TRUE(sent(QString::fromLatin1(event_contract_paths::lotteryDraw)).isEmpty());
}

TEST_F(EventContractRewardsTest, SignOutClearsTheAccountAndCloseGivesTheChannelsBack)
{
    // Signed out, a balance load shows 0 at no time.
    rewards->applyFundBalance(5, 10);
    // The 10 applied just before makes the fall to 0 visible; without it the test would pass even
    // if the load did nothing.
    await(rewards->loadFundBalance());
    EXPECT_DOUBLE_EQ(rewards->rewardFundBalance(), 0);
    EXPECT_EQ(rewards->rewardFundBalanceTs(), 0);

    rewards->applyFundBalance(5, 10);
    rewards->setLotteryPending(EventContractLotteryPending{.lotteryRecordId = 9, .queuePosition = 0,
                                                           .trigger = "FIVE_GAMES", .triggerTime = 1});
    EXPECT_TRUE(rewards->hasLotteryPending());
    EXPECT_EQ(rewards->pendingRewardLotteryRecordId(), 9);
    // The spies are made after the balance and the pending draw are set, so each count of 1
    // belongs to clearAccount alone.
    QSignalSpy fund(rewards.get(), &EventContractRewards::rewardFundBalanceChanged);
    QSignalSpy counter(rewards.get(), &EventContractRewards::rewardCounterChanged);
    QSignalSpy marquee(rewards.get(), &EventContractRewards::marqueeItemsChanged);
    QSignalSpy pending(rewards.get(), &EventContractRewards::lotteryPendingChanged);
    rewards->clearAccount();
    EXPECT_EQ(fund.count(), 1);
    EXPECT_EQ(counter.count(), 1);
    EXPECT_EQ(marquee.count(), 1);
    EXPECT_EQ(pending.count(), 1);
    EXPECT_DOUBLE_EQ(rewards->rewardFundBalance(), 0);
    EXPECT_EQ(rewards->rewardFundBalanceTs(), 0);
    EXPECT_FALSE(rewards->hasLotteryPending());
    EXPECT_EQ(rewards->rewardCounterValues(), QStringList({"0/3", "0/5", "0/300", "0/100"}));

    rewards->bindFundBalance();
    rewards->bindLottery(QStringLiteral("listen-key"));
    EXPECT_TRUE(rewards->fundBalanceBound());
    EXPECT_TRUE(rewards->lotteryBound());
    rewards->close();
    EXPECT_FALSE(rewards->fundBalanceBound());
    EXPECT_FALSE(rewards->lotteryBound());
    // Uses the same key that bound successfully above, so the refusal can only come from close().
    rewards->bindLottery(QStringLiteral("listen-key"));
    EXPECT_FALSE(rewards->lotteryBound()) << "closed: nothing binds again";
}

} // namespace

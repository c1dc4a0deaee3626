#pragma once
// The reward layer of one event-contract page: the reward fund (its balance, the four progress
// counters, the winners' marquee) and the lottery (the pending draw, the prize table, draws, the cash
// a draw credits, the trigger and draw-result pushes). It shares no state with the trade panel; what
// it needs of its page (the cancel token, the balance and coupon reloads after a prize, crediting a
// cash prize to the shown balance) comes in through Host. The page's controller owns it and shows it
// to QML as its `rewards` property.
//
//   _rewards = new EventContractRewards({.cancelToken = ..., .reloadBalance = ...}, this);
//   co_await _rewards->loadFundBalance();      // and loadCounter(), loadMarqueeTop(), loadLotteryPending()
//   _rewards->bindFundBalance();               // FUND_BALANCE, no sign-in needed
//   _rewards->bindLottery(listenKey);          // the two lottery channels while signed in
//   _rewards->setPageOnScreen(false);          // hidden: balance pushes wait, the newest shows on return
//   _rewards->clearAccount();                  // signed out: nothing of the account stays
//   _rewards->close();                         // with its page: the channels go back, late answers are dropped
#include "common/network/submit_guard.h"
#include "common/service/user_session.h"
#include "features/event_contract/bindings/event_contract_ws.h"
#include "features/event_contract/controller/event_contract_read.h"
#include "features/event_contract/models/event_contract_models.h"
#include "features/event_contract/models/event_contract_reward_models.h"
#include "features/event_contract/service/event_contract_service.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QSet>
#include <QStringList>
#include <QVariantList>
#include <functional>
#include <memory>
#include <optional>

class EventContractRewards : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString rewardFundBalanceText READ rewardFundBalanceText NOTIFY rewardFundBalanceChanged)
    Q_PROPERTY(QStringList rewardCounterValues READ rewardCounterValues NOTIFY rewardCounterChanged)
    Q_PROPERTY(QVariantList marqueeEntries READ marqueeEntries NOTIFY marqueeItemsChanged)
    Q_PROPERTY(bool hasLotteryPending READ hasLotteryPending NOTIFY lotteryPendingChanged)

public:
    /// What the reward layer asks of its page.
    struct Host
    {
        std::function<CancelTokenPtr()> cancelToken;
        /// The shown balance again (a cash prize may have changed it on the server).
        std::function<QCoro::Task<>()> reloadBalance;
        /// The available coupons again (a coupon prize).
        std::function<QCoro::Task<QList<EventContractCoupon>>()> reloadCoupons;
        /// Adds a cash prize to the shown balance.
        std::function<void(double amount)> creditCash;
    };

    explicit EventContractRewards(Host host, QObject* parent = nullptr);
    ~EventContractRewards() override;

    /// The page closed: the channels go back and answers still on their way change nothing.
    void close();
    bool isClosed() const { return _closed; }
    /// Signed out: the account's fund figures, marquee, prize table and pending draw go.
    void clearAccount();

    // ---- reward fund ---------------------------------------------------------------------------
    double rewardFundBalance() const { return _rewardFundBalance; }
    qint64 rewardFundBalanceTs() const { return _rewardFundBalanceTs; }
    const EventContractRewardCounter& rewardCounter() const { return _rewardCounter; }
    QString rewardFundBalanceText() const;
    QStringList rewardCounterValues() const;
    QVariantList marqueeEntries() const;
    const QList<EventContractMarqueeItem>& marqueeItems() const { return _marqueeItems; }
    QCoro::Task<> loadFundBalance();
    QCoro::Task<> loadCounter();
    QCoro::Task<> loadMarqueeTop();
    /// The balance, then the counters, then the pending draw.
    QCoro::Task<> refreshFundBalance();
    /// A balance at its time stamp: one older than the shown one is ignored; 0 means "no time".
    void applyFundBalance(qint64 ts, double balance);
    /// A FUND_BALANCE push: applied at once on screen; hidden, the newest waits for the return.
    void onFundBalancePush(const EventContractWsFundBalancePush& push);
    void setPageOnScreen(bool shown);
    Q_INVOKABLE void onRewardFundAnnouncementTap();
    Q_INVOKABLE void onRewardFundRulesTap();
    /// The page is fully visible (signed in) or fully hidden again: the lottery queue follows it.
    void onPageEntered();
    void onPageLeft();

    // ---- lottery -------------------------------------------------------------------------------
    const std::optional<EventContractLotteryPending>& lotteryPending() const { return _lotteryPending; }
    void setLotteryPending(std::optional<EventContractLotteryPending> pending);
    bool hasLotteryPending() const { return _lotteryPending.has_value(); }
    const QList<EventContractLotteryPrizeConfigItem>& communityPrizeConfig() const { return _communityPrizeConfig; }
    QCoro::Task<> loadLotteryPending();
    QCoro::Task<> loadCommunityPrizeConfig();
    QCoro::Task<> refreshLotteryPendingAfterDraw();
    std::optional<qint64> pendingRewardLotteryRecordId() const;
    QCoro::Task<std::optional<EventContractLotteryDrawResult>> drawPendingRewardLottery();
    /// One draw at a time: a second while one is on its way draws nothing.
    QCoro::Task<std::optional<EventContractLotteryDrawResult>> drawRewardLottery(qint64 id);
    QCoro::Task<> refreshAfterLotteryDraw(EventContractLotteryDrawResult result);
    /// After a draw of unknown outcome: the pending record and counters again; when the record is
    /// gone it was drawn, so its panel closes and the balance, coupons and winners reload.
    QCoro::Task<> refreshAfterUnknownDraw(qint64 id);
    /// A cash prize reaches the shown balance once per record.
    void applyLotteryCashToAvailableBalance(const EventContractLotteryDrawResult& result);
    void onLotteryTriggerPush(const EventContractWsLotteryTriggerPush& push);
    void onLotteryDrawResultPush(const EventContractLotteryDrawResult& result);

    // ---- channels ------------------------------------------------------------------------------
    void bindFundBalance();
    void unbindFundBalance();
    /// The lottery trigger and draw-result channels under the account's listen key.
    void bindLottery(const QString& listenKey);
    void unbindLottery();
    /// The server's 499 stop dropped every channel: nothing held here receives anything now.
    void dropSubscriptions();
    bool fundBalanceBound() const { return bool(_fundBalanceSubscription); }
    bool lotteryBound() const { return bool(_lotteryTriggerSubscription); }

Q_SIGNALS:
    void rewardFundBalanceChanged();
    void rewardCounterChanged();
    void marqueeItemsChanged();
    void lotteryPendingChanged();
    void communityPrizeConfigChanged();

private:
    // A read of the service while the layer stays open (event_contract::readWhileOpen).
    template<class T>
    QCoro::Task<std::optional<T>> _readWhileOpen(QCoro::Task<T> read)
    {
        return event_contract::readWhileOpen(std::move(read), [this, alive = _alive] { return *alive && !_closed; });
    }
    template<class Push>
    std::function<void(const Push&)> _whileAlive(void (EventContractRewards::*handler)(const Push&))
    {
        return [this, alive = _alive, handler](const Push& push) {
            if (*alive)
                (this->*handler)(push);
        };
    }
    bool _gone() const { return !*_alive || _closed; }
    CancelTokenPtr _token() const { return _host.cancelToken ? _host.cancelToken() : CancelTokenPtr{}; }

    Host _host;
    EventContractService _service;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
    SubmitGuard _draw;
    bool _closed = false;
    bool _pageOnScreen = true;
    double _rewardFundBalance = 0;
    qint64 _rewardFundBalanceTs = 0;
    /// The newest fund-balance push (time, balance) while the page is hidden.
    std::optional<std::pair<qint64, double>> _heldFundBalance;
    EventContractRewardCounter _rewardCounter;
    QList<EventContractMarqueeItem> _marqueeItems;
    std::optional<EventContractLotteryPending> _lotteryPending;
    QList<EventContractLotteryPrizeConfigItem> _communityPrizeConfig;
    QSet<qint64> _creditedLotteryCashIds;
    EventContractWsSubscriptionPtr _fundBalanceSubscription;
    EventContractWsSubscriptionPtr _lotteryTriggerSubscription, _lotteryDrawResultSubscription;
};

#pragma once
// The queue of lottery draws waiting for the user, and the one place that decides when a lottery
// flow may open: only while the event-contract page is on screen, or the contract home (which then
// switches to its event-contract view), one flow at a time and at least 150 ms after the previous
// one. The head of the queue (drawable entries by trigger priority, then trigger time) is mirrored
// into the active controller's lotteryPending. A long-lived service: never closed with a screen.
#include "features/event_contract/models/event_contract_reward_models.h"
#include "platform/get/subscription.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <memory>
#include <optional>
#include <vector>

class EventContractController;

class EventContractLotteryOrchestrator : public QObject
{
    Q_OBJECT

public:
    static constexpr int flowGapMs = 150;
    static constexpr int pageWaitFrames = 45;
    static constexpr int controllerWaitFrames = 60;
    static constexpr int frameMs = 16;

    explicit EventContractLotteryOrchestrator(QObject* parent = nullptr);
    ~EventContractLotteryOrchestrator() override;
    /// The registered instance, created and registered on first use.
    static EventContractLotteryOrchestrator& find();

    Q_INVOKABLE void onContractBusinessHomeVisible();
    Q_INVOKABLE void onContractBusinessHomeHidden();
    void onEventContractPageVisible();
    void onEventContractPageHidden();

    void enqueue(const EventContractLotteryPending& pending);
    void syncPendingFromApi(const std::optional<EventContractLotteryPending>& pending);
    void tryProcessQueue();
    void removeRecord(qint64 id);
    /// The user left this record without a prize: it is removed and not opened again this session.
    void dropRecord(qint64 id);
    void clearQueue();
    QCoro::Task<> onLotterySessionEnded();
    int drawableReadyCount() const;

    // What tests and the head sync read.
    std::optional<EventContractLotteryPending> _pickNext() const;
    QList<EventContractLotteryPending> queue() const;
    bool processing() const { return _processing; }
    int flowsOpened() const { return _flowsOpened; }

    QCoro::Task<> _processQueue();
    QCoro::Task<> _refreshQueueAfterDraw();

Q_SIGNALS:
    void flowOpened(qint64 recordId);

private:
    void _store(const EventContractLotteryPending& pending);
    void _syncControllerHead();
    void _promoteNextWaitingInQueue();
    QCoro::Task<bool> _openFlowForPending(EventContractLotteryPending pending);
    QCoro::Task<bool> _showFlow(QPointer<EventContractController> c, EventContractLotteryPending pending);
    QCoro::Task<> _runQueue();
    QCoro::Task<> _navigateToEventContractHome();
    QCoro::Task<bool> _waitForEventContractPageVisible();
    QCoro::Task<> _ensurePendingLoaded();
    QCoro::Task<> _ensurePendingAndProcess();

    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
    /// Insertion order kept; a rewrite replaces in place.
    std::vector<EventContractLotteryPending> _queue;
    QSet<qint64> _dropped;
    bool _eventContractPageVisible = false;
    bool _contractBusinessHomeVisible = false;
    bool _processing = false;
    bool _flowShowing = false;
    int _flowsOpened = 0;
    Subscription _signIns;
};

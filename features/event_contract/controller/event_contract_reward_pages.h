/*
 * Declares two page controllers that QML reads through properties and drives through invokable
 * methods. Their coroutine loads are public as well, so a caller can await one directly where
 * refresh() and loadMore() start it and return. Each controller owns its RefreshController and an
 * _alive flag that its pending loads share.
 */
#pragma once
// The state of the two reward pages: "My Rewards and Coupons" (Available and Used tabs, and the
// picker the trade panel opens) and "Reward Fund Details" (the winners, newest first, paged by
// publish time, with the viewing time reported).
#include "common/base/base_controller.h"
#include "common/utils/reload_guard.h"
#include "common/widgets/pulltorefresh/refresh_controller.h"
#include "features/event_contract/models/event_contract_models.h"
#include "features/event_contract/models/event_contract_reward_models.h"
#include "features/event_contract/service/event_contract_service.h"

#include <QCoro/QCoroTask>
#include <QPointer>
#include <QSet>
#include <QVariantList>
#include <memory>
#include <optional>

class EventContractController;

class EventContractCouponListController : public BaseController
{
    Q_OBJECT
    Q_PROPERTY(int tab READ tab WRITE selectTab NOTIFY changed)
    Q_PROPERTY(int availableCount READ availableCount NOTIFY changed)
    Q_PROPERTY(bool loading READ loading NOTIFY changed)
    Q_PROPERTY(bool pickerMode READ pickerMode CONSTANT)
    Q_PROPERTY(bool signedIn READ signedIn NOTIFY changed)
    Q_PROPERTY(QVariantList items READ itemsForView NOTIFY changed)
    Q_PROPERTY(RefreshController* refreshController READ refreshController CONSTANT)

public:
    RefreshController* refreshController() { return &_refresh; }
    explicit EventContractCouponListController(QObject* parent = nullptr);
    ~EventContractCouponListController() override;
    void onInit() override;

    int tab() const { return _tab; }
    // The size of the last Available answer; it keeps its value while the Used tab is shown.
    int availableCount() const { return _availableCount; }
    bool loading() const { return _loading; }
    bool pickerMode() const { return _pickerMode; }
    double stakeAmount() const { return _stakeAmount; }
    bool signedIn() const;
    const QList<EventContractCoupon>& items() const { return _items; }
    QVariantList itemsForView() const;
    /// The card's "Use" is enabled.
    bool canUse(const EventContractCoupon& coupon) const;

    Q_INVOKABLE void selectTab(int tab);
    Q_INVOKABLE void refresh();
    Q_INVOKABLE void useCoupon(int index);
    Q_INVOKABLE void dontUse();
    // Fetches the current tab. Errors are thrown to the caller, and isRefresh leaves the loading
    // flag as it is.
    QCoro::Task<> reload(bool isRefresh = false);

Q_SIGNALS:
    void changed();
    void refreshFinished(bool ok);

private:
    qint64 now() const;

    // Shared with pending coroutines, which may outlive the controller; false once the destructor
    // has run.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
    QPointer<EventContractController> _tradeController;
    double _stakeAmount = 0;
    bool _pickerMode = false;
    int _tab = 0; // 0 available, 1 used
    int _availableCount = 0;
    bool _loading = true;
    QList<EventContractCoupon> _items;
    RefreshController _refresh;
};

class EventContractRewardFundDetailController : public BaseController
{
    Q_OBJECT
    Q_PROPERTY(QVariantList items READ itemsForView NOTIFY changed)
    Q_PROPERTY(bool loading READ loading NOTIFY changed)
    Q_PROPERTY(bool hasMore READ hasMore NOTIFY changed)
    Q_PROPERTY(QString error READ error NOTIFY changed)
    Q_PROPERTY(bool signedIn READ signedIn NOTIFY changed)
    Q_PROPERTY(RefreshController* refreshController READ refreshController CONSTANT)

public:
    // Not passed to fetchMarqueeList(), so it has to equal the rows the service sends for a full
    // page. If a full page held 40, the first answer would already end the paging.
    static constexpr int pageSize = 50;
    RefreshController* refreshController() { return &_refresh; }

    explicit EventContractRewardFundDetailController(QObject* parent = nullptr);
    ~EventContractRewardFundDetailController() override;
    void onInit() override;
    void onClose() override;

    const QList<EventContractMarqueeItem>& items() const { return _items; }
    QVariantList itemsForView() const;
    bool loading() const { return _loading; }
    bool hasMore() const { return _hasMore; }
    // Empty while there is no error, so QML needs no separate flag.
    QString error() const { return _error.value_or(QString()); }
    bool signedIn() const;
    QString marqueeId() const { return _marqueeId; }
    static QString _resolveMarqueeId(const QVariant& arguments);

    Q_INVOKABLE void refresh();
    Q_INVOKABLE void loadMore();
    // False when the fetch failed or the page closed meanwhile; true also when signed out or when
    // a newer first page took over.
    QCoro::Task<bool> _loadInitial(bool isRefresh = false);
    QCoro::Task<> _loadMore();
    void _reportMarqueeInnerViewIfNeeded();
    /// The app went to the background (false) or came back (true).
    void onAppActive(bool active);

Q_SIGNALS:
    void changed();
    void refreshFinished(bool ok);
    // Tells whether more pages may follow, not whether the load worked: a successful last page
    // emits false, just as a failed one does.
    void loadMoreFinished(bool ok);

private:
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
    EventContractService _service;
    QList<EventContractMarqueeItem> _items;
    // The ids of the rows in _items, kept in step with it so that a winner repeated by a later
    // page is not shown twice.
    QSet<qint64> _seenIds;
    // True until the first load ends; later reloads do not raise it again.
    bool _loading = true;
    bool _hasMore = true;
    // Numbers the loads, so that an answer overtaken by a newer first page can be recognised and
    // dropped.
    ReloadGuard _reloadGuard;
    std::optional<QString> _error;
    QString _marqueeId = QStringLiteral("marquee_list");
    // Start of the running viewing span, empty while none runs. An optional is used because 0
    // could be a real start time.
    std::optional<qint64> _enteredAt;
    // Separate from _alive: the page can be closed while the object still exists, and late answers
    // are dropped in both cases.
    bool _closed = false;
    QMetaObject::Connection _appState;
    RefreshController _refresh;
    void _syncRefreshFooter();
};

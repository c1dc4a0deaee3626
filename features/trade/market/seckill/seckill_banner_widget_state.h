#pragma once
// The flash-sale banner's data: polls the guide every 5 seconds, fetches again when a coming
// session is due to start, and keeps the list only when it really changed. Refreshes run one at
// a time; one that comes during a running one is dropped.
#include "features/trade/market/seckill/seckill_activity_model.h"
#include "common/base/error_zone.h"
#include "platform/core/clock.h"

#include <QCoro/QCoroTask>
#include <QHash>
#include <QList>
#include <QObject>
#include <QQmlParserStatus>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>
#include <memory>

class SeckillBannerWidgetState : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    /// The activities as maps (SeckillActivityModel::toMap), empty when the banner hides.
    Q_PROPERTY(QVariantList activities READ activitiesVariant NOTIFY activitiesChanged)
    Q_PROPERTY(int count READ count NOTIFY activitiesChanged)
    /// Polls only while its banner is on screen (the widget binds PageVisibility.shown); a return
    /// fetches at once and polls again.
    Q_PROPERTY(bool onScreen READ onScreen WRITE setOnScreen NOTIFY onScreenChanged)

public:
    static constexpr qint64 pollMs = 5000;
    /// A countdown that ends at once (a session whose start has passed but is still announced as
    /// not started) must not turn into a request loop: after a countdown's end the next fetch
    /// waits until this long after the last one finished.
    static constexpr qint64 countdownRefreshGapMs = 3000;

    explicit SeckillBannerWidgetState(QObject* parent = nullptr);
    ~SeckillBannerWidgetState() override;

    const QList<SeckillActivityModel>& activities() const { return _activities; }
    QVariantList activitiesVariant() const;
    int count() const { return int(_activities.size()); }
    int countdownTimerCount() const { return int(_countdowns.size()); }
    bool isPolling() const { return _polling.isActive(); }
    bool onScreen() const { return _onScreen; }
    void setOnScreen(bool on);

    /// Starts the first refresh and the polling (QML: when the component is complete).
    void start();
    /// One refresh; never fails.
    Q_INVOKABLE void refresh() { AppErrorZone::run(_fetchSeckillData()); }
    /// The card's countdown ended: fetch again, but never sooner than countdownRefreshGapMs after
    /// the last fetch finished.
    Q_INVOKABLE void refreshAfterCountdown();
    QCoro::Task<> _fetchSeckillData();
    void _startPolling();
    void _setupCountdownListeners(const QList<SeckillActivityModel>& activities);
    static bool _isActivitiesEqual(const QList<SeckillActivityModel>& current, const QList<SeckillActivityModel>& fresh);
    /// Stops every timer; later answers are dropped.
    void dispose();

    void classBegin() override {}
    void componentComplete() override { start(); }

Q_SIGNALS:
    void activitiesChanged();
    void onScreenChanged();

private:
    QList<SeckillActivityModel> _activities;
    Timer _polling;
    QHash<QString, std::shared_ptr<Timer>> _countdowns;
    Timer _countdownRefresh;
    qint64 _lastFetchEndMs = -1;
    bool _fetching = false;
    bool _disposed = false;
    bool _started = false;
    bool _onScreen = true;
};

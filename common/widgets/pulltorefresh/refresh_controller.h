#pragma once
// The controller of a pull-to-refresh container: the state of its header (pull-down) and footer
// (pull-up). The container (PullToRefresh.qml) moves the states while the user drags; the screen's
// controller ends a refresh or a load with refreshCompleted()/loadComplete() and friends.
//
// A header that completed or failed stays on screen for headerHoldMs before it returns to idle.
#include "platform/core/clock.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

class RefreshController : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A screen controller owns its refresh controller")
    /// "idle", "canRefresh", "refreshing", "completed", "failed".
    Q_PROPERTY(QString headerState READ headerStateName NOTIFY headerStateChanged)
    /// "idle", "canLoading", "loading", "noMore", "failed".
    Q_PROPERTY(QString footerState READ footerStateName NOTIFY footerStateChanged)
    Q_PROPERTY(bool initialRefresh READ initialRefresh CONSTANT)
    Q_PROPERTY(bool attached READ isAttached NOTIFY attachedChanged)

public:
    enum class RefreshStatus { idle, canRefresh, refreshing, completed, failed };
    enum class LoadStatus { idle, canLoading, loading, noMore, failed };

    static constexpr qint64 headerHoldMs = 600;

    explicit RefreshController(bool initialRefresh = false, QObject* parent = nullptr);
    ~RefreshController() override;

    RefreshStatus headerStatus() const { return _header; }
    LoadStatus footerStatus() const { return _footer; }
    QString headerStateName() const;
    QString footerStateName() const;
    bool initialRefresh() const { return _initialRefresh; }
    bool isRefreshing() const { return _header == RefreshStatus::refreshing; }
    bool isLoading() const { return _footer == LoadStatus::loading; }

    // ---- the container's side ---------------------------------------------------------------
    /// The container is on screen; returns whether it should run its first refresh now
    /// (an initial-refresh controller's first attach).
    Q_INVOKABLE bool attach();
    Q_INVOKABLE void detach();
    bool isAttached() const { return _attachCount > 0; }
    /// The user pulled far enough (or not any more).
    Q_INVOKABLE void setCanRefresh(bool can);
    Q_INVOKABLE void setCanLoading(bool can);
    /// The user released past the threshold: the header refreshes and refreshRequested is sent.
    Q_INVOKABLE void beginRefresh();
    /// The footer starts loading and loadRequested is sent.
    Q_INVOKABLE void beginLoading();

    // ---- the screen controller's side -------------------------------------------------------
    /// Refreshes with the header animation when a container shows this controller; false otherwise.
    Q_INVOKABLE bool requestRefresh();
    Q_INVOKABLE void refreshCompleted();
    Q_INVOKABLE void refreshFailed();
    Q_INVOKABLE void loadComplete();
    Q_INVOKABLE void loadFailed();
    Q_INVOKABLE void loadNoData();
    Q_INVOKABLE void resetNoData();
    /// Stops every timer and ignores later calls.
    void dispose();
    bool isDisposed() const { return _disposed; }

Q_SIGNALS:
    void headerStateChanged();
    void footerStateChanged();
    void attachedChanged();
    /// The header began refreshing (the container runs its refresh action).
    void refreshRequested();
    /// The footer began loading (the container runs its load-more action).
    void loadRequested();

private:
    void setHeader(RefreshStatus status);
    void setFooter(LoadStatus status);
    void holdThenIdle();

    RefreshStatus _header = RefreshStatus::idle;
    LoadStatus _footer = LoadStatus::idle;
    bool _initialRefresh = false;
    bool _initialDone = false;
    bool _disposed = false;
    int _attachCount = 0;
    Timer _hold;
};

/*
 * Keeps the header and footer of a pull-to-refresh container as two separate state machines on one
 * object. The container's calls arm a state and then start it, which emits refreshRequested or
 * loadRequested; the outcome calls end it. A header result is held by a timer before going idle,
 * while a footer outcome takes effect at once. Both machines share the disposed flag, after which
 * the state-changing calls do nothing.
 */
#include "common/widgets/pulltorefresh/refresh_controller.h"

#include "platform/core/property_update.h"

RefreshController::RefreshController(bool initialRefresh, QObject* parent)
    : QObject(parent), _initialRefresh(initialRefresh)
{
}

RefreshController::~RefreshController() = default;

QString RefreshController::headerStateName() const
{
    // There is no default case, so a compiler can warn when an enumerator has no name here; the
    // empty string is left for a value outside the enum.
    switch (_header) {
    case RefreshStatus::idle: return QStringLiteral("idle");
    case RefreshStatus::canRefresh: return QStringLiteral("canRefresh");
    case RefreshStatus::refreshing: return QStringLiteral("refreshing");
    case RefreshStatus::completed: return QStringLiteral("completed");
    case RefreshStatus::failed: return QStringLiteral("failed");
    }
    return {};
}

QString RefreshController::footerStateName() const
{
    switch (_footer) {
    case LoadStatus::idle: return QStringLiteral("idle");
    case LoadStatus::canLoading: return QStringLiteral("canLoading");
    case LoadStatus::loading: return QStringLiteral("loading");
    case LoadStatus::noMore: return QStringLiteral("noMore");
    case LoadStatus::failed: return QStringLiteral("failed");
    }
    return {};
}

// Attachments are counted, so attachedChanged is emitted on the step from 0 to 1 and on the way
// back to 0, not for a second container in between.
bool RefreshController::attach()
{
    if (_disposed)
        return false;
    ++_attachCount;
    if (_attachCount == 1)
        Q_EMIT attachedChanged();
    // Checked after the signal on purpose: a handler of attachedChanged that already started a
    // refresh has set _initialDone, and this then returns false instead of asking for a second
    // one.
    if (_initialRefresh && !_initialDone) {
        _initialDone = true;
        return true;
    }
    return false;
}

void RefreshController::detach()
{
    // An unmatched detach is ignored, so the count cannot go below zero. Detaching still works
    // after dispose.
    if (_attachCount == 0)
        return;
    --_attachCount;
    if (_attachCount == 0)
        Q_EMIT attachedChanged();
}

void RefreshController::setCanRefresh(bool can)
{
    if (_disposed)
        return;
    // Arming works from idle alone, so a pull during a refresh or while a result is held changes
    // nothing.
    if (can && _header == RefreshStatus::idle)
        setHeader(RefreshStatus::canRefresh);
    else if (!can && _header == RefreshStatus::canRefresh)
        setHeader(RefreshStatus::idle);
}

void RefreshController::setCanLoading(bool can)
{
    if (_disposed)
        return;
    // A failed load is tried again by pulling up once more.
    if (can && (_footer == LoadStatus::idle || _footer == LoadStatus::failed))
        setFooter(LoadStatus::canLoading);
    else if (!can && _footer == LoadStatus::canLoading)
        setFooter(LoadStatus::idle);
}

void RefreshController::beginRefresh()
{
    if (_disposed || _header == RefreshStatus::refreshing)
        return;
    // A refresh begun by hand also uses up the initial one. The hold of an earlier result is
    // cancelled so that it cannot cut short the display of the next.
    _initialDone = true;
    _hold.cancel();
    // The state is set before the signal, so a handler that finishes at once finds the header
    // refreshing and its refreshCompleted() is accepted.
    setHeader(RefreshStatus::refreshing);
    Q_EMIT refreshRequested();
}

void RefreshController::beginLoading()
{
    if (_disposed || _footer == LoadStatus::loading || _footer == LoadStatus::noMore)
        return;
    setFooter(LoadStatus::loading);
    Q_EMIT loadRequested();
}

bool RefreshController::requestRefresh()
{
    // Without a container nobody would run the action. True is also returned when a refresh is
    // already running, though no second request is sent.
    if (_disposed || !isAttached())
        return false;
    beginRefresh();
    return true;
}

void RefreshController::refreshCompleted()
{
    if (_disposed || _header != RefreshStatus::refreshing)
        return;
    setHeader(RefreshStatus::completed);
    holdThenIdle();
}

void RefreshController::refreshFailed()
{
    if (_disposed || _header != RefreshStatus::refreshing)
        return;
    setHeader(RefreshStatus::failed);
    holdThenIdle();
}

// Unlike the header's outcomes, the footer's do not require a running load, so a screen can report
// noMore after its first page.
void RefreshController::loadComplete()
{
    if (!_disposed)
        setFooter(LoadStatus::idle);
}

void RefreshController::loadFailed()
{
    if (!_disposed)
        setFooter(LoadStatus::failed);
}

void RefreshController::loadNoData()
{
    if (!_disposed)
        setFooter(LoadStatus::noMore);
}

void RefreshController::resetNoData()
{
    if (!_disposed && _footer == LoadStatus::noMore)
        setFooter(LoadStatus::idle);
}

void RefreshController::dispose()
{
    _hold.cancel();
    _disposed = true;
}

void RefreshController::setHeader(RefreshStatus status)
{
    updateProperty(this, _header, status, &RefreshController::headerStateChanged);
}

void RefreshController::setFooter(LoadStatus status)
{
    updateProperty(this, _footer, status, &RefreshController::footerStateChanged);
}

void RefreshController::holdThenIdle()
{
    _hold = Timer::singleShot(
        headerHoldMs,
        [this]() {
            // The state is read again when the timer fires, so that a header which has moved on is
            // left alone.
            if (_header == RefreshStatus::completed || _header == RefreshStatus::failed)
                setHeader(RefreshStatus::idle);
        },
        this);
}

/*
 * Runs one lottery session as a phase string on a lazily created shared object: "countdown", then
 * "picking", then "win", and empty once closed. showFullLotteryFlow fills the session state and
 * stays suspended until finished is emitted, while timer ticks, a tile tap and the draw coroutine
 * move the phase along. Sessions close through end(), which stops the timers, tells the session's
 * callback whether the record was dropped and wakes the waiting coroutines. A draw can outlast its
 * session, so its result is checked against the current phase and record id before it is used.
 */
#include "features/event_contract/controller/event_contract_reward_unlock_flow.h"

#include "common/base/error_zone.h"
#include "features/event_contract/analytics/event_contract_analytics.h"
#include "features/event_contract/controller/event_contract_controller.h"
#include "features/event_contract/controller/event_contract_lottery_orchestrator.h"
#include "features/share/controller/screenshot_controller.h"
#include "l10n/lt.h"
#include "platform/core/property_update.h"
#include "platform/get/get.h"

#include <QCoro/QCoroSignal>
#include <QFile>
#include <QGuiApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>

namespace {

// Raised and lowered by setPhase as the phase enters and leaves "countdown".
int g_countdownOpen = 0;
EventContractRewardUnlockFlow* g_instance = nullptr;

// Null stands for the sample prize of the rules preview. Points are tested before cash, so a
// result matching both gets the star, and one matching neither falls back to the voucher.
QString tileImage(const EventContractLotteryDrawResult* result)
{
    if (!result)
        return QStringLiteral("voucher");
    if (result->isPointsPrize())
        return QStringLiteral("star");
    if (result->isCashPrize())
        return QStringLiteral("coupon");
    return QStringLiteral("voucher");
}

} // namespace

EventContractRewardUnlockFlow::EventContractRewardUnlockFlow(QObject* parent) : QObject(parent) {}

EventContractRewardUnlockFlow& EventContractRewardUnlockFlow::instance()
{
    // The application object becomes the parent and owner, so the first call has to come after it
    // is created.
    if (!g_instance)
        g_instance = new EventContractRewardUnlockFlow(qApp);
    return *g_instance;
}

// An open session is ended as not dropped, so its callback still runs. The instance itself is
// kept, and its fireworks flags with it.
void EventContractRewardUnlockFlow::resetForTest()
{
    if (!g_instance)
        return;
    if (g_instance->isOpen())
        g_instance->end(false);
    g_countdownOpen = 0;
}

// Malformed JSON does not throw here: it parses to a null document, isObject() is false and the
// answer is false.
QCoro::Task<bool> loadEventContractFireworksComposition()
{
    QFile file(QStringLiteral(":/assets/json/fireworks.json"));
    if (!file.open(QIODevice::ReadOnly))
        co_return false;
    const QJsonDocument doc = QJsonDocument::fromJson(file.readAll());
    co_return doc.isObject() && doc.object().value(QLatin1String("layers")).isArray();
}

void EventContractRewardUnlockFlow::preloadFireworksLottie()
{
    EventContractRewardUnlockFlow& f = instance();
    if (f._fireworksLoadStarted)
        return;
    // Set before loading and not cleared on failure, so the load is tried once per instance; after
    // a failed one fireworksReadyChanged is not emitted.
    f._fireworksLoadStarted = true;
    // The flow goes in as a parameter, not a capture: parameters are copied into the coroutine
    // frame, while captures would die with the temporary lambda at the first suspension.
    AppErrorZone::run([](EventContractRewardUnlockFlow* flow) -> QCoro::Task<> {
        if (co_await loadEventContractFireworksComposition() && !flow->_fireworksReady) {
            flow->_fireworksReady = true;
            Q_EMIT flow->fireworksReadyChanged();
        }
    }(&f));
}

QCoro::Task<> EventContractRewardUnlockFlow::showRewardWinDialog(EventContractRewardWinDialogParams params)
{
    preloadFireworksLottie();
    EventContractRewardUnlockFlow& f = instance();
    // The flow already ended: nothing to show over.
    if (!f.isOpen())
        co_return;
    // The contents are set before the phase, so whoever reacts to "win" already finds the new
    // prize.
    updateProperty(&f, f._winParams, std::move(params), &EventContractRewardUnlockFlow::winParamsChanged);
    f.setPhase(QStringLiteral("win"));
    co_await qCoro(&f, &EventContractRewardUnlockFlow::finished);
}

int EventContractRewardUnlockFlow::achievementCountdownOpenCount()
{
    return g_countdownOpen;
}

void EventContractRewardUnlockFlow::installScreenshotRule()
{
    ScreenshotController::setSuppressWhile([] { return isAchievementCountdownDialogVisible(); });
}

QString EventContractRewardUnlockFlow::achievementTitle() const
{
    return EventContractRewardAchievementKindL10n::achievementTitlePart(Lt::of(), _kind);
}

QString EventContractRewardUnlockFlow::sectionTitle() const
{
    return EventContractRewardAchievementKindL10n::pickGiftSectionTitle(Lt::of(), _kind);
}

// The second and third stops share a colour, so the blend is over at 0.45 and the rest is flat.
QVariantList EventContractRewardUnlockFlow::rewardFeedBackDialogBackgroundGradient(bool isDark)
{
    const auto stop = [](double position, const char* color) {
        return QVariantMap{{QStringLiteral("position"), position}, {QStringLiteral("color"), QString::fromLatin1(color)}};
    };
    if (isDark)
        return {stop(0, "#163A48"), stop(0.45, "#131516"), stop(1, "#131516")};
    return {stop(0, "#D9F6FF"), stop(0.45, "#FFFFFF"), stop(1, "#FFFFFF")};
}

QVariantList EventContractRewardUnlockFlow::prizeRows() const
{
    const Lt& lt = Lt::of();
    QVariantList rows;
    for (const auto& item : _prizeConfigs)
        rows << QVariantMap{{QStringLiteral("item"), item.itemLabel(lt)},
                            {QStringLiteral("content"), item.contentLabel(lt)},
                            {QStringLiteral("probability"), item.probabilityLabel(lt)}};
    return rows;
}

void EventContractRewardUnlockFlow::setPhase(const QString& phase)
{
    // Only real transitions count: setting "countdown" twice adds one, and leaving it for
    // "picking" or the empty phase takes one off. The check against zero keeps the counter from
    // going negative.
    if (phase == QLatin1String("countdown") && _phase != phase)
        ++g_countdownOpen;
    else if (_phase == QLatin1String("countdown") && phase != _phase && g_countdownOpen > 0)
        --g_countdownOpen;
    _phase = phase;
    Q_EMIT changed();
}

// An empty lotteryDraw turns the session into a preview with a sample prize. If a session is
// already open, the call returns at once and onSessionEnded is not called.
QCoro::Task<> EventContractRewardUnlockFlow::showFullLotteryFlow(QList<EventContractLotteryPrizeConfigItem> prizeConfigs,
                                                                 EventContractRewardAchievementKind kind, bool allowDismiss,
                                                                 Draw lotteryDraw, SessionEnded onSessionEnded, qint64 recordId)
{
    preloadFireworksLottie();
    EventContractRewardUnlockFlow& f = instance();
    if (f.isOpen())
        co_return;
    // Held locally so that it can be read after a wait without touching the flow, which may be
    // gone by then.
    auto alive = f._alive;
    f._kind = kind;
    f._allowDismiss = allowDismiss;
    f._draw = std::move(lotteryDraw);
    f._onSessionEnded = std::move(onSessionEnded);
    f._recordId = recordId;
    f._prizeConfigs = std::move(prizeConfigs);
    // The instance is reused, so leftovers must go: an old _revealedIndex of 0 or more would make
    // tapTile refuse every tap.
    f._drawInFlight = f._drawConsumed = f._drawnElsewhere = false;
    f._failedDraws = 0;
    f._drawingIndex = f._revealedIndex = -1;
    f._revealedLabel.clear();
    f._revealedImage.clear();
    f._result.reset();
    updateProperty(&f, f._winParams, EventContractRewardWinDialogParams{}, &EventContractRewardUnlockFlow::winParamsChanged);
    f.followPrizeTable();

    // The countdown: 3, 2, 1 on the app clock; a return to the foreground checks at once, so a
    // countdown that ran out in the background ends immediately.
    f._seconds = EventContractRewardTiming::countdownSeconds;
    // An absolute end time, from which each tick works out what remains, so late or missed ticks
    // do not stretch the countdown.
    f._endAt = Clock::instance().elapsedMs() + EventContractRewardTiming::countdownSeconds * 1000;
    f.setPhase(QStringLiteral("countdown"));
    f._countdownTimer = Timer::periodic(EventContractRewardTiming::countdownTickMs, [&f]() { f.onCountdownTick(); }, &f);
    if (auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        f._appStateConnection = connect(app, &QGuiApplication::applicationStateChanged, &f, [&f](Qt::ApplicationState s) {
            if (s == Qt::ApplicationActive)
                f.onCountdownTick();
        });
    co_await qCoro(&f, &EventContractRewardUnlockFlow::finished);
    if (!*alive)
        co_return;
}

QCoro::Task<> EventContractRewardUnlockFlow::showCommunityGrandRewardRules()
{
    QList<EventContractLotteryPrizeConfigItem> list;
    QPointer<EventContractController> c = EventContractController::findActive();
    if (c && !c->isClosed()) {
        co_await c->_loadCommunityPrizeConfig();
        // The controller may be destroyed during the load, which nulls the pointer; the panel then
        // opens with an empty list.
        if (c)
            list = c->communityPrizeConfig();
    }
    EventContractAnalytics::logFundRuleView();
    auto flow = showFullLotteryFlow(list, EventContractRewardAchievementKind::communityGrandReward, true, Draw{},
                                    SessionEnded{}, 0);
    co_await std::move(flow);
}

void EventContractRewardUnlockFlow::followPrizeTable()
{
    // Dropped first so that a new session does not stack a second handler on the old one.
    disconnect(_prizeTableConnection);
    if (!community())
        return;
    auto* c = EventContractController::findActive();
    if (!c || c->isClosed())
        return;
    // A table supplied by the caller stays until the change signal replaces it.
    if (_prizeConfigs.isEmpty())
        _prizeConfigs = c->communityPrizeConfig();
    QPointer<EventContractController> guard(c);
    _prizeTableConnection = connect(c->rewards(), &EventContractRewards::communityPrizeConfigChanged, this, [this, guard]() {
        if (guard && !guard->isClosed()) {
            _prizeConfigs = guard->communityPrizeConfig();
            Q_EMIT changed();
        }
    });
    // Started after connecting, so a change signalled during the load reaches the handler.
    AppErrorZone::run([](QPointer<EventContractController> c) -> QCoro::Task<> {
        if (c)
            co_await c->_loadCommunityPrizeConfig();
    }(guard));
}

void EventContractRewardUnlockFlow::onCountdownTick()
{
    // Both the timer and the return to the foreground call this, so a call may come after the
    // countdown is over.
    if (_phase != QLatin1String("countdown"))
        return;
    const qint64 remaining = _endAt - Clock::instance().elapsedMs();
    const int shown = EventContractRewardTiming::countdownSecondShown(remaining);
    if (shown == 0) {
        _countdownTimer.cancel();
        disconnect(_appStateConnection);
        setPhase(QStringLiteral("picking"));
        return;
    }
    updateProperty(this, _seconds, shown, &EventContractRewardUnlockFlow::changed);
}

void EventContractRewardUnlockFlow::tapTile(int index)
{
    // A revealed tile blocks further taps, so a session turns over one tile at most.
    if (_phase != QLatin1String("picking") || !tilesEnabled() || _revealedIndex >= 0 || index < 0 || index >= tileCount())
        return;
    if (!_draw) {
        // The rules preview: a sample prize, at once.
        _revealedIndex = index;
        _revealedLabel = Lt::of().event_contract_reward_pick_tile_revealed_placeholder();
        _revealedImage = tileImage(nullptr);
        updateProperty(this, _winParams, EventContractRewardWinDialogParams::fromFlipPlaceholder(Lt::of(), _revealedLabel),
                       &EventContractRewardUnlockFlow::winParamsChanged);
        Q_EMIT changed();
        _flipTimer = Timer::singleShot(flipMs, [this]() { flipDone(); }, this);
        return;
    }
    AppErrorZone::run(runDraw(index));
}

QCoro::Task<> EventContractRewardUnlockFlow::runDraw(int index)
{
    auto alive = _alive;
    _drawInFlight = true;
    _drawingIndex = index;
    Q_EMIT changed();
    if (auto* o = Get::tryFind<EventContractLotteryOrchestrator>())
        EventContractAnalytics::logLotteryStartClick(o->drawableReadyCount());
    std::optional<EventContractLotteryDrawResult> result;
    // Remembered for comparison after the wait. If a draw for record 7 returns while record 9 is
    // picking, 9 differs from 7 and the late result leaves the new session untouched.
    const qint64 session = _recordId;
    // A copy: the flow may forget its draw while this one runs.
    const Draw draw = _draw;
    try {
        result = co_await draw();
    } catch (...) {
        // A draw that throws is handled like one that returns nothing.
        result.reset();
    }
    if (!*alive || _phase != QLatin1String("picking") || _recordId != session)
        co_return;
    _drawInFlight = false;
    _drawingIndex = -1;
    if (!result && _drawnElsewhere) {
        // Its record is drawn: another try could only fail.
        end(true);
        co_return;
    }
    if (!result) {
        // Failed: the tiles come back for another try, and the user may now leave.
        ++_failedDraws;
        Q_EMIT changed();
        // Failures add up over the whole session; at the limit it ends as dropped.
        if (_failedDraws >= maxFailedDraws)
            end(true);
        co_return;
    }
    EventContractAnalytics::logPrizeWin(*result);
    // From here close() reports the record as not dropped, and closeForDrawnRecord leaves the
    // panel with its prize open.
    _drawConsumed = true;
    _result = result;
    _revealedIndex = index;
    _revealedLabel = result->tileBackLabel(Lt::of());
    _revealedImage = tileImage(&*result);
    updateProperty(this, _winParams, EventContractRewardWinDialogParams::fromLotteryResult(Lt::of(), *result, community()),
                   &EventContractRewardUnlockFlow::winParamsChanged);
    Q_EMIT changed();
    // The win screen waits for the flip; end() cancels this timer, so a session closed meanwhile
    // does not bring it up.
    _flipTimer = Timer::singleShot(flipMs, [this]() { flipDone(); }, this);
}

void EventContractRewardUnlockFlow::flipDone()
{
    if (_phase == QLatin1String("picking") && _revealedIndex >= 0)
        AppErrorZone::run(showRewardWinDialog(_winParams));
}

void EventContractRewardUnlockFlow::closeWin()
{
    if (_phase == QLatin1String("win"))
        end(false);
}

// Refused while a draw is running. A preview ends as not dropped, as does a session whose prize
// has been drawn.
void EventContractRewardUnlockFlow::close()
{
    if (_phase.isEmpty() || !canClose() || _drawInFlight)
        return;
    // Leaving a draw flow without a prize drops its record, so the queue does not reopen it.
    end(bool(_draw) && !_drawConsumed);
}

// Returns true only when the panel was closed by this very call. With a draw in flight it returns
// false and leaves the closing to runDraw.
bool EventContractRewardUnlockFlow::closeForDrawnRecord(qint64 recordId)
{
    if (_phase.isEmpty() || recordId <= 0 || recordId != _recordId || _drawConsumed)
        return false;
    if (_drawInFlight) {
        // The draw out may still bring the prize; without one the panel closes when it is back.
        _drawnElsewhere = true;
        return false;
    }
    end(true);
    return true;
}

void EventContractRewardUnlockFlow::end(bool dropped)
{
    _countdownTimer.cancel();
    _flipTimer.cancel();
    disconnect(_appStateConnection);
    disconnect(_prizeTableConnection);
    // Taken out of its field before being called, so it runs at most once per session even if it
    // leads back into end().
    auto onEnded = std::exchange(_onSessionEnded, {});
    _draw = {};
    _recordId = 0;
    // Emptied before the callback, so a close() made from inside it returns early. Leaving
    // "countdown" this way also lowers the open counter.
    setPhase(QString());
    if (onEnded)
        onEnded(dropped);
    // Comes last, so the coroutines waiting in showFullLotteryFlow and showRewardWinDialog resume
    // after the callback has run.
    Q_EMIT finished();
}

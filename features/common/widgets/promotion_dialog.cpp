/*
 * Picks the promotion cards that may be shown, opens them as a dialog route and records what the
 * user saw. show() filters the cards, gives the rest to a new PromotionDialogState and suspends on
 * the router; the QML page then drives that state until a tap pops the route and resumes show().
 * The two classes share _isShowing, and the counters in Preferences carry over from one pop-up to
 * the next: _recordImpression writes them and _filterCards reads them.
 */
#include "features/common/widgets/promotion_dialog.h"

#include "common/log/logger.h"
#include "common/service/analytics_service.h"
#include "l10n/lt.h"
#include "platform/core/property_update.h"
#include "platform/preferences/preferences.h"
#include "platform/router/router.h"

#include <QPointer>

bool PromotionDialog::_isShowing = false;

namespace {

QString todayText()
{
    const QDate d = Clock::instance().now().toLocalTime().date();
    return QStringLiteral("%1-%2-%3")
        .arg(d.year())
        .arg(d.month(), 2, 10, QLatin1Char('0'))
        .arg(d.day(), 2, 10, QLatin1Char('0'));
}

QString idText(const OpenScreenListItem& card)
{
    return card.id ? QString::number(*card.id) : QString();
}

} // namespace

// Any stored date other than today's counts as a new day. Last show times go along with the
// counts, so an interval does not reach over midnight: a card shown at 23:30 may show again at
// 00:05.
void PromotionDialog::_checkAndClearDailyCache()
{
    Preferences* prefs = Preferences::instance();
    if (!prefs)
        return;
    const QString today = todayText();
    if (prefs->getString(lastClearDateKey) == today)
        return;
    int cleared = 0;
    for (const QString& key : prefs->keys()) {
        if (key.startsWith(lastShowTimePrefix) || key.startsWith(impressionCountPrefix)) {
            prefs->remove(key);
            ++cleared;
        }
    }
    prefs->setString(lastClearDateKey, today);
    logger.d(QStringLiteral("promotion pop-up: new day %1, %2 counters cleared").arg(today).arg(cleared));
}

void PromotionDialog::_recordImpression(const OpenScreenListItem& card)
{
    Preferences* prefs = Preferences::instance();
    if (!prefs || !card.id)
        return;
    prefs->setInt(_getLastShowTimeKey(*card.id), Clock::instance().nowMs());
    prefs->setInt(_getImpressionCountKey(*card.id), prefs->getInt(_getImpressionCountKey(*card.id), 0) + 1);
}

// Keeps the order of the cards and drops those without an id, since the counters are keyed by it.
// Without Preferences both limits are passed over and the card is accepted.
QList<OpenScreenListItem> PromotionDialog::_filterCards(const QList<OpenScreenListItem>& cards, bool applyFrequencyLimits)
{
    QList<OpenScreenListItem> kept;
    if (!applyFrequencyLimits) {
        for (const auto& card : cards) {
            if (card.id)
                kept.append(card);
        }
        return kept;
    }
    // Has to come before the counts are read, or yesterday's would still hold a card back.
    _checkAndClearDailyCache();
    Preferences* prefs = Preferences::instance();
    const qint64 now = Clock::instance().nowMs();
    for (const auto& card : cards) {
        if (!card.id)
            continue;
        const int interval = card.timeInterval.value_or(OpenScreenListItem::unlimited);
        const int maxImpressions = card.maxImpressions.value_or(OpenScreenListItem::unlimited);
        if (prefs && maxImpressions != OpenScreenListItem::unlimited) {
            const qint64 count = prefs->getInt(_getImpressionCountKey(*card.id), 0);
            if (count >= maxImpressions) {
                logger.d(QStringLiteral("promotion pop-up: card %1 skipped, shown %2 of %3 times today")
                             .arg(*card.id).arg(count).arg(maxImpressions));
                continue;
            }
        }
        if (prefs && interval != OpenScreenListItem::unlimited) {
            const qint64 last = prefs->getInt(_getLastShowTimeKey(*card.id), 0);
            // Hours to milliseconds in 64 bits, as 597 hours already overflow a 32-bit int. With
            // an interval of 2, a gap of 5400000 ms is refused and one of 7200000 ms passes.
            if (now - last < qint64(interval) * 3600000) {
                logger.d(QStringLiteral("promotion pop-up: card %1 skipped, shown %2 ms ago").arg(*card.id).arg(now - last));
                continue;
            }
        }
        logger.d(QStringLiteral("promotion pop-up: card %1 accepted").arg(*card.id));
        kept.append(card);
    }
    return kept;
}

QCoro::Task<std::optional<QString>> PromotionDialog::show(QList<OpenScreenListItem> cards, QString adCode,
                                                          bool applyFrequencyLimits, std::function<void()> onClose)
{
    if (_isShowing) {
        logger.d(QStringLiteral("promotion pop-up: one is already showing"));
        co_return std::nullopt;
    }
    if (cards.isEmpty())
        co_return std::nullopt;
    const QList<OpenScreenListItem> kept = _filterCards(cards, applyFrequencyLimits);
    if (kept.isEmpty())
        co_return std::nullopt;
    // Set after the early returns, which would leave it stuck, and before the suspension, so that
    // a second call meanwhile gets nothing.
    _isShowing = true;
    // Has no parent, so show() releases it; the QPointer turns null if something else deletes it
    // first.
    QPointer<PromotionDialogState> state = new PromotionDialogState(kept, adCode, applyFrequencyLimits, std::move(onClose));
    RoutePage page{QUrl(QStringLiteral("qrc:/App/features/common/widgets/PromotionDialog.qml")),
                   {{QStringLiteral("dialog"), QVariant::fromValue(static_cast<QObject*>(state.data()))}}};
    DialogOptions options;
    options.dismissible = false;
    QVariant result;
    try {
        result = co_await Router::instance().dialog(page, options);
    } catch (...) {
        _isShowing = false;
        if (state)
            state->deleteLater();
        throw;
    }
    _isShowing = false;
    // deleteLater rather than delete keeps the state valid even if back() resumes this coroutine
    // while tapClose() or tapCard() is still running on it.
    if (state)
        state->deleteLater();
    if (result.isNull() || !result.isValid())
        co_return std::nullopt;
    co_return result.toString();
}

PromotionDialogState::PromotionDialogState(QList<OpenScreenListItem> cards, QString adCode, bool applyFrequencyLimits,
                                           std::function<void()> onClose, QObject* parent)
    : QObject(parent), _cards(std::move(cards)), _adCode(std::move(adCode)), _limits(applyFrequencyLimits),
      _onClose(std::move(onClose))
{
}

QVariantList PromotionDialogState::cardsVariant() const
{
    QVariantList out;
    for (const auto& card : _cards) {
        // The link stays out of the map: QML hands back a position, so this list must keep the
        // order of _cards.
        out.append(QVariantMap{{QStringLiteral("url"), card.url},
                               {QStringLiteral("buttonText"), card.button.isEmpty() ? Lt::of(this).join_now() : card.button}});
    }
    return out;
}

void PromotionDialogState::shown()
{
    seen(0);
    startAutoPlay();
}

void PromotionDialogState::pageChanged(int index)
{
    if (_cards.isEmpty())
        return;
    const int n = int(_cards.size());
    // Wraps positions of a looping carousel; adding n covers the negative remainder of C++: with 3
    // cards, -1 gives 2 and 3 gives 0.
    index = ((index % n) + n) % n;
    if (!updateProperty(this, _current, index, &PromotionDialogState::currentIndexChanged))
        return;
    seen(index);
}

void PromotionDialogState::userInteracted()
{
    startAutoPlay();
}

void PromotionDialogState::pauseAutoPlay()
{
    _autoPlay.cancel();
}

void PromotionDialogState::seen(int index)
{
    logCard(QStringLiteral("home_popup_view"), index);
    if (!_limits)
        return;
    const auto& card = _cards.at(index);
    if (!card.id || _recorded.contains(*card.id))
        return;
    PromotionDialog::_recordImpression(card);
    _recorded.insert(*card.id);
}

void PromotionDialogState::logCard(const QString& event, int index)
{
    if (_cards.isEmpty())
        return;
    // The empty check above matters here: std::clamp with an upper bound of -1 is undefined.
    const auto& card = _cards.at(std::clamp(index, 0, int(_cards.size()) - 1));
    AnalyticsService::instance().logEvent(event, {{QStringLiteral("adcode_id"), card.adcodeId},
                                                  {QStringLiteral("ad_id"), idText(card)}});
}

void PromotionDialogState::startAutoPlay()
{
    if (!autoPlay())
        return;
    _autoPlay = Timer::periodic(autoPlayMs, [this]() { Q_EMIT advance(); }, this);
}

// The flag drops before _onClose runs, so the callback already sees isShowing() as false. back()
// passes no value, which show() turns into nothing.
void PromotionDialogState::tapClose()
{
    PromotionDialog::_isShowing = false;
    _autoPlay.cancel();
    logCard(QStringLiteral("home_popup_close"), _current);
    Router::instance().back();
    if (_onClose)
        _onClose();
}

// Leaves _onClose alone; the link given to back() becomes the result of show(). A position out of
// range is ignored and the pop-up stays open.
void PromotionDialogState::tapCard(int index)
{
    if (index < 0 || index >= _cards.size())
        return;
    PromotionDialog::_isShowing = false;
    _autoPlay.cancel();
    const auto& card = _cards.at(index);
    logCard(QStringLiteral("home_popup_click"), index);
    AnalyticsService::instance().logEvent(QStringLiteral("home_dialog_click"), {{QStringLiteral("url"), card.link}});
    Router::instance().back(card.link);
}

/*
 * Presents positions as a flat list and turns each stored row into display text only when a role
 * is read. setRows reconciles the list with a new answer by trimmed id, so views get separate
 * remove, insert, move and change signals rather than a reset; append, replace and removeById make
 * smaller edits. Changes that can empty or fill the list end in syncTimer. That timer runs only
 * for an open, ticking, non-empty model and asks views to read the countdown again each second.
 */
#include "features/event_contract/controller/event_contract_position_model.h"

#include <QLocale>

#include "features/event_contract/utils/event_contract_format.h"
#include "l10n/lt.h"
#include "platform/core/property_update.h"

#include <QDateTime>
#include <QSet>
#include <cmath>

EventContractPositionModel::EventContractPositionModel(bool open, QObject* parent)
    : QAbstractListModel(parent), _open(open)
{
}

int EventContractPositionModel::rowCount(const QModelIndex& parent) const
{
    // A list has no children, so a valid parent must report 0 rows.
    return parent.isValid() ? 0 : int(_rows.size());
}

QHash<int, QByteArray> EventContractPositionModel::roleNames() const
{
    return {{OrderIdRole, "orderId"},         {SymbolRole, "symbol"},         {IsHigherRole, "isHigher"},
            {StakeTextRole, "stakeText"},     {StrikeTextRole, "strikeText"},
            {PayoutTextRole, "payoutText"},   {CountdownTextRole, "countdownText"},
            {BullishRole, "bullish"},         {ClosedPnlTextRole, "closedPnlText"}, {PnlSignRole, "pnlSign"},
            {StakePlainTextRole, "stakePlainText"}, {SettlePriceTextRole, "settlePriceText"},
            {StartTimeTextRole, "startTimeText"}, {SettleTimeTextRole, "settleTimeText"}, {CouponTextRole, "couponText"},
            {OpenStartTimeTextRole, "openStartTimeText"}, {OpenSettleTimeTextRole, "openSettleTimeText"},
            {OpenQuantityTextRole, "openQuantityText"}, {OpenSettlePriceTextRole, "openSettlePriceText"}};
}

// Times are in milliseconds and part seconds are cut off: 3,725,900 ms left gives 3725 seconds and
// "01:02:05". Hours are not wrapped at 24, so 90,000 seconds reads "25:00:00". An expiry below 1
// counts as invalid, a past one as zero.
QString EventContractPositionModel::formatPositionCountdown(const Lt& lt, qint64 expireTime, qint64 nowMs)
{
    if (expireTime < 1)
        return lt.event_contract_countdown_invalid();
    const qint64 left = expireTime - nowMs;
    if (left < 0)
        return lt.event_contract_countdown_zero();
    const qint64 seconds = left / 1000;
    const auto two = [](qint64 v) { return QStringLiteral("%1").arg(v, 2, 10, QLatin1Char('0')); };
    return two(seconds / 3600) + QLatin1Char(':') + two((seconds / 60) % 60) + QLatin1Char(':') + two(seconds % 60);
}

namespace {

// Grouped en_US digits of the value to the nearest cent, as the open card's number patterns write it.
QString groupedRound2(double value)
{
    // A fixed locale keeps the separators the same whatever the system language: 1234.5 becomes
    // "1,234.50".
    static const QLocale enUs(QLocale::English, QLocale::UnitedStates);
    return enUs.toString(value, 'f', 2);
}

} // namespace

QString EventContractPositionModel::fmtQuantity(double value)
{
    if (!std::isfinite(value))
        return QStringLiteral("--");
    // The text always has two decimals at this point, so trimming zeros stops at the point and
    // cannot eat into the whole part: "100.00" becomes "100." and then "100", while "1,234.50"
    // becomes "1,234.5".
    QString text = groupedRound2(value);
    while (text.endsWith(QLatin1Char('0')))
        text.chop(1);
    if (text.endsWith(QLatin1Char('.')))
        text.chop(1);
    return text;
}

// Unlike fmtQuantity it keeps both decimals, so 100 reads "100.00".
QString EventContractPositionModel::fmtPrice(double value)
{
    return std::isfinite(value) ? groupedRound2(value) : QStringLiteral("--");
}

QVariant EventContractPositionModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() < 0 || index.row() >= _rows.size())
        return {};
    const EventContractPosition& p = _rows.at(index.row());
    // Without a precision callback prices use 4 as their precision.
    const int precision = _precisionOf ? _precisionOf(p) : 4;
    const Lt& lt = Lt::of();
    switch (role) {
    case OrderIdRole: return p.id;
    case SymbolRole: return p.symbol; // as the position names it
    case IsHigherRole: return p.isHigher;
    case StakeTextRole: return eventContractFormatUsdtTrunc2(p.stakeAmount) + QStringLiteral(" USDT");
    // An order whose push has not come yet reads 0 until the push brings its strike.
    case StrikeTextRole: return eventContractFormatPriceTruncate(precision, p.strikePrice);
    // The rate is a fraction: 0.8 gives "80%", rounded to a whole percent.
    case PayoutTextRole: return QString::number(std::round(p.payoutRate * 100)) + QLatin1Char('%');
    // Computed from the clock at the moment of reading, so the timer has only to announce the role
    // and no remaining time is stored.
    case CountdownTextRole: return lt.event_contract_settlement_countdown(formatPositionCountdown(lt, p.expireTime, Clock::instance().nowMs()));
    // The closed-history roles derive their values through a row built from the position on each
    // read, so they follow a replaced position with nothing to refresh.
    case BullishRole: return EventContractClosedHistoryRow::fromPosition(p).bullish();
    case ClosedPnlTextRole: return EventContractClosedHistoryRow::fromPosition(p).pnlText();
    case PnlSignRole: return EventContractClosedHistoryRow::fromPosition(p).pnlSign();
    case StakePlainTextRole: return eventContractFormatUsdtRound2Plain(p.stakeAmount);
    case SettlePriceTextRole: {
        const double price = EventContractClosedHistoryRow::fromPosition(p).settlePrice;
        return eventContractFormatPriceTruncate(precision, price);
    }
    case StartTimeTextRole: return EventContractClosedHistoryRow::formatTime(p.createdTime);
    case SettleTimeTextRole: return EventContractClosedHistoryRow::formatTime(EventContractClosedHistoryRow::fromPosition(p).settleTime);
    case CouponTextRole: return EventContractClosedHistoryRow::welfareCouponDisplayForType(lt, p.couponType);
    case OpenStartTimeTextRole: return EventContractClosedHistoryRow::formatTime(p.openTime);
    case OpenSettleTimeTextRole:
        // A missing or non-positive settle time falls back to the expiry.
        return EventContractClosedHistoryRow::formatTime(p.settleTime && *p.settleTime > 0 ? *p.settleTime : p.expireTime);
    case OpenQuantityTextRole: return fmtQuantity(p.stakeAmount);
    case OpenSettlePriceTextRole: {
        // The settle price comes first, then the index price; with neither the card shows "--".
        const auto price = p.settlePrice ? p.settlePrice : p.indexPrice;
        return price ? fmtPrice(*price) : QStringLiteral("--");
    }
    default: return {};
    }
}

// Works in three steps: remove rows that are gone, put each wanted row in its place, then cut
// surplus copies. With A, B, C shown and C, A, D wanted, B is removed, C moves from 1 to 0, A
// stays at 1 and D is inserted at 2.
void EventContractPositionModel::setRows(const QList<EventContractPosition>& rows)
{
    const int before = count();
    QSet<QString> wanted;
    for (const auto& r : rows)
        wanted.insert(r.id.trimmed());
    // Runs backwards so that a removal does not shift the rows still to be checked.
    for (int i = count() - 1; i >= 0; --i) {
        if (!wanted.contains(_rows[i].id.trimmed())) {
            beginRemoveRows({}, i, i);
            _rows.removeAt(i);
            endRemoveRows();
        }
    }
    for (int i = 0; i < rows.size(); ++i) {
        const QString id = rows[i].id.trimmed();
        int at = -1;
        // Rows before i are already settled, so the search starts at i. An id repeated in the
        // answer therefore matches a further copy or is inserted as a new row.
        for (int j = i; j < _rows.size(); ++j) {
            if (_rows[j].id.trimmed() == id) {
                at = j;
                break;
            }
        }
        if (at < 0) {
            beginInsertRows({}, i, i);
            _rows.insert(i, rows[i]);
            endInsertRows();
            continue;
        }
        // A match can only lie at i or later, so the move always goes towards the front, where the
        // destination index passed to beginMoveRows equals the final position.
        if (at != i) {
            beginMoveRows({}, at, at, {}, i);
            _rows.move(at, i);
            endMoveRows();
        }
        // Unchanged rows send no signal, which spares views a redraw when the same answer arrives
        // again.
        if (!(_rows[i] == rows[i])) {
            _rows[i] = rows[i];
            Q_EMIT dataChanged(index(i), index(i));
        }
    }
    // Ids repeated in the answer leave their extra copies at the end.
    if (_rows.size() > rows.size()) {
        beginRemoveRows({}, int(rows.size()), count() - 1);
        _rows.resize(rows.size());
        endRemoveRows();
    }
    // Compares the totals only: swapping one position for another changes rows but not the count.
    if (before != count())
        Q_EMIT countChanged();
    syncTimer();
}

void EventContractPositionModel::append(const QList<EventContractPosition>& rows)
{
    // An empty batch would give beginInsertRows a last row before its first. With 20 rows and 5
    // new ones the range is 20 to 24.
    if (rows.isEmpty())
        return;
    beginInsertRows({}, count(), count() + int(rows.size()) - 1);
    // Ids are not compared with those already present, so the caller must pass rows that are not
    // in the list yet.
    _rows += rows;
    endInsertRows();
    Q_EMIT countChanged();
    syncTimer();
}

// Blanks around ids are ignored on both sides, and the first match wins; -1 means not found.
int EventContractPositionModel::indexOf(const QString& id) const
{
    const QString key = id.trimmed();
    for (int i = 0; i < _rows.size(); ++i) {
        if (_rows[i].id.trimmed() == key)
            return i;
    }
    return -1;
}

bool EventContractPositionModel::replace(const EventContractPosition& position)
{
    const int i = indexOf(position.id);
    if (i < 0)
        return false;
    _rows[i] = position;
    // No role list is given, so views re-read every role. The count stays the same, so neither
    // countChanged nor the timer is involved.
    Q_EMIT dataChanged(index(i), index(i));
    return true;
}

bool EventContractPositionModel::removeById(const QString& id)
{
    const int i = indexOf(id);
    if (i < 0)
        return false;
    beginRemoveRows({}, i, i);
    _rows.removeAt(i);
    endRemoveRows();
    Q_EMIT countChanged();
    // Removing the last row has to stop the countdown.
    syncTimer();
    return true;
}

void EventContractPositionModel::setTicking(bool ticking)
{
    if (!updateProperty(this, _ticking, ticking, &EventContractPositionModel::tickingChanged))
        return;
    syncTimer();
}

// Can be called after any change, as it only compares the wanted state with the timer's present
// one.
void EventContractPositionModel::syncTimer()
{
    const bool run = _open && _ticking && !_rows.isEmpty();
    if (!run) {
        _countdown.cancel();
        return;
    }
    // A running timer is left alone; restarting it on each row update would push the next tick
    // back by up to a second every time.
    if (_countdown.isActive())
        return;
    _countdown = Timer::periodic(
        1000,
        [this]() {
            // Naming just the countdown role keeps views from re-reading the other texts every
            // second. The empty check avoids building a range that ends at row -1.
            if (!_rows.isEmpty())
                Q_EMIT dataChanged(index(0), index(count() - 1), {CountdownTextRole});
        },
        this);
}

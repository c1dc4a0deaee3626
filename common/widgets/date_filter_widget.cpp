/*
 * Keeps a selected date range and three preset ranges in step and announces changes through
 * signals. The setters take what the host supplies and emit only property notifications, while
 * tapPreset() and pickCustomRange() go through change(), which also emits dateRangeChanged.
 * computePresets() builds the presets from the variant and the reference time. selectedPreset()
 * finds the highlighted chip by comparing values, so no chip index is stored. During creation the
 * properties may be set in any order, because componentComplete() computes the presets once more
 * at the end.
 */
#include "common/widgets/date_filter_widget.h"

#include "common/base/error_zone.h"
#include "common/widgets/date_scroll_view/date_range_picker.h"
#include "l10n/lt.h"
#include "platform/core/clock.h"
#include "platform/core/property_update.h"

#include <QPointer>

DateFilterBarState::DateFilterBarState(QObject* parent) : QObject(parent)
{
    _reference = Clock::instance().now().toLocalTime();
}

QString DateFilterBarState::variantName() const
{
    switch (_variant) {
    case Variant::plain: return QStringLiteral("plain");
    case Variant::ai: return QStringLiteral("ai");
    case Variant::aiExchange: return QStringLiteral("aiExchange");
    }
    return {};
}

void DateFilterBarState::setVariant(Variant v)
{
    if (assignIfChanged(_variant, v))
        computePresets();
}

// Any name other than the two tested here, an empty one included, selects plain, so an unknown
// variant raises no error.
void DateFilterBarState::setVariantName(const QString& name)
{
    if (name == QLatin1String("ai"))
        setVariant(Variant::ai);
    else if (name == QLatin1String("aiExchange"))
        setVariant(Variant::aiExchange);
    else
        setVariant(Variant::plain);
}

void DateFilterBarState::setReferenceTime(const QDateTime& t)
{
    const QDateTime local = t.toLocalTime();
    if (!assignIfChanged(_reference, local))
        return;
    // After creation the presets follow a new reference only together with a new range.
    if (!_complete)
        computePresets();
}

void DateFilterBarState::setSelectedDateRange(const DateRange& range)
{
    if (!assignIfChanged(_selected, range))
        return;
    // Before completion the range is only stored and componentComplete() computes the presets.
    // Afterwards this is where a reference time stored earlier by setReferenceTime() takes effect.
    if (_complete)
        computePresets();
    Q_EMIT selectionChanged();
}

QVariantMap DateFilterBarState::toMap(const DateRange& range)
{
    return {{QStringLiteral("startTime"), range.startTime}, {QStringLiteral("endTime"), range.endTime}};
}

// Both keys must be present; otherwise there is no range and setSelectedDateRangeMap() leaves the
// selection alone. A value that does not convert to a number becomes 0.
std::optional<DateRange> DateFilterBarState::fromMap(const QVariantMap& map)
{
    if (!map.contains(QStringLiteral("startTime")) || !map.contains(QStringLiteral("endTime")))
        return std::nullopt;
    return DateRange{map.value(QStringLiteral("startTime")).toLongLong(), map.value(QStringLiteral("endTime")).toLongLong()};
}

QVariantMap DateFilterBarState::selectedDateRangeMap() const
{
    return toMap(_selected);
}

void DateFilterBarState::setSelectedDateRangeMap(const QVariantMap& map)
{
    if (const auto range = fromMap(map))
        setSelectedDateRange(*range);
}

// Affects only the notice of the plain variant. It is announced with presetsChanged because the
// notice property shares that signal.
void DateFilterBarState::setShow90DayLimitTip(bool show)
{
    updateProperty(this, _show90, show, &DateFilterBarState::presetsChanged);
}

void DateFilterBarState::componentComplete()
{
    _complete = true;
    computePresets();
}

// With a reference of 2026-03-10 09:45, the seven-day preset runs from 2026-03-03 00:00 to
// 2026-03-10 23:59:59.999 local time. selectionChanged is emitted as well, since new presets can
// change which chip equals an unchanged selection.
void DateFilterBarState::computePresets()
{
    switch (_variant) {
    case Variant::plain:
        _presets = {lastSevenDays(_reference), lastThirtyDays(_reference), lastNinetyDays(_reference)};
        break;
    case Variant::ai:
        _presets = {lastThirtyDays(_reference), last180Days(_reference), last360Days(_reference)};
        break;
    case Variant::aiExchange:
        _presets = {lastSevenDays(_reference), lastThirtyDays(_reference), last60Days(_reference)};
        break;
    }
    Q_EMIT presetsChanged();
    Q_EMIT selectionChanged();
}

// The order must match computePresets(), as label i belongs to _presets[i].
QStringList DateFilterBarState::presetLabels() const
{
    const Lt& lt = Lt::of(this);
    switch (_variant) {
    case Variant::plain: return {lt.date_last_seven_days(), lt.date_last_thirty_days(), lt.date_last_ninety_days()};
    case Variant::ai: return {lt.my_team_text_40(), lt.last_180_days(), lt.last_360_days()};
    case Variant::aiExchange: return {lt.last_seven_day(), lt.last_month(), lt.last_tow_month()};
    }
    return {};
}

QString DateFilterBarState::notice() const
{
    const Lt& lt = Lt::of(this);
    switch (_variant) {
    case Variant::plain: return _show90 ? lt.asset_record_90day_limit_tip() : QString();
    case Variant::ai: return lt.view_limit_notice();
    case Variant::aiExchange: return lt.view_limit_notice_1();
    }
    return {};
}

// A range chosen in the picker that equals a preset highlights that chip too.
int DateFilterBarState::selectedPreset() const
{
    for (int i = 0; i < 3; ++i) {
        if (_presets[size_t(i)] == _selected)
            return i;
    }
    return -1;
}

QString DateFilterBarState::startText() const
{
    return dateFormat.format(QDateTime::fromMSecsSinceEpoch(_selected.startTime).toLocalTime());
}

QString DateFilterBarState::endText() const
{
    return dateFormat.format(QDateTime::fromMSecsSinceEpoch(_selected.endTime).toLocalTime());
}

// Does not recompute the presets, so the chips keep their ranges after a tap. If the host passes
// the reported range back, setSelectedDateRange() finds it equal and does nothing.
void DateFilterBarState::change(const DateRange& range)
{
    _selected = range;
    Q_EMIT selectionChanged();
    const DateRange copy = range.copyWith();
    Q_EMIT dateRangeChanged(copy.startTime, copy.endTime);
}

void DateFilterBarState::tapPreset(int index)
{
    if (index < 0 || index > 2 || selectedPreset() == index)
        return;
    change(_presets[size_t(index)]);
}

void DateFilterBarState::tapDateBox(bool isStart)
{
    AppErrorZone::run(pickCustomRange(isStart));
}

QCoro::Task<> DateFilterBarState::pickCustomRange(bool isStart)
{
    // The bar can be destroyed while the picker is open. The pointer then reads null and the
    // coroutine ends before it touches a member.
    QPointer<DateFilterBarState> guard(this);
    const QDateTime start = QDateTime::fromMSecsSinceEpoch(_selected.startTime).toLocalTime();
    const QDateTime end = QDateTime::fromMSecsSinceEpoch(_selected.endTime).toLocalTime();
    const std::optional<DateRange> picked = co_await DateRangePicker::show(start, end, isStart);
    if (!guard)
        co_return;
    if (picked) {
        // Runs before customRangePicked, so a handler of that signal already sees the new
        // selection.
        change(*picked);
        Q_EMIT customRangePicked(toMap(*picked));
    } else {
        Q_EMIT customRangePicked({});
    }
}

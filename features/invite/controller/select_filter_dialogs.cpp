/*
 * Holds the choice made in the period sheet and opens the period and level sheets. The state keeps
 * a type from 0 to 4 and an optional custom range in milliseconds; setInitial translates a
 * RebatePeriod into these and _getResult translates back. The two show functions pass the current
 * choice in as a property and turn the sheet's answer into a typed value or nothing.
 */
#include "features/invite/controller/select_filter_dialogs.h"

#include "common/base/error_zone.h"
#include "common/widgets/date_scroll_view/date_range_picker.h"
#include "common/widgets/dialog/bottom_sheets.h"
#include "platform/core/clock.h"

#include <QPointer>

// The time is read once, so all ranges of one sheet are worked out from the same moment, even past
// midnight.
SelectDateDialogState::SelectDateDialogState(QObject* parent)
    : QObject(parent), now(QDateTime::fromMSecsSinceEpoch(Clock::instance().nowMs()).toLocalTime())
{
}

// Choosing the current type again does nothing unless a custom range is set, which any choice here
// clears.
void SelectDateDialogState::setSelectedType(int type)
{
    if (_type == type && !customRange)
        return;
    _type = type;
    customRange.reset();
    Q_EMIT changed();
}

void SelectDateDialogState::setInitial(const QVariant& period)
{
    _initial = period;
    _initSelectedType(RebatePeriod::fromVariant(period));
    Q_EMIT changed();
}

// Preset codes are one above the type: startTime 3 without an end gives type 2. A custom range
// becomes type 4, with seconds scaled to milliseconds. Anything else stays at type 0.
void SelectDateDialogState::_initSelectedType(const std::optional<RebatePeriod>& period)
{
    _type = 0;
    customRange.reset();
    if (!period || !period->startTime)
        return;
    const qint64 s = *period->startTime;
    if (s >= 1 && s <= 4 && !period->endTime)
        _type = int(s - 1);
    else if (period->isCustom()) {
        _type = 4;
        customRange = DateRange{s * 1000, *period->endTime * 1000};
    }
}

// Type 4 without a picked range falls through to the last seven days, so it still yields a usable
// range.
DateRange SelectDateDialogState::_getDateRangeForType(int type) const
{
    switch (type) {
    case 1:
        return yesterday(now);
    case 3:
        return lastThirtyDays(now);
    case 4:
        if (customRange)
            return *customRange;
        [[fallthrough]];
    default:
        return lastSevenDays(now);
    }
}

// Presets go out as a code alone, type 3 as 4. For type 4 the division drops the milliseconds:
// 1700000000999 becomes 1700000000.
RebatePeriod SelectDateDialogState::_getResult() const
{
    if (_type == 0)
        return RebatePeriod{1, std::nullopt};
    if (_type >= 1 && _type <= 3)
        return RebatePeriod{_type + 1, std::nullopt};
    const DateRange r = _getDateRangeForType(_type);
    return RebatePeriod{r.startTime / 1000, r.endTime / 1000};
}

DateRange SelectDateDialogState::shownRange() const
{
    return customRange ? *customRange : lastSevenDays(now);
}

QString SelectDateDialogState::startText() const
{
    return dateFormat.format(QDateTime::fromMSecsSinceEpoch(shownRange().startTime).toLocalTime());
}

QString SelectDateDialogState::endText() const
{
    return dateFormat.format(QDateTime::fromMSecsSinceEpoch(shownRange().endTime).toLocalTime());
}

void SelectDateDialogState::reset()
{
    _type = 0;
    customRange.reset();
    Q_EMIT changed();
}

void SelectDateDialogState::setCustomRange(const DateRange& range)
{
    _type = 4;
    customRange = range;
    Q_EMIT changed();
}

// Opens the picker on the range now shown. Dismissing it leaves type and range untouched; a picked
// range selects type 4 through setCustomRange.
void SelectDateDialogState::pickRange(bool startFirst)
{
    const DateRange shown = shownRange();
    AppErrorZone::run([](QPointer<SelectDateDialogState> self, DateRange shown, bool startFirst) -> QCoro::Task<> {
        const QDateTime from = QDateTime::fromMSecsSinceEpoch(shown.startTime);
        const QDateTime to = QDateTime::fromMSecsSinceEpoch(shown.endTime);
        auto picker = DateRangePicker::show(from, to, startFirst);
        const auto picked = co_await picker;
        if (self && picked)
            self->setCustomRange(*picked);
    }(QPointer<SelectDateDialogState>(this), shown, startFirst));
}

QCoro::Task<std::optional<RebatePeriod>> SelectDateDialog::show(std::optional<RebatePeriod> initial)
{
    RoutePage sheet;
    sheet.component = QUrl(QStringLiteral("qrc:/App/features/invite/widgets/SelectDateDialog.qml"));
    sheet.properties.insert(QStringLiteral("initial"), initial ? initial->toVariant() : QVariant());
    const QVariant answer = co_await showAppBottomSheet(sheet);
    co_return RebatePeriod::fromVariant(answer);
}

// Only 1 and 2 count as a level. A dismissed sheet fails the conversion to int, and a number such
// as 3 is turned into nothing as well.
QCoro::Task<std::optional<int>> SelectLevelDialog::show(std::optional<int> current)
{
    RoutePage sheet;
    sheet.component = QUrl(QStringLiteral("qrc:/App/features/invite/widgets/SelectLevelDialog.qml"));
    sheet.properties.insert(QStringLiteral("selectedLevel"), current ? QVariant(*current) : QVariant());
    const QVariant answer = co_await showAppBottomSheet(sheet);
    bool ok = false;
    const int level = answer.toInt(&ok);
    co_return ok && (level == 1 || level == 2) ? std::optional<int>(level) : std::nullopt;
}

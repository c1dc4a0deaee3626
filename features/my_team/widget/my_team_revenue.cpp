#include "features/my_team/widget/my_team_revenue.h"

#include "common/base/error_zone.h"
#include "common/base/page_controller_binding.h"
#include "common/extensions/number_format_extension.h"
#include "common/utils/navigation.h"
#include "features/my_team/api/my_team_repository.h"
#include "common/utils/my_utils.h"
#include "l10n/lt_text.h"
#include "platform/core/clock.h"
#include "platform/core/property_update.h"
#include "platform/router/router.h"

#include <QDateTime>
#include <QPointer>

namespace team_revenue {

const QList<Reward>& rewards()
{
    static const QList<Reward> list{{"my_team_direct_reward", QColor::fromRgba(0xFF00BDDE)},
                                    {"my_team_indirect_reward", QColor::fromRgba(0xFF00D548)},
                                    {"level_rewards", QColor::fromRgba(0xFFBDE74A)},
                                    {"my_team_peer_reward", QColor::fromRgba(0xFFFECA39)}};
    return list;
}

int periodDays(int index)
{
    static const int days[] = {7, 30, 90, 365, 0};
    return index >= 0 && index < 5 ? days[index] : 0;
}

namespace {
std::array<double, 4> amounts(const MyTeamMemberPieChat2Data& p)
{
    return {p.directProfit.value_or(0), p.indirectProfit.value_or(0), p.levelDiffProfit.value_or(0), p.peerProfit.value_or(0)};
}
std::array<double, 4> shares(const MyTeamMemberPieChat2Data& p)
{
    return {p.directProfitPercent.value_or(0), p.indirectProfitPercent.value_or(0), p.levelDiffProfitPercent.value_or(0),
            p.peerProfitPercent.value_or(0)};
}
} // namespace

std::optional<QList<Slice>> slices(const std::optional<MyTeamMemberPieChat2Data>& pie)
{
    if (!pie)
        return std::nullopt;
    const std::array<double, 4> s = shares(*pie);
    if (s[0] == 0 && s[1] == 0 && s[2] == 0 && s[3] == 0)
        return std::nullopt;
    QList<Slice> out;
    for (int i = 0; i < 4; ++i)
        out.append({rewards().at(i).color, s[size_t(i)] * 100});
    return out;
}

double sliceRadius(int index, int selected)
{
    return index == selected ? 45 : 40;
}

QList<LegendRow> legendRows(const std::optional<MyTeamMemberPieChat2Data>& pie)
{
    const MyTeamMemberPieChat2Data p = pie.value_or(MyTeamMemberPieChat2Data{});
    const std::array<double, 4> a = amounts(p), s = shares(p);
    QList<LegendRow> rows;
    for (int i = 0; i < 4; ++i)
        rows.append({rewards().at(i).color, QString::fromLatin1(rewards().at(i).labelKey),
                     StringDecimalExtension::formatDownOrZeroStrAi(team_charts::doubleText(a[size_t(i)]), 2),
                     team_charts::doubleText(s[size_t(i)]) + QLatin1Char('%')});
    return rows;
}

QVariantMap query(int days, bool custom, qint64 customStart, qint64 customEnd, qint64 nowMs)
{
    if (custom)
        return {{QStringLiteral("startTime"), customStart}, {QStringLiteral("endTime"), customEnd}};
    return {{QStringLiteral("startTime"), MyUtils::getBeforeXDayTimeInt(days, nowMs)}, {QStringLiteral("endTime"), nowMs}};
}

} // namespace team_revenue

namespace {
const bool kMyTeamRevenueRegistered = PageControllerRegistry::add<MyTeamRevenueState>([] { return new MyTeamRevenueState; });

} // namespace

MyTeamRevenueState::MyTeamRevenueState(QObject* parent) : BaseController(parent) {}

void MyTeamRevenueState::onInit()
{
    BaseController::onInit();
    AppErrorZone::run(getPieData(7));
}

QCoro::Task<> MyTeamRevenueState::getPieData(int days, bool self)
{
    // Only the newest load is applied: a slower answer of an earlier period is dropped.
    const quint64 generation = _periodAnswers.supersede();
    const QVariantMap q = team_revenue::query(days, self, _customStart, _customEnd, Clock::instance().nowMs());
    QPointer<MyTeamRevenueState> alive(this);
    std::optional<MyTeamMemberPieChat2Data> pie = co_await MyTeamRepository::getMemberPieChartData(q);
    if (!alive || !_periodAnswers.isCurrent(generation))
        co_return;
    std::optional<MyTeamLineChart2Data> line = co_await MyTeamRepository::getLineChartData(q);
    if (!alive || !_periodAnswers.isCurrent(generation))
        co_return;
    std::optional<MyTeamBarChart2Data> bar = co_await MyTeamRepository::getBarChartData(q);
    if (!alive || !_periodAnswers.isCurrent(generation))
        co_return;
    apply(std::move(pie), std::move(line), std::move(bar));
}

void MyTeamRevenueState::apply(std::optional<MyTeamMemberPieChat2Data> pie, std::optional<MyTeamLineChart2Data> line,
                               std::optional<MyTeamBarChart2Data> bar)
{
    _pie = std::move(pie);
    _daily = bar && bar->dailyProfitTrend ? *bar->dailyProfitTrend : QList<MyTeamBarChart2DataDailyProfitTrend>();
    // Each section shows this period's figures or its empty view, never an earlier period's.
    if (std::optional<QList<team_revenue::Slice>> s = team_revenue::slices(_pie)) {
        _slices = std::move(*s);
        _pieNoData = false;
    } else {
        _slices = {{QColor::fromRgba(0xFF808080), 100}};
        _pieNoData = true;
    }
    const bool hasLine = line && line->totalProfitTrend && !line->totalProfitTrend->isEmpty();
    if (hasLine) {
        // A line already on show takes the new data as a replacement; a new one starts afresh.
        _line = team_charts::lineChart(line, _lineNoData ? team_charts::LineChart{} : _line, !_lineNoData);
        _lineNoData = false;
    } else {
        _line = team_charts::LineChart{};
        _lineNoData = true;
    }
    _barNoData = _daily.isEmpty();
    ++_loadsEnded;
    Q_EMIT loadsEndedChanged();
    publish();
}

void MyTeamRevenueState::getDayClick(int index)
{
    const int was = period();
    for (int i = 0; i < 5; ++i)
        _periods[i] = i == index;
    if (period() != was)
        Q_EMIT periodChanged();
    publish();
}

void MyTeamRevenueState::tapPeriod(int index)
{
    if (index < 0 || index > 4)
        return;
    getDayClick(index);
    if (index == 4)
        _showDateFilterSheet();
    else
        AppErrorZone::run(getPieData(team_revenue::periodDays(index)));
}

void MyTeamRevenueState::_showDateFilterSheet()
{
    QVariantMap props{{QStringLiteral("owner"), QVariant::fromValue<QObject*>(this)}};
    if (_hasCustom) {
        props.insert(QStringLiteral("initialStart"), QDateTime::fromMSecsSinceEpoch(_customStart));
        props.insert(QStringLiteral("initialEnd"), QDateTime::fromMSecsSinceEpoch(_customEnd));
    }
    RoutePage page{QUrl(QStringLiteral("qrc:/App/features/my_team/widget/MyTeamRevenueDateSheet.qml")), props};
    Navigation::run(QStringLiteral("MyTeamRevenueDateSheet"), Router::instance().bottomSheet(page));
}

void MyTeamRevenueState::applyCustomRange(const QVariantMap& range)
{
    const QDateTime start = range.value(QStringLiteral("startTime")).toDateTime();
    const QDateTime end = range.value(QStringLiteral("endTime")).toDateTime();
    if (!start.isValid() || !end.isValid())
        return;
    _customStart = start.toMSecsSinceEpoch();
    _customEnd = end.toMSecsSinceEpoch();
    _hasCustom = true;
    AppErrorZone::run(getPieData(0, true));
}

void MyTeamRevenueState::setSelectedReward(int index)
{
    if (updateProperty(this, _selected, index, &MyTeamRevenueState::selectedRewardChanged))
        publish();
}

void MyTeamRevenueState::publish()
{
    updateProperty(this, _announcedView, std::optional(view()), &MyTeamRevenueState::viewChanged);
    Q_EMIT changed();
}

int MyTeamRevenueState::period() const
{
    for (int i = 0; i < 5; ++i)
        if (_periods[i])
            return i;
    return -1;
}

MyTeamRevenueView MyTeamRevenueState::view() const
{
    using namespace team_revenue;
    static const char* const periodKeys[] = {"my_team_days_7", "my_team_days_30", "my_team_days_90", "my_team_days_365",
                                             "my_team_custom_date"};
    QVariantList periods;
    for (int i = 0; i < 5; ++i)
        periods.append(QVariantMap{{"label", lt(QString::fromLatin1(periodKeys[i]))}, {"selected", _periods[i]}});
    QVariantList values, colours, radii;
    for (int i = 0; i < _slices.size(); ++i) {
        values.append(_slices[i].value);
        colours.append(_slices[i].color);
        radii.append(sliceRadius(i, _selected));
    }
    QVariantList legend;
    for (const LegendRow& r : legendRows(_pie))
        legend.append(QVariantMap{{"color", r.color}, {"label", lt(r.labelKey)}, {"amount", r.amount}, {"share", r.share}});
    QVariantList daily;
    for (const MyTeamBarChart2DataDailyProfitTrend& d : _daily)
        daily.append(QVariantMap{{"date", d.date.value_or(0)}, {"amount", d.amount.value_or(0)}});
    return {periods, values, colours, radii, legend, _pieNoData, _lineNoData, _barNoData, _line, daily};
}

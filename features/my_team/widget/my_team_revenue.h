#pragma once
// The earnings tab of the analysis page: five period buttons, the split of the team's earnings into
// four rewards (donut and legend), the total contribution as a line and the daily contribution as
// bars. The texts, slices and chart settings are pure functions of the records; the tab state runs
// one load per period and applies only the newest.
#include "common/base/base_controller.h"
#include "common/utils/reload_guard.h"
#include "features/my_team/models/my_team_records.h"
#include "features/my_team/widget/team_charts.h"

#include <QColor>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

namespace team_revenue {

struct Reward
{
    const char* labelKey;
    QColor color;
};
/// Direct, indirect, level and peer, in index order.
const QList<Reward>& rewards();
/// The days each period button asks for; 0 for "Custom".
int periodDays(int index);

struct Slice
{
    QColor color;
    double value = 0;
};
/// The four slices, or nothing when there is no record or its four shares are all 0.
std::optional<QList<Slice>> slices(const std::optional<MyTeamMemberPieChat2Data>& pie);
/// The ring thickness of a slice: 45 while selected, else 40.
double sliceRadius(int index, int selected);

struct LegendRow
{
    QColor color;
    QString labelKey;
    QString amount;
    QString share;
};
/// Amounts cut to 2 decimals (8 below 0.01), shares as received with "%"; zeros without a record.
QList<LegendRow> legendRows(const std::optional<MyTeamMemberPieChat2Data>& pie);

/// The query of a load: the last `days` days up to now, or the custom range.
QVariantMap query(int days, bool custom, qint64 customStart, qint64 customEnd, qint64 nowMs);

} // namespace team_revenue

/// The earnings tab: the period buttons, the ring's slices with their colours and radii (the
/// selected one raised), its legend rows, the three sections' no-data marks, the line and the bars.
struct MyTeamRevenueView
{
    Q_GADGET
    QML_VALUE_TYPE(myTeamRevenueView)
    Q_PROPERTY(QVariantList periods MEMBER periods)
    Q_PROPERTY(QVariantList slices MEMBER slices)
    Q_PROPERTY(QVariantList sliceColors MEMBER sliceColors)
    Q_PROPERTY(QVariantList sliceRadii MEMBER sliceRadii)
    Q_PROPERTY(QVariantList legend MEMBER legend)
    Q_PROPERTY(bool pieNoData MEMBER pieNoData)
    Q_PROPERTY(bool lineNoData MEMBER lineNoData)
    Q_PROPERTY(bool barNoData MEMBER barNoData)
    Q_PROPERTY(team_charts::LineChart line MEMBER line)
    Q_PROPERTY(QVariantList daily MEMBER daily)

public:
    QVariantList periods, slices, sliceColors, sliceRadii, legend;
    bool pieNoData = true, lineNoData = true, barNoData = true;
    team_charts::LineChart line;
    QVariantList daily;
    bool operator==(const MyTeamRevenueView&) const = default;
};

class MyTeamRevenueState : public BaseController
{
    Q_OBJECT
    Q_PROPERTY(MyTeamRevenueView view READ view NOTIFY viewChanged)
    Q_PROPERTY(int selectedReward READ selectedReward WRITE setSelectedReward NOTIFY selectedRewardChanged)
    Q_PROPERTY(int period READ period NOTIFY periodChanged)
    Q_PROPERTY(int loadsEnded READ loadsEnded NOTIFY loadsEndedChanged)

public:
    explicit MyTeamRevenueState(QObject* parent = nullptr);
    void onInit() override;

    /// Loads the three records for the last `days` days, or for the custom range.
    QCoro::Task<> getPieData(int days, bool self = false);
    void getDayClick(int index);
    /// A period button: 0–3 load their days at once, 4 opens the date-range sheet.
    Q_INVOKABLE void tapPeriod(int index);
    /// The sheet's confirmation: {startTime, endTime} as date-times.
    Q_INVOKABLE void applyCustomRange(const QVariantMap& range);
    void _showDateFilterSheet();

    int selectedReward() const { return _selected; }
    void setSelectedReward(int index);
    int period() const;
    int loadsEnded() const { return _loadsEnded; }
    qint64 customStart() const { return _customStart; }
    qint64 customEnd() const { return _customEnd; }

    /// Applies the answers of one load (the tests feed records through it).
    void apply(std::optional<MyTeamMemberPieChat2Data> pie, std::optional<MyTeamLineChart2Data> line,
               std::optional<MyTeamBarChart2Data> bar);
    const team_charts::LineChart& lineChart() const { return _line; }
    const QList<MyTeamBarChart2DataDailyProfitTrend>& daily() const { return _daily; }
    bool pieNoData() const { return _pieNoData; }
    bool lineNoData() const { return _lineNoData; }
    bool barNoData() const { return _barNoData; }
    MyTeamRevenueView view() const;

Q_SIGNALS:
    /// Any of the four: each that moved has told of it first.
    void changed();
    void viewChanged();
    void selectedRewardChanged();
    void periodChanged();
    void loadsEndedChanged();

private:
    /// Tells of the view when it moved, then changed().
    void publish();

    int _selected = -1;
    std::optional<MyTeamMemberPieChat2Data> _pie;
    QList<team_revenue::Slice> _slices{{QColor::fromRgba(0xFF808080), 100}};
    QList<MyTeamBarChart2DataDailyProfitTrend> _daily;
    team_charts::LineChart _line;
    bool _pieNoData = true, _lineNoData = true, _barNoData = true;
    bool _periods[5] = {true, false, false, false, false};
    qint64 _customStart = 0, _customEnd = 0;
    bool _hasCustom = false;
    ReloadGuard _periodAnswers;
    int _loadsEnded = 0;
    std::optional<MyTeamRevenueView> _announcedView;
};

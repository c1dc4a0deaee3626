#pragma once
// The member distribution tab of the analysis page: the member count against yesterday, the split
// into direct, indirect and other users (donut and legend), the level bars and the stage funnel.
// Everything shown is computed by the pure functions below; the tab state loads one record.
#include "common/base/base_controller.h"
#include "features/my_team/models/my_team_records.h"

#include <QColor>
#include <QLineF>
#include <QPointF>
#include <QVariantList>
#include <QVariantMap>

namespace team_member_chart {

/// x written with two decimals and read back (2/3 → 0.67, 0.004 → 0).
double twoDecimal(double x);
/// The change against yesterday in per cent of today's value; 0 when today is 0.
double getRecommendPercent(qint64 today, qint64 yesterday);
/// The shortest decimal form with at least one decimal: 20 → "20.0", 12.35 → "12.35".
QString shortPercent(double value);
/// count ÷ total to two decimals; 0 when total is 0.
double makeProgress(qint64 count, qint64 total);

struct Slice
{
    QColor color;
    double value = 0;
};
struct Split
{
    qint64 other = 0, direct = 0, indirect = 0;
    double otherShare = 0, directShare = 0, indirectShare = 0;
    QList<Slice> slices{{QColor::fromRgba(0xFF808080), 100}};
    bool noData = true;
};
Split split(const std::optional<MyTeamUserMemberInfoData>& info);

struct LegendRow
{
    QColor color;
    QString labelKey;
    qint64 count = 0;
    double share = 0;
    qint64 change = 0;
    double changePercent = 0;
};
/// Direct, indirect, other; each change is that kind's own change against yesterday.
QList<LegendRow> legendRows(const std::optional<MyTeamUserMemberInfoData>& info);

struct LevelBar
{
    QString label;
    qint64 count = 0;
    double fraction = 0;
    QColor color;
};
QList<LevelBar> levelBars(const std::optional<MyTeamUserMemberInfoData>& info);

struct StageRow
{
    QString labelKey;
    qint64 count = 0;
    double fraction = 0;
    QColor color;
};
QList<StageRow> stageRows(const std::optional<MyTeamUserMemberInfoData>& info);

/// The ring thickness of a slice: 50 while touched, else 40.
double sliceRadius(int index, int highlighted);

/// The funnel outline: corner points and arc ends in drawing order (start (2,0), …, back to the top).
QList<QPointF> funnelOutline(double w, double h);
/// The three white dividers, each 10 beyond both slanted edges.
QList<QLineF> funnelDividers(double w, double h);

} // namespace team_member_chart

class MyTeamMemberState : public BaseController
{
    Q_OBJECT
    Q_PROPERTY(QVariantMap view READ view NOTIFY changed)
    Q_PROPERTY(int highlighted READ highlighted WRITE setHighlighted NOTIFY changed)
    Q_PROPERTY(bool loaded READ loaded NOTIFY changed)

public:
    explicit MyTeamMemberState(QObject* parent = nullptr);
    void onInit() override;

    QCoro::Task<> getPieData();
    void setInfo(std::optional<MyTeamUserMemberInfoData> info);
    const std::optional<MyTeamUserMemberInfoData>& info() const { return _info; }
    QVariantMap view() const;
    int highlighted() const { return _highlighted; }
    void setHighlighted(int index);
    bool loaded() const { return _loaded; }

Q_SIGNALS:
    void changed();

private:
    std::optional<MyTeamUserMemberInfoData> _info;
    int _highlighted = -1;
    bool _loaded = false;
};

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
#include <QtQml/qqmlregistration.h>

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

/// The members tab: the total and its change, the ring's slices with their colours and radii (the
/// highlighted one raised), its legend rows, the level bars and the stage rows.
struct MyTeamMemberChartView
{
    Q_GADGET
    QML_VALUE_TYPE(myTeamMemberChartView)
    Q_PROPERTY(QString total MEMBER total)
    Q_PROPERTY(QString totalChange MEMBER totalChange)
    Q_PROPERTY(QString totalPercent MEMBER totalPercent)
    Q_PROPERTY(bool noData MEMBER noData)
    Q_PROPERTY(QVariantList slices MEMBER slices)
    Q_PROPERTY(QVariantList sliceColors MEMBER sliceColors)
    Q_PROPERTY(QVariantList sliceRadii MEMBER sliceRadii)
    Q_PROPERTY(QVariantList legend MEMBER legend)
    Q_PROPERTY(QVariantList bars MEMBER bars)
    Q_PROPERTY(QVariantList stages MEMBER stages)

public:
    QString total, totalChange, totalPercent;
    bool noData = false;
    QVariantList slices, sliceColors, sliceRadii, legend, bars, stages;
    bool operator==(const MyTeamMemberChartView&) const = default;
};

class MyTeamMemberState : public BaseController
{
    Q_OBJECT
    Q_PROPERTY(MyTeamMemberChartView view READ view NOTIFY viewChanged)
    Q_PROPERTY(int highlighted READ highlighted WRITE setHighlighted NOTIFY highlightedChanged)
    Q_PROPERTY(bool loaded READ loaded NOTIFY loadedChanged)

public:
    explicit MyTeamMemberState(QObject* parent = nullptr);
    void onInit() override;

    QCoro::Task<> getPieData();
    void setInfo(std::optional<MyTeamUserMemberInfoData> info);
    const std::optional<MyTeamUserMemberInfoData>& info() const { return _info; }
    MyTeamMemberChartView view() const;
    int highlighted() const { return _highlighted; }
    void setHighlighted(int index);
    bool loaded() const { return _loaded; }

Q_SIGNALS:
    /// Any of the three: each that moved has told of it first.
    void changed();
    void viewChanged();
    void highlightedChanged();
    void loadedChanged();

private:
    /// Tells of each value that moved, then changed().
    void publish();

    std::optional<MyTeamUserMemberInfoData> _info;
    int _highlighted = -1;
    bool _loaded = false;
    std::optional<MyTeamMemberChartView> _announcedView;
};

#pragma once
// The 30-day yield chart's geometry and texts: the percent range on four equal steps, the five
// labelled levels, the seven date ticks and the touch tooltip. Plain functions, so a table test
// checks them; the QML widget draws what AiYieldChartLayout computes.
#include <QList>
#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace ai_yield {
struct Range
{
    double interval = 0;
    double max = 0;
    double min = 0;
};
/// Four equal steps over every value of the three series, with zero as a level when they straddle it.
Range calcYieldYRange(const QList<double>& a, const QList<double>& b, const QList<double>& c);
/// The five levels min, min + interval, … max.
QList<double> levels(const Range& r);
/// The indexes 0 … last that get a date: at most 7, spread evenly, ascending.
QList<int> bottomTickIndexes(int last);
/// A fraction as a percent with 2 decimals ("-2.00%").
QString percent(double fraction);
/// A day's local date in English, "MMM d".
QString tickDate(qint64 ms);
} // namespace ai_yield

/// What the chart draws for the given days and series (the shortest list decides how many days).
class AiYieldChartLayout : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariantList days READ days WRITE setDays NOTIFY changed)
    Q_PROPERTY(QVariantList series0 READ series0 WRITE setSeries0 NOTIFY changed)
    Q_PROPERTY(QVariantList series1 READ series1 WRITE setSeries1 NOTIFY changed)
    Q_PROPERTY(QVariantList series2 READ series2 WRITE setSeries2 NOTIFY changed)
    Q_PROPERTY(int count READ count NOTIFY changed)
    /// The drawn range, a thousandth of a step wider than the levels on each side.
    Q_PROPERTY(double low READ low NOTIFY changed)
    Q_PROPERTY(double high READ high NOTIFY changed)
    /// [{value, label}] for the five levels, lowest first.
    Q_PROPERTY(QVariantList levels READ levelRows NOTIFY changed)
    /// [{index, label}] for the date ticks.
    Q_PROPERTY(QVariantList ticks READ tickRows NOTIFY changed)

public:
    explicit AiYieldChartLayout(QObject* parent = nullptr) : QObject(parent) {}
    QVariantList days() const { return _days; }
    void setDays(const QVariantList& v);
    QVariantList series0() const { return _s[0]; }
    void setSeries0(const QVariantList& v) { setSeries(0, v); }
    QVariantList series1() const { return _s[1]; }
    void setSeries1(const QVariantList& v) { setSeries(1, v); }
    QVariantList series2() const { return _s[2]; }
    void setSeries2(const QVariantList& v) { setSeries(2, v); }
    int count() const { return _count; }
    double low() const { return _low; }
    double high() const { return _high; }
    QVariantList levelRows() const { return _levels; }
    QVariantList tickRows() const { return _ticks; }
    /// Series i's value at day index, 0 outside.
    Q_INVOKABLE double value(int series, int index) const;
    /// The tooltip's header for a day: its local date "yyyy/MM/dd", empty outside the days.
    Q_INVOKABLE QString tooltipDate(int index) const;
    /// One tooltip line's value: the fraction as a percent with 2 decimals.
    Q_INVOKABLE QString percentText(double fraction) const { return ai_yield::percent(fraction); }

Q_SIGNALS:
    void changed();

private:
    void setSeries(int i, const QVariantList& v);
    void rebuild();

    QVariantList _days;
    QVariantList _s[3];
    int _count = 0;
    double _low = 0, _high = 0;
    QVariantList _levels, _ticks;
};

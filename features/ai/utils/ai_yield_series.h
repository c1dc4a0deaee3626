#pragma once
// The 30-day yield chart's series, shared by the order detail and the subscription page: the
// product's (or order's) daily rates summed day by day, and BTC's and ETH's returns over the same
// days from their daily futures candles.
#include <QJsonValue>
#include <QList>
#include <QPointer>
#include <functional>
#include <qcorotask.h>

namespace ai_figures {

struct DailyYieldSeries
{
    QList<qint64> days;
    QList<double> cumulative;
};
/// A map of day (ms, as text) to daily rate, in day order and summed; empty when it is no map.
DailyYieldSeries dailyYieldSeries(const QJsonValue& rates);

struct BenchmarkYields
{
    QList<double> btc;
    QList<double> eth;
};
/// BTC's and ETH's cumulative return on each day (a day without a candle keeps the previous
/// value); zeros for every day when the candles cannot be loaded.
QCoro::Task<BenchmarkYields> benchmarkYields(QList<qint64> days);

/// The owner of a YieldComparison as a load sees it: alive tells whether the owner is still there
/// after a wait; changed runs after each step while it is.
struct YieldOwner
{
    std::function<bool()> alive;
    std::function<void()> changed;
};
/// An owner that emits its yieldsChanged after each step.
template <class Owner>
YieldOwner yieldOwner(Owner* owner)
{
    const QPointer<Owner> self(owner);
    return {[self] { return !self.isNull(); },
            [self] {
                if (self)
                    Q_EMIT self->yieldsChanged();
            }};
}

/// A series beside BTC's and ETH's over the same days, as the yield chart shows it: the series at
/// once, the benchmarks when they are in; an answer asked for before a newer one is dropped.
class YieldComparison
{
public:
    QList<qint64> days;
    QList<double> own, btc, eth;

    /// Takes the series of the rates, then asks for its benchmarks.
    QCoro::Task<> load(QJsonValue rates, YieldOwner owner);
    QCoro::Task<> fetchBenchmarks(YieldOwner owner);
    int requestSeq() const { return _seq; }

private:
    int _seq = 0;
};

} // namespace ai_figures

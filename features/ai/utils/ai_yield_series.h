#pragma once
// The 30-day yield chart's series, shared by the order detail and the subscription page: the
// product's (or order's) daily rates summed day by day, and BTC's and ETH's returns over the same
// days from their daily futures candles.
#include <QJsonValue>
#include <QList>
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

} // namespace ai_figures

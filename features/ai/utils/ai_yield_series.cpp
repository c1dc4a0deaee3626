/*
 * Turns a map of daily rates into a running series and sets BTC's and ETH's returns beside it,
 * index by index on the same days. A load stores and announces the own series first, then waits
 * for the candles, and announces again when they are in. The comparison's request count decides
 * whether an answer is still wanted after that wait, and the owner's callbacks tell whether the
 * object may still be touched.
 */
#include "features/ai/utils/ai_yield_series.h"

#include "common/utils/common_util.h"
#include "features/ai/utils/ai_figures.h"
#include "features/trade/futures/apis/futures_repository.h"

#include <QDateTime>
#include <QJsonObject>
#include <QTimeZone>
#include <algorithm>

namespace ai_figures {

DailyYieldSeries dailyYieldSeries(const QJsonValue& rates)
{
    DailyYieldSeries out;
    if (!rates.isObject())
        return out;
    QList<QPair<qint64, double>> days;
    const QJsonObject map = rates.toObject();
    for (auto it = map.begin(); it != map.end(); ++it) {
        bool ok = false;
        const qint64 day = it.key().toLongLong(&ok);
        const std::optional<double> value = AiAny(it.value()).real();
        // An entry whose key is no integer or whose value cannot be read is skipped whole, so days
        // and values keep equal lengths.
        if (ok && value)
            days.append({day, *value});
    }
    // The object holds its keys in text order, where "1000" comes before "999", and the running
    // sum needs them in time order.
    std::sort(days.begin(), days.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    QList<double> values;
    for (const auto& [day, value] : days) {
        out.days.append(day);
        values.append(value);
    }
    out.cumulative = cumulativeYields(values);
    return out;
}

QCoro::Task<BenchmarkYields> benchmarkYields(QList<qint64> days)
{
    BenchmarkYields out;
    try {
        FuturesRepository repo(KlineMarketType::uType);
        // QCoro tasks start when they are created, so both requests are under way before the first
        // wait.
        QCoro::Task<std::optional<QList<FuturesKline>>> btcTask =
            repo.kline(QStringLiteral("1d"), QStringLiteral("btc_usdt"), std::nullopt, 30);
        QCoro::Task<std::optional<QList<FuturesKline>>> ethTask =
            repo.kline(QStringLiteral("1d"), QStringLiteral("eth_usdt"), std::nullopt, 30);
        const std::optional<QList<FuturesKline>> btc = co_await std::move(btcTask);
        const std::optional<QList<FuturesKline>> eth = co_await std::move(ethTask);
        const QList<QPair<QString, double>> btcMap = CommonUtil::buildCumulativeYieldMapByClose(btc);
        const QList<QPair<QString, double>> ethMap = CommonUtil::buildCumulativeYieldMapByClose(eth);
        const auto lookup = [](const QList<QPair<QString, double>>& list, const QString& day) -> std::optional<double> {
            for (const auto& [d, v] : list)
                if (d == day)
                    return v;
            return std::nullopt;
        };
        // The last value found is carried along, starting from zero: with 1.5 on the first day, no
        // candle on the second and 2.0 on the third, the list is 1.5, 1.5, 2.0. This needs the
        // days in ascending order.
        double b = 0, e = 0;
        for (qint64 day : std::as_const(days)) {
            // The lookup compares date texts exactly, so the day is written in UTC; a local zone
            // could move it to a neighbouring date.
            const QString key = QDateTime::fromMSecsSinceEpoch(day, QTimeZone::utc()).toString(QStringLiteral("yyyy-MM-dd"));
            b = lookup(btcMap, key).value_or(b);
            e = lookup(ethMap, key).value_or(e);
            out.btc.append(b);
            out.eth.append(e);
        }
    } catch (const std::exception&) {
        // The lists are replaced, not appended to, so they match the days in length whatever had
        // been added before the failure.
        out.btc = QList<double>(days.size(), 0.0);
        out.eth = QList<double>(days.size(), 0.0);
    }
    co_return out;
}

QCoro::Task<> YieldComparison::load(QJsonValue rates, YieldOwner owner)
{
    const DailyYieldSeries series = dailyYieldSeries(rates);
    days = series.days;
    own = series.cumulative;
    // The old benchmarks belong to the old days, so they go before the owner is told of the new
    // ones.
    btc.clear();
    eth.clear();
    owner.changed();
    if (!days.isEmpty())
        co_await fetchBenchmarks(std::move(owner));
}

QCoro::Task<> YieldComparison::fetchBenchmarks(YieldOwner owner)
{
    // The count moves before the check for empty days, so a call without days also makes an answer
    // still on its way outdated.
    const int seq = ++_seq;
    if (days.isEmpty())
        co_return;
    // The days are passed by value: the coroutine works on its own copy while a newer load may
    // replace the member.
    const BenchmarkYields benchmarks = co_await benchmarkYields(days);
    // The owner (and this object with it) may be gone: ask it before touching anything.
    if (!owner.alive() || seq != _seq)
        co_return;
    btc = benchmarks.btc;
    eth = benchmarks.eth;
    owner.changed();
}

} // namespace ai_figures

/*
 * Computes market-wide figures afresh for each request from the server's clock, without storing
 * anything between requests. Rounding the clock to an hour or a day gives the seed, so repeated
 * requests within that span see the same series. The route handlers keep a reference to the server
 * and therefore must not outlive it.
 */
#include "sandbox/src/market_data/sandbox_market_data.h"

#include "sandbox/src/sandbox_server.h"
#include "sandbox/src/sandbox_text.h"

#include <QtGlobal>
#include <cmath>
#include <nlohmann/json.hpp>
#include <random>

namespace {

using ordered_json = nlohmann::ordered_json;

using sandbox_text::fixed;

/// A smooth walk of n values ending at `last`, the same for the same seed.
std::vector<double> walk(double last, double stepShare, int n, quint32 seed)
{
    // The series is filled from the end backwards, so its final value is exactly `last` and the
    // randomness only shapes the past. stepShare is the standard deviation of one step: 0.004
    // means moves of typically 0.4 %. A fresh generator per call keeps one series from disturbing
    // another.
    std::mt19937 rng(seed);
    std::normal_distribution<double> step(0.0, stepShare);
    std::vector<double> out(n);
    double v = last;
    for (int i = n - 1; i >= 0; --i) {
        out[i] = v;
        v = v * (1.0 - step(rng));
    }
    return out;
}

// Change from the first to the last value in percent, so the series must not be empty or start at
// zero. The sign is put in front by hand because the number is formatted from its absolute value;
// a rise carries no plus.
QString ratio(const std::vector<double>& values)
{
    const double r = (values.back() / values.front() - 1.0) * 100.0;
    return (r >= 0 ? QStringLiteral("") : QStringLiteral("-")) + fixed(std::abs(r)) + QStringLiteral("%");
}

ordered_json marketCapVolume(qint64 nowMs)
{
    // Cut to the full hour, so a request at 10:37 ends its series at 10:00 and the seed changes
    // only when the hour does.
    const qint64 lastHour = nowMs - nowMs % kHourMs;
    const auto seed = quint32(lastHour / kHourMs);
    const int n = sandbox_market_data::kHistoryPoints;

    // The differing offsets give each series its own random sequence within the hour; with one
    // shared seed they would all rise and fall together.
    const auto btc = walk(1.912e12, 0.004, n, seed * 3 + 1);
    const auto eth = walk(4.318e11, 0.006, n, seed * 3 + 2);
    const auto others = walk(6.105e11, 0.005, n, seed * 3 + 3);
    // Summed point by point instead of walked on its own, so the total matches its three parts at
    // every hour.
    std::vector<double> total(n);
    for (int i = 0; i < n; ++i)
        total[i] = btc[i] + eth[i] + others[i];
    const auto volume = walk(9.84e10, 0.03, n, seed * 3 + 4);

    const auto history = [&](const std::vector<double>& values, const char* key) {
        ordered_json list = ordered_json::array();
        for (int i = 0; i < n; ++i) {
            // The last index falls on lastHour and index 0 lies n - 1 hours earlier, which is 24
            // hours for 25 points.
            const qint64 t = lastHour - qint64(n - 1 - i) * kHourMs;
            list.push_back({{"timestamp", t}, {key, fixed(values[i]).toStdString()}});
        }
        return list;
    };
    // 1 stands for a rise or no change, 2 for a fall, judged over the whole series like ratio().
    const auto direction = [](const std::vector<double>& v) { return v.back() >= v.front() ? 1 : 2; };

    ordered_json details = ordered_json::array();
    const std::pair<const char*, const std::vector<double>*> coins[] = {{"BTC", &btc}, {"ETH", &eth}, {"Others", &others}};
    for (const auto& [symbol, values] : coins) {
        details.push_back({{"symbol", symbol},
                           {"marketCap", fixed(values->back()).toStdString()},
                           {"marketCapRatio", ratio(*values).toStdString()},
                           {"waveDirection", direction(*values)},
                           {"marketCapDetailList", history(*values, "marketCap")}});
    }
    ordered_json data;
    data["marketCapDetails"] = details;
    data["tradeVolume"] = {{"tradeVolumeLatest", fixed(volume.back()).toStdString()},
                           {"tradeVolumeRatio", ratio(volume).toStdString()},
                           {"waveDirection", direction(volume)},
                           {"periodTradeVolumeList", history(volume, "tradeVolume")}};
    data["totalMarketCap"] = {{"totalMarketCapLatest", fixed(total.back()).toStdString()},
                              {"totalMarketCapRatio", ratio(total).toStdString()},
                              {"waveDirection", direction(total)},
                              {"periodTotalMarketCapList", history(total, "totalMarketCap")}};
    return data;
}

// BTC moves between 56.78 and 57.44 and ETH between 12.13 and 12.41. The rest is taken as the
// remainder, so the shares add up to 100 before rounding: at the base levels it is 30.81.
ordered_json dominance(qint64 nowMs)
{
    const auto seed = quint32(nowMs / kHourMs);
    const double btc = 56.78 + double(seed % 7) * 0.11;
    const double eth = 12.41 - double(seed % 5) * 0.07;
    return ordered_json::array({{{"symbolName", "BTC"}, {"totalMarketCapPercent", fixed(btc).toStdString()}},
                                {{"symbolName", "ETH"}, {"totalMarketCapPercent", fixed(eth).toStdString()}},
                                {{"symbolName", "Others"}, {"totalMarketCapPercent", fixed(100.0 - btc - eth).toStdString()}}});
}

ordered_json fearGreed(qint64 nowMs)
{
    // Around the "Greed" band, moving a little from hour to hour.
    const int value = 58 + int((nowMs / kHourMs) % 9);
    const char* band = value >= 75 ? "Extreme Greed" : value >= 55 ? "Greed" : value > 45 ? "Neutral" : "Fear";
    // This timestamp is in seconds, unlike the millisecond times in the other replies.
    return {{"value", std::to_string(value)}, {"valueClassification", band}, {"timestamp", nowMs / 1000}};
}

// Ranges and counts belong together by position, so they must be edited in pairs. Gainers run from
// the largest move to the smallest and losers the other way round.
ordered_json gainersLosers()
{
    return {{"gainerRange", {">10%", "7-10%", "5-7%", "3-5%", "0-3%"}},
            {"gainerCount", {14, 21, 38, 76, 241}},
            {"equalRange", "0"},
            {"equalCount", 37},
            {"loserRange", {"0-3%", "3-5%", "5-7%", "7-10%", ">10%"}},
            {"loserCount", {196, 58, 24, 11, 6}}};
}

ordered_json etfFlow(const QString& type, qint64 nowMs)
{
    const qint64 day = 24 * kHourMs;
    const qint64 today = nowMs - nowMs % day;
    // Seeded by the day number, so the flows stay the same until midnight UTC.
    std::mt19937 rng(quint32(today / day));
    std::normal_distribution<double> flow(40.0, 180.0);
    ordered_json details = ordered_json::array();
    double in = 0, out = 0;
    for (int i = 29; i >= 0; --i) {
        // Both flows are drawn whichever type is asked for. This keeps the generator in step, so
        // the daily details are identical for BTC and ETH and only the totals differ.
        const double btc = flow(rng) * 1e6, eth = flow(rng) * 2.5e5;
        const double mine = type == QLatin1String("ETH") ? eth : btc;
        (mine >= 0 ? in : out) += std::abs(mine);
        details.push_back({{"timestamp", today - qint64(i) * day}, {"btcFlow", fixed(btc).toStdString()},
                           {"ethFlow", fixed(eth).toStdString()}});
    }
    // The totals cover all 30 days of the chosen coin. Outflow is a positive amount, which is why
    // the net figure subtracts it.
    return {{"type", type.toStdString()},
            {"netFlow", fixed(in - out).toStdString()},
            {"inflow", fixed(in).toStdString()},
            {"outflow", fixed(out).toStdString()},
            {"flowDataDetails", details}};
}

/// The flash sale: a session starting at the next full hour, and the one running now.
ordered_json seckillGuide(qint64 nowMs)
{
    // Strictly after now, even on the full hour: at exactly 10:00 the next session is 11:00 and
    // the running one 10:00.
    const qint64 nextHour = nowMs - nowMs % kHourMs + kHourMs;
    const qint64 thisHour = nextHour - kHourMs;
    const auto session = [&](const char* activityId, const char* name, qint64 start, int status) {
        // The id is the count of hours since the epoch, so it is unique per start time. The
        // session number is the UTC hour plus one: a 10:00 start is session 11.
        return ordered_json{{"sessionId", QString::number(start / kHourMs).toStdString()},
                            {"activityId", activityId},
                            {"activityName", name},
                            {"sessionNo", int((start / kHourMs) % 24) + 1},
                            {"sessionDate", start - start % (24 * kHourMs)},
                            {"status", status},
                            {"startTime", start},
                            {"nextStartTime", start + kHourMs},
                            {"lastSession", 0},
                            {"nowTime", nowMs}};
    };
    return ordered_json::array({session("8001", "VeVoz Quant Flash Sale", nextHour, 0),
                                session("8002", "VeVoz Grid Bot Flash Sale", thisHour, 1)});
}

} // namespace

void registerSandboxMarketData(SandboxServer& server)
{
    const QString base = QStringLiteral("/v1/spot/market/public/market/");
    server.addRoute("GET", base + QStringLiteral("btc-dominance"),
                    [&server](const SandboxRequest&) { return SandboxReply::okJson(dominance(server.nowMs())); });
    server.addRoute("GET", base + QStringLiteral("fear-greed-index"),
                    [&server](const SandboxRequest&) { return SandboxReply::okJson(fearGreed(server.nowMs())); });
    server.addRoute("GET", base + QStringLiteral("gainers-losers-range"),
                    [](const SandboxRequest&) { return SandboxReply::okJson(gainersLosers()); });
    server.addRoute("GET", base + QStringLiteral("market-cap-volume"),
                    [&server](const SandboxRequest&) { return SandboxReply::okJson(marketCapVolume(server.nowMs())); });
    server.addRoute("GET", base + QStringLiteral("etf-flow"), [&server](const SandboxRequest& request) {
        QString type = request.query.queryItemValue(QStringLiteral("type"));
        // A missing or unknown type is treated as BTC, and the reply's "type" field shows the one
        // actually used.
        if (type != QLatin1String("ETH"))
            type = QStringLiteral("BTC");
        return SandboxReply::okJson(etfFlow(type, server.nowMs()));
    });
    server.addRoute("GET", QStringLiteral("/v1/seckill/public/activity/guide"),
                    [&server](const SandboxRequest&) { return SandboxReply::okJson(seckillGuide(server.nowMs())); });
}

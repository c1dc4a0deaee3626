/*
 * Draws a candle series newest first, each candle's open serving as the close of the one before
 * it, and returns it oldest first with rounded decimal texts.
 */
#include "sandbox/src/kline/kline_routes.h"

#include "sandbox/src/sandbox_server.h"

#include <cmath>
#include <random>

nlohmann::ordered_json sandboxCandles(const QString& symbol, qint64 intervalMs, int limit, qint64 endMs,
                                      double lastPrice, int priceScale)
{
    limit = std::clamp(limit, 1, 1500);
    // Rounds down to an interval boundary, so intervalMs must not be 0: endMs 150000 with 60000
    // gives 120000.
    const qint64 lastOpen = endMs - (endMs % intervalMs);
    // Walk backwards from the last close with a generator seeded by symbol and open time, so a page of
    // older candles joins the newer one.
    std::vector<nlohmann::ordered_json> out;
    out.resize(size_t(limit));
    double close = lastPrice;
    const double unit = std::pow(10.0, priceScale);
    auto fmt = [&](double v) { return QString::number(std::round(v * unit) / unit, 'f', priceScale).toStdString(); };
    for (int i = limit - 1; i >= 0; --i) {
        const qint64 t = lastOpen - qint64(limit - 1 - i) * intervalMs;
        // A fresh generator per candle keeps its draws independent of limit. The order of the
        // draws counts too: swapping two changes the series.
        std::mt19937_64 rng(quint64(qHash(symbol)) ^ quint64(t));
        std::uniform_real_distribution<double> u(0, 1);
        const double move = (u(rng) - 0.5) * 0.012;
        const double open = close / (1 + move);
        const double high = std::max(open, close) * (1 + u(rng) * 0.004);
        const double low = std::min(open, close) * (1 - u(rng) * 0.004);
        const double qty = 5 + u(rng) * 95;
        nlohmann::ordered_json c;
        c["t"] = t;
        c["o"] = fmt(open);
        c["c"] = fmt(close);
        c["h"] = fmt(high);
        c["l"] = fmt(low);
        c["q"] = QString::number(qty, 'f', 4).toStdString();
        c["v"] = QString::number(qty * close, 'f', 2).toStdString();
        out[size_t(i)] = std::move(c);
        // Carries the unrounded open on; only the texts are rounded, so rounding errors do not add
        // up.
        close = open;
    }
    return nlohmann::ordered_json(out);
}

/*
 * Builds candles from plain values and writes them out as JSON or readable text. Both outputs
 * carry prices, volume, time, amount, ratio and change, but no indicator values, and show absent
 * optionals as null.
 */
#include "candle_engine/entity/k_line_entity.h"

#include <QStringList>

namespace {

QString num(double v)
{
    // 17 significant digits let any finite double be read back exactly, at the cost of texts like
    // 0.10000000000000001 for 0.1.
    return QString::number(v, 'g', 17);
}
template <class T>
QString opt(const std::optional<T>& v)
{
    if (!v)
        return QStringLiteral("null");
    // Chosen at compile time: time is an integer and must not pass through double formatting.
    if constexpr (std::is_floating_point_v<T>)
        return num(*v);
    else
        return QString::number(*v);
}
template <class T>
nlohmann::ordered_json js(const std::optional<T>& v)
{
    return v ? nlohmann::ordered_json(*v) : nlohmann::ordered_json(nullptr);
}

} // namespace

KLineEntity KLineEntity::fromCustom(double open, double high, double low, double close, double vol,
                                    std::optional<double> amount, std::optional<qint64> time)
{
    // Ratio, change and the optional indicator values start out empty.
    KLineEntity k;
    k.open = open;
    k.high = high;
    k.low = low;
    k.close = close;
    k.vol = vol;
    k.amount = amount;
    k.time = time;
    return k;
}

nlohmann::ordered_json KLineEntity::toJson() const
{
    // ordered_json keeps insertion order, so the assignments below fix the order of the keys.
    nlohmann::ordered_json j = nlohmann::ordered_json::object();
    j["time"] = js(time);
    j["open"] = open;
    j["close"] = close;
    j["high"] = high;
    j["low"] = low;
    j["vol"] = vol;
    j["amount"] = js(amount);
    j["ratio"] = js(ratio);
    j["change"] = js(change);
    return j;
}

QString KLineEntity::toString() const
{
    return QStringLiteral("K{open: %1, high: %2, low: %3, close: %4, vol: %5, time: %6, amount: %7, ratio: %8, change: %9}")
        .arg(num(open), num(high), num(low), num(close), num(vol), opt(time), opt(amount), opt(ratio), opt(change));
}

QString klineListToString(const KLineList& list)
{
    QStringList parts;
    parts.reserve(qsizetype(list.size()));
    for (const KLineEntity& k : list)
        parts << k.toString();
    return QLatin1Char('[') + parts.join(QStringLiteral(", ")) + QLatin1Char(']');
}

/*
 * Builds order-book and candle records from JSON. Each depth factory reads its ids and time, then
 * hands both sides to readDepthSides, which settles whether a missing side is an error and lets
 * parseDepthSide read the entries. Entries of an unexpected shape are skipped, while bad content
 * throws RecordParseError, so a caller gets no half-filled record. Candles keep their texts until
 * toKLineEntity turns them into doubles.
 */
#include "common/market/depth_models.h"

#include "common/utils/safe_convert.h"

#include <cmath>

namespace record {

KLineEntityData toCandle(std::optional<qint64> t, const std::optional<QString>& o, const std::optional<QString>& c,
                         const std::optional<QString>& h, const std::optional<QString>& l,
                         const std::optional<QString>& sixth)
{
    // Never throws, unlike the depth parsing: a missing text and an unparsable one such as "abc"
    // both give 0.0.
    auto num = [](const std::optional<QString>& s) {
        const auto d = Decimal::parse(s.value_or(QStringLiteral("0")));
        return d ? d->toDouble() : 0.0;
    };
    KLineEntityData k;
    k.open = num(o);
    k.close = num(c);
    k.high = num(h);
    k.low = num(l);
    k.vol = num(sixth);
    // A missing text counts as "0" and sets amount to 0, but an unparsable one leaves amount empty
    // while vol is 0.
    if (const auto d = Decimal::parse(sixth.value_or(QStringLiteral("0"))))
        k.amount = d->toDouble();
    k.time = t.value_or(0);
    return k;
}

} // namespace record

namespace {

/// The bid and ask sides under their keys, bids first. With missingError both must be lists;
/// without it a side that is not one stays empty.
void readDepthSides(const QJsonObject& json, const char* bidKey, const char* askKey, DepthSide& bids, DepthSide& asks,
                    const char* missingError = nullptr, bool pairsOnly = false)
{
    const QJsonValue b = json.value(QLatin1String(bidKey));
    const QJsonValue a = json.value(QLatin1String(askKey));
    // Both sides are checked before either is parsed, so a throw here leaves bids and asks
    // untouched.
    if (missingError && (!b.isArray() || !a.isArray()))
        throw RecordParseError(missingError);
    if (b.isArray())
        bids = parseDepthSide(b.toArray(), pairsOnly);
    if (a.isArray())
        asks = parseDepthSide(a.toArray(), pairsOnly);
}

} // namespace

DepthSide parseDepthSide(const QJsonArray& entries, bool pairsOnly)
{
    DepthSide side;
    side.levels.reserve(size_t(entries.size()));
    for (const QJsonValue& entry : entries) {
        if (!entry.isArray())
            continue;
        const QJsonArray parts = entry.toArray();
        // The text check belongs to the shape test here, so [1, "2"] is skipped with pairsOnly but
        // reaches the throw below without it.
        if (pairsOnly) {
            if (parts.size() != 2 || !parts.at(0).isString() || !parts.at(1).isString())
                continue;
        } else if (parts.size() != 2 && parts.size() != 3) {
            continue;
        }
        for (const QJsonValue& p : parts) {
            if (!p.isString())
                throw RecordParseError("depth entry element is not a text");
        }
        // The wire order is price, quantity, id, while the struct starts with the id: ["10", "2",
        // "77"] becomes {"77", "10", "2"}. These texts are stored unparsed and stay out of levels.
        if (parts.size() == 3) {
            side.nfts.push_back(
                SpotNftDepth{parts.at(2).toString(), parts.at(0).toString(), parts.at(1).toString()});
            side.hasThreePart = true;
            continue;
        }
        // Applies in both modes: one pair such as ["x", "1"] fails the whole side instead of being
        // dropped.
        const auto price = Decimal::parse(QStringView(parts.at(0).toString()));
        const auto qty = Decimal::parse(QStringView(parts.at(1).toString()));
        if (!price || !qty)
            throw RecordParseError("depth entry is not a number");
        side.levels.push_back(DepthLevel{*price, *qty});
    }
    return side;
}

SpotDepth SpotDepth::fromJson(const QJsonObject& json, const QString& symbol)
{
    SpotDepth d;
    d.time = record::integer(json, "timestamp");
    d.lastUpdateId = record::integer(json, "lastUpdateId");
    d.symbol = symbol;
    readDepthSides(json, "bids", "asks", d.bids, d.asks, "depth without bids or asks");
    d.hasNftLevels = d.bids.hasThreePart;
    return d;
}

SpotDepth SpotDepth::fromWsJson(const QJsonObject& json)
{
    SpotDepth d;
    d.time = record::integer(json, "t");
    d.lastUpdateId = record::integer(json, "i");
    d.firstUpdateId = record::integer(json, "fi");
    d.symbol = record::text(json, "s").value_or(QString());
    // No error text is passed, so a message carrying one side is accepted and the other stays
    // empty.
    readDepthSides(json, "b", "a", d.bids, d.asks);
    d.hasNftLevels = d.asks.hasThreePart;
    return d;
}

FuturesDepth FuturesDepth::fromJson(const QJsonObject& json)
{
    FuturesDepth d;
    d.u = record::integerIf(json, "u");
    d.s = record::textIf(json, "s");
    readDepthSides(json, "b", "a", d.b, d.a, nullptr, true);
    return d;
}

FuturesDepthUpdate FuturesDepthUpdate::fromWsJson(const QJsonObject& json)
{
    FuturesDepthUpdate d;
    d.t = record::integer(json, "t");
    // No text gives 0, which callers can't tell from a sent "0"; a text such as "12a" throws and
    // names the key.
    auto idText = [&](const char* key) -> qint64 {
        const auto t = record::text(json, key);
        if (!t)
            return 0;
        bool ok = false;
        const qint64 v = t->toLongLong(&ok);
        if (!ok)
            throw RecordParseError(std::string("update id is not an integer text: ") + key);
        return v;
    };
    d.u = idText("u");
    d.fu = idText("fu");
    d.s = record::text(json, "s");
    readDepthSides(json, "b", "a", d.b, d.a, "depth update without sides");
    return d;
}

SpotKline SpotKline::fromJson(const QJsonObject& json)
{
    SpotKline k;
    k.t = record::integer(json, "t");
    k.o = record::text(json, "o");
    k.c = record::text(json, "c");
    k.h = record::text(json, "h");
    k.l = record::text(json, "l");
    k.q = record::text(json, "q");
    record::text(json, "v");
    return k;
}

SpotKline SpotKline::fromWsJson(const QJsonObject& json)
{
    SpotKline k = fromJson(json);
    record::text(json, "s");
    record::text(json, "i");
    return k;
}

KLineEntityData SpotKline::toKLineEntity() const
{
    // q is passed as the sixth value, so it fills both vol and amount.
    return record::toCandle(t, o, c, h, l, q);
}

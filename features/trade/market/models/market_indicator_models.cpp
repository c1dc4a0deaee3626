/*
 * Converts the market indicator records between JSON and typed optionals, and turns their
 * histories into chart points. The fromJson methods leave a field empty when its value is absent,
 * and the toJson methods write that emptiness as null, so a record keeps its full set of keys. The
 * small helpers at the top carry these rules for all records. Two chart paths differ on incomplete
 * entries: the total cap and trade volume series count a missing part as 0, while the per-coin
 * series leaves the entry out. Figures stay texts in the records and become doubles only for the
 * charts.
 */
#include "features/trade/market/models/market_indicator_models.h"

#include "common/utils/json_record.h"
#include "common/log/logger.h"
#include "common/market/record_readers.h"
#include "common/utils/safe_convert.h"

#include <cmath>

namespace {

// An empty array is still a list and stays present; only a missing key or another kind of value
// gives nullopt.
std::optional<QJsonArray> listOf(const QJsonObject& json, QLatin1String key)
{
    const QJsonValue v = json.value(key);
    if (v.isArray())
        return v.toArray();
    return std::nullopt;
}

/// A list of records, each written by its own writer; null when absent.
template<class Entry>
OrderedJson historyJson(const std::optional<QList<Entry>>& list)
{
    // Absent and empty stay distinct in the output: null for the first, [] for the second.
    if (!list)
        return OrderedJson(nullptr);
    OrderedJson out = OrderedJson::array();
    for (const Entry& e : *list)
        out.push_back(e.toJson());
    return out;
}

OrderedJson textOrNull(const std::optional<QString>& v)
{
    return v ? OrderedJson(v->toStdString()) : OrderedJson(nullptr);
}

// Serves both the int directions and the qint64 times; widening to qint64 gives them one JSON
// integer type.
template<class Int>
OrderedJson integerOrNull(const std::optional<Int>& v)
{
    return v ? OrderedJson(qint64(*v)) : OrderedJson(nullptr);
}

double doubleOrZero(const std::optional<QString>& text)
{
    if (!text)
        return 0;
    bool ok = false;
    const double d = text->trimmed().toDouble(&ok);
    return ok && std::isfinite(d) ? d : 0;
}

/// One point per history entry: x the time in milliseconds as sent, y the figure; absent counts as 0.
template<class Entry, class Figure>
QList<MarketChartPoint> historyPoints(const std::optional<QList<Entry>>& list, Figure figure)
{
    // No entry is skipped, so point i belongs to entry i. An entry with neither time nor figure
    // becomes (0, 0); an absent list gives no points.
    QList<MarketChartPoint> out;
    if (!list)
        return out;
    // A double holds whole numbers exactly up to 2^53, about 9.0e15, so present-day millisecond
    // times near 1.7e12 lose nothing.
    for (const Entry& p : *list)
        out.append(QPointF(double(p.timestamp.value_or(0)), doubleOrZero(figure(p))));
    return out;
}

std::optional<int> directionOf(const QJsonObject& json)
{
    if (const auto d = json_record::integerValue(json.value(QLatin1String("waveDirection"))))
        return int(*d);
    return std::nullopt;
}

/// BTC and ETH keep their brand colours in every chart; the rest share the chart's own.
QColor symbolColor(const std::optional<QString>& symbol, QColor other)
{
    // An empty optional equals no text, so a record without a symbol falls through to the chart's
    // own colour. The match is exact: "btc" is not "BTC".
    if (symbol == QLatin1String("BTC"))
        return QColor(0xFE, 0xCA, 0x39);
    if (symbol == QLatin1String("ETH"))
        return QColor(0x11, 0x41, 0xFF);
    return other;
}

} // namespace

QColor MarketBtcDominanceItem::getColor() const
{
    return symbolColor(symbolName, QColor(0xEA, 0xEB, 0xEC));
}

MarketBtcDominanceItem MarketBtcDominanceItem::fromJson(const QJsonObject& json)
{
    // Filled by position, so this order must follow the field order in the struct; both are texts,
    // and a swap would still compile.
    return {record::textIf(json, "symbolName"), record::textIf(json, "totalMarketCapPercent")};
}

OrderedJson MarketBtcDominanceItem::toJson() const
{
    // The keys come out in the order they are assigned here, so moving a line changes the written
    // JSON.
    OrderedJson o = OrderedJson::object();
    o["symbolName"] = textOrNull(symbolName);
    o["totalMarketCapPercent"] = textOrNull(totalMarketCapPercent);
    return o;
}

MarketFearGreedIndex MarketFearGreedIndex::fromJson(const QJsonObject& json)
{
    return {record::textIf(json, "value"), record::textIf(json, "valueClassification")};
}

OrderedJson MarketFearGreedIndex::toJson() const
{
    OrderedJson o = OrderedJson::object();
    o["value"] = textOrNull(value);
    o["valueClassification"] = textOrNull(valueClassification);
    return o;
}

MarketGainersLosersRange MarketGainersLosersRange::fromJson(const QJsonObject& json)
{
    MarketGainersLosersRange r;
    // The four lists are read independently. Nothing checks that a range list and its count list
    // have the same length, so code pairing them by index must compare sizes first.
    r.gainerRange = listOf(json, QLatin1String("gainerRange"));
    r.loserRange = listOf(json, QLatin1String("loserRange"));
    r.gainerCount = listOf(json, QLatin1String("gainerCount"));
    r.loserCount = listOf(json, QLatin1String("loserCount"));
    r.equalRange = record::textIf(json, "equalRange");
    // Takes whole numbers only: 2.5 leaves the count empty instead of being cut to 2.
    r.equalCount = json_record::integerValue(json.value(QLatin1String("equalCount")));
    return r;
}

OrderedJson MarketGainersLosersRange::toJson() const
{
    const auto listOrNull = [](const std::optional<QJsonArray>& l) { return l ? toOrderedJson(*l) : OrderedJson(nullptr); };
    OrderedJson o = OrderedJson::object();
    o["gainerRange"] = listOrNull(gainerRange);
    o["loserRange"] = listOrNull(loserRange);
    o["equalRange"] = equalRange ? OrderedJson(equalRange->toStdString()) : OrderedJson(nullptr);
    o["gainerCount"] = listOrNull(gainerCount);
    o["loserCount"] = listOrNull(loserCount);
    o["equalCount"] = equalCount ? OrderedJson(*equalCount) : OrderedJson(nullptr);
    return o;
}

// The member name is also the JSON key: #figure turns totalMarketCap into "totalMarketCap" for
// both reading and writing. Renaming the member therefore changes the key on both sides. The
// braces fill by position, so the time must stay the first field of each entry struct.
#define HISTORY_ENTRY(Type, figure)                                                                               \
    Type Type::fromJson(const QJsonObject& json)                                                                  \
    {                                                                                                              \
        return {json_record::integerValue(json.value(QLatin1String("timestamp"))), record::textIf(json, #figure)};     \
    }                                                                                                              \
    OrderedJson Type::toJson() const                                                                               \
    {                                                                                                              \
        OrderedJson o = OrderedJson::object();                                                                     \
        o["timestamp"] = integerOrNull(timestamp);                                                                 \
        o[#figure] = textOrNull(figure);                                                                           \
        return o;                                                                                                  \
    }
HISTORY_ENTRY(MarketCapVolumeTotalMarketCapPeriodTotalMarketCapList, totalMarketCap)
HISTORY_ENTRY(MarketCapVolumeTradeVolumePeriodTradeVolumeList, tradeVolume)
HISTORY_ENTRY(MarketCapVolumeMarketCapDetailsMarketCapDetailList, marketCap)
#undef HISTORY_ENTRY

QList<MarketChartPoint> MarketCapVolumeTotalMarketCap::getFlSpotList() const
{
    // The lambda picks the figure, as each entry type names its own differently; time and zero
    // handling stay in historyPoints.
    return historyPoints(periodTotalMarketCapList, [](const auto& p) { return p.totalMarketCap; });
}

OrderedJson MarketCapVolumeTotalMarketCap::toJson() const
{
    OrderedJson o = OrderedJson::object();
    o["totalMarketCapLatest"] = textOrNull(totalMarketCapLatest);
    o["totalMarketCapRatio"] = textOrNull(totalMarketCapRatio);
    o["waveDirection"] = integerOrNull(waveDirection);
    o["periodTotalMarketCapList"] = historyJson(periodTotalMarketCapList);
    return o;
}

MarketCapVolumeTotalMarketCap MarketCapVolumeTotalMarketCap::fromJson(const QJsonObject& json)
{
    MarketCapVolumeTotalMarketCap r;
    r.totalMarketCapLatest = record::textIf(json, "totalMarketCapLatest");
    r.totalMarketCapRatio = record::textIf(json, "totalMarketCapRatio");
    // Read through the shared helper so the three series treat the direction alike; one that is
    // not an integer stays empty.
    r.waveDirection = directionOf(json);
    r.periodTotalMarketCapList =
        json_record::records<MarketCapVolumeTotalMarketCapPeriodTotalMarketCapList>(json, "periodTotalMarketCapList");
    return r;
}

QList<MarketChartPoint> MarketCapVolumeTradeVolume::getFlSpotList() const
{
    // An entry {"timestamp":2,"tradeVolume":"3"} gives the point (2, 3).
    return historyPoints(periodTradeVolumeList, [](const auto& p) { return p.tradeVolume; });
}

OrderedJson MarketCapVolumeTradeVolume::toJson() const
{
    OrderedJson o = OrderedJson::object();
    o["tradeVolumeLatest"] = textOrNull(tradeVolumeLatest);
    o["tradeVolumeRatio"] = textOrNull(tradeVolumeRatio);
    o["waveDirection"] = integerOrNull(waveDirection);
    o["periodTradeVolumeList"] = historyJson(periodTradeVolumeList);
    return o;
}

MarketCapVolumeTradeVolume MarketCapVolumeTradeVolume::fromJson(const QJsonObject& json)
{
    MarketCapVolumeTradeVolume r;
    r.tradeVolumeLatest = record::textIf(json, "tradeVolumeLatest");
    r.tradeVolumeRatio = record::textIf(json, "tradeVolumeRatio");
    r.waveDirection = directionOf(json);
    r.periodTradeVolumeList =
        json_record::records<MarketCapVolumeTradeVolumePeriodTradeVolumeList>(json, "periodTradeVolumeList");
    return r;
}

QList<SeriesData> MarketCapVolumeMarketCapDetails::getFlSpotList() const
{
    QList<SeriesData> out;
    if (!marketCapDetailList)
        return out;
    for (const auto& p : *marketCapDetailList) {
        // Dropped, not counted as 0: a missing time would otherwise put a point at 1970 and
        // stretch the axis.
        if (!p.timestamp || !p.marketCap)
            continue;
        bool ok = false;
        // Parsed here and not with doubleOrZero, whose 0 for unreadable text could not be told
        // from a real 0. With the ok flag, "0" makes an entry and "n/a" does not.
        const double y = p.marketCap->trimmed().toDouble(&ok);
        // Only the date and the first amount come from the entry; the other three are the same
        // constants for every one. fromMSecsSinceEpoch gives a local date, but the instant is
        // unchanged.
        if (ok && std::isfinite(y))
            out.append(SeriesData(QDateTime::fromMSecsSinceEpoch(*p.timestamp), y, 1.23, 1.3, 1.3));
    }
    return out;
}

QList<MarketChartPoint> MarketCapVolumeMarketCapDetails::getChartPoints() const
{
    QList<MarketChartPoint> out;
    // Built from the series so both share one filter and have equal length. The date converts back
    // to the same milliseconds whatever the time zone: 1700000000000 goes in and comes out.
    for (const SeriesData& d : getFlSpotList())
        out.append(QPointF(double(d.date.toMSecsSinceEpoch()), d.amount1));
    return out;
}

OrderedJson MarketCapVolumeMarketCapDetails::toJson() const
{
    OrderedJson o = OrderedJson::object();
    o["symbol"] = textOrNull(symbol);
    o["marketCap"] = textOrNull(marketCap);
    o["marketCapRatio"] = textOrNull(marketCapRatio);
    o["waveDirection"] = integerOrNull(waveDirection);
    o["marketCapDetailList"] = historyJson(marketCapDetailList);
    return o;
}

QColor MarketCapVolumeMarketCapDetails::getColor() const
{
    return symbolColor(symbol, QColor(0xA0, 0xA3, 0xA7));
}

MarketCapVolumeMarketCapDetails MarketCapVolumeMarketCapDetails::fromJson(const QJsonObject& json)
{
    MarketCapVolumeMarketCapDetails r;
    r.symbol = record::textIf(json, "symbol");
    r.marketCap = record::textIf(json, "marketCap");
    r.marketCapRatio = record::textIf(json, "marketCapRatio");
    r.waveDirection = directionOf(json);
    r.marketCapDetailList =
        json_record::records<MarketCapVolumeMarketCapDetailsMarketCapDetailList>(json, "marketCapDetailList");
    return r;
}

MarketCapVolumeEntity MarketCapVolumeEntity::fromJson(const QJsonObject& json)
{
    MarketCapVolumeEntity r;
    // Elements that are not objects are skipped one by one. An array holding nothing usable, such
    // as [1, 2], still gives a present, empty list and is written back as [], not null.
    if (const QJsonValue v = json.value(QLatin1String("marketCapDetails")); v.isArray()) {
        QList<MarketCapVolumeMarketCapDetails> list;
        for (const QJsonValue& e : v.toArray())
            if (e.isObject())
                list.append(MarketCapVolumeMarketCapDetails::fromJson(e.toObject()));
        r.marketCapDetails = list;
    }
    // A part that is not an object stays empty, so callers must test the optional before using it.
    if (const QJsonValue v = json.value(QLatin1String("tradeVolume")); v.isObject())
        r.tradeVolume = MarketCapVolumeTradeVolume::fromJson(v.toObject());
    if (const QJsonValue v = json.value(QLatin1String("totalMarketCap")); v.isObject())
        r.totalMarketCap = MarketCapVolumeTotalMarketCap::fromJson(v.toObject());
    return r;
}

OrderedJson MarketCapVolumeEntity::toJson() const
{
    OrderedJson o = OrderedJson::object();
    // Despite its name, historyJson fits here too: it needs only an element type with a toJson.
    o["marketCapDetails"] = historyJson(marketCapDetails);
    o["tradeVolume"] = tradeVolume ? tradeVolume->toJson() : OrderedJson(nullptr);
    o["totalMarketCap"] = totalMarketCap ? totalMarketCap->toJson() : OrderedJson(nullptr);
    return o;
}

MarketEthFlowModel MarketEthFlowModel::fromJson(const QJsonObject& json)
{
    MarketEthFlowModel r;
    // Unlike textIf, this also takes numbers and booleans and keeps them as text: -12.5 becomes
    // "-12.5" and true becomes "true".
    r.type = json_record::scalarTextValue(json.value(QLatin1String("type")));
    r.netFlow = json_record::scalarTextValue(json.value(QLatin1String("netFlow")));
    r.inflow = json_record::scalarTextValue(json.value(QLatin1String("inflow")));
    r.outflow = json_record::scalarTextValue(json.value(QLatin1String("outflow")));
    const QJsonValue details = json.value(QLatin1String("flowDataDetails"));
    // Three outcomes: an array gives its usable entries, a missing or null value leaves the field
    // empty, and any other kind is logged and gives a present, empty list. The last two differ
    // when written: null against [].
    if (details.isArray()) {
        QList<MarketEthFlowDetailItem> list;
        for (const QJsonValue& e : details.toArray()) {
            if (!e.isObject())
                continue;
            const QJsonObject o = e.toObject();
            // Fractional times are cut towards zero, 17.9 to 17 and -2.5 to -2. Both flows are
            // texts filled by position, so swapping them would compile and exchange the two series
            // unnoticed.
            list.append({json_record::truncatedIntegerValue(o.value(QLatin1String("timestamp"))),
                         json_record::scalarTextValue(o.value(QLatin1String("btcFlow"))),
                         json_record::scalarTextValue(o.value(QLatin1String("ethFlow")))});
        }
        r.flowDataDetails = list;
    } else if (!details.isUndefined() && !details.isNull()) {
        logger.d(QStringLiteral("Error parsing flowDataDetails: not a list"));
        r.flowDataDetails = QList<MarketEthFlowDetailItem>();
    }
    return r;
}

OrderedJson MarketEthFlowDetailItem::toJson() const
{
    OrderedJson o = OrderedJson::object();
    o["timestamp"] = integerOrNull(timestamp);
    o["btcFlow"] = textOrNull(btcFlow);
    o["ethFlow"] = textOrNull(ethFlow);
    return o;
}

OrderedJson MarketEthFlowModel::toJson() const
{
    // Written in a fixed order of its own, whatever order the keys arrived in.
    OrderedJson o = OrderedJson::object();
    o["type"] = textOrNull(type);
    o["netFlow"] = textOrNull(netFlow);
    o["inflow"] = textOrNull(inflow);
    o["outflow"] = textOrNull(outflow);
    o["flowDataDetails"] = historyJson(flowDataDetails);
    return o;
}

/*
 * Converts account balances, futures and spot assets, the pledge overview and trade history
 * between JSON and records, and answers a few questions about them. Small records are parsed by
 * hand with the helpers at the top, while the wide ones are driven by field tables that serve both
 * reading and writing. Most writers build OrderedJson, and orderedOf lets list writing accept
 * records that still return a QJsonObject. Absence is written in two ways: an absent text becomes
 * null, whereas an absent nested record or list usually loses its key.
 */
#include "features/asset/models/account_balance_models.h"
#include "common/extensions/date_time_ext.h"

#include <QDateTime>

#include "common/extensions/number_format_extension.h"
#include "common/market/record_readers.h"
#include "common/utils/json_record.h"
#include "common/utils/safe_convert.h"
#include "features/asset/utils/amount_value.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QLocale>

namespace {

// Missing, null and non-object values all give an empty result, so T::fromJson is only ever handed
// a real object.
template<class T>
std::optional<T> recordOf(const QJsonObject& j, const char* key)
{
    const QJsonValue v = j.value(QLatin1String(key));
    return v.isObject() ? std::optional<T>(T::fromJson(v.toObject())) : std::nullopt;
}

/// The text form of any JSON value; "0" for missing or null.
QString anyText(const QJsonObject& j, const char* key)
{
    const QJsonValue v = j.value(QLatin1String(key));
    if (v.isUndefined() || v.isNull())
        return QStringLiteral("0");
    if (v.isString())
        return v.toString();
    if (v.isDouble()) {
        const double d = v.toDouble();
        // Below 1e15 a whole double converts to qint64 exactly, so 5.0 becomes "5". Larger or
        // fractional values take the path below.
        if (d == std::trunc(d) && std::abs(d) < 1e15)
            return QString::number(static_cast<qint64>(d));
        // The shortest digits that read back as the same number, written out without an exponent:
        // a tiny rate stays itself (1e-9 is not 0.00000000) and no digit is invented or lost.
        return QString::number(d, 'f', QLocale::FloatingPointShortest);
    }
    if (v.isBool())
        return v.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    // Missing, null, text, number and boolean have been dealt with above, so only an array or an
    // object gets here; it is kept as compact JSON text.
    return QString::fromUtf8(QJsonDocument(v.isArray() ? QJsonDocument(v.toArray()) : QJsonDocument(v.toObject()))
                                 .toJson(QJsonDocument::Compact));
}

OrderedJson textOrNull(const std::optional<QString>& t)
{
    return t ? OrderedJson(t->toStdString()) : OrderedJson(nullptr);
}

template<class T>
OrderedJson orderedOf(const T& record)
{
    // The test must be if constexpr: the two kinds of toJson() return different types, and the
    // branch not taken would otherwise have to compile as well. TradeHistory, which returns a
    // QJsonObject, takes the second branch.
    if constexpr (std::is_same_v<decltype(record.toJson()), OrderedJson>)
        return record.toJson();
    else
        return toOrderedJson(record.toJson());
}

/// A list of records as their writers give them; the key is left out when the list is absent.
template<class T>
void putOrderedRecords(OrderedJson& json, const char* key, const std::optional<QList<T>>& items)
{
    // An absent list and an empty one stay distinct: the first writes no key, the second writes an
    // empty array.
    if (!items)
        return;
    OrderedJson list = OrderedJson::array();
    for (const T& t : *items)
        list.push_back(orderedOf(t));
    json[key] = std::move(list);
}

bool positive(const std::optional<QString>& t)
{
    return amountOrZero(t) > Decimal();
}

// Not the opposite of positive(): a negative amount satisfies neither.
bool isZeroText(const std::optional<QString>& t)
{
    return amountOrZero(t) == Decimal();
}

} // namespace

AccountAssetBalance AccountAssetBalance::fromJson(const QJsonObject& j)
{
    // The values are placed by position, so they must follow the member order of the struct.
    return {record::textIf(j, "totalUsdtAmount"), record::textIf(j, "totalBtcAmount"), record::textIf(j, "netBtcAmount")};
}

OrderedJson AccountAssetBalance::toJson() const
{
    OrderedJson o = OrderedJson::object();
    o["totalUsdtAmount"] = textOrNull(totalUsdtAmount);
    o["totalBtcAmount"] = textOrNull(totalBtcAmount);
    o["netBtcAmount"] = textOrNull(netBtcAmount);
    return o;
}

// Uses the same case-sensitive keys as the JSON. An unknown key and an account that was not sent
// both give an empty result, so a caller cannot tell them apart.
std::optional<AccountAssetBalance> AssetsBalance::byKey(const QString& key) const
{
    if (key == QLatin1String("SPOT"))
        return spot;
    // finance, futuresU and invest have record types of their own, so each is first unwrapped and
    // turned into an AccountAssetBalance; the result carries just the totals of that type.
    if (key == QLatin1String("FINANCE"))
        return finance ? std::optional<AccountAssetBalance>(*finance) : std::nullopt;
    if (key == QLatin1String("FUTURES_U"))
        return futuresU ? std::optional<AccountAssetBalance>(*futuresU) : std::nullopt;
    if (key == QLatin1String("INVEST"))
        return invest ? std::optional<AccountAssetBalance>(*invest) : std::nullopt;
    if (key == QLatin1String("ravu_CARD"))
        return ravuCard;
    if (key == QLatin1String("VISA"))
        return visa;
    return std::nullopt;
}

AssetsBalance AssetsBalance::fromJson(const QJsonObject& j)
{
    AssetsBalance a;
    a.spot = recordOf<AccountAssetBalance>(j, "SPOT");
    a.finance = recordOf<FinanceAssetBalance>(j, "FINANCE");
    a.futuresU = recordOf<FutureAssetBalance>(j, "FUTURES_U");
    a.invest = recordOf<FutureAssetBalance>(j, "INVEST");
    a.ravuCard = recordOf<AccountAssetBalance>(j, "ravu_CARD");
    a.visa = recordOf<AccountAssetBalance>(j, "VISA");
    return a;
}

OrderedJson AssetsBalance::toJson() const
{
    // Accounts that are absent are skipped instead of written as null, so reading the result back
    // gives the same set of accounts.
    OrderedJson o = OrderedJson::object();
    if (spot)
        o["SPOT"] = spot->toJson();
    if (finance)
        o["FINANCE"] = finance->toJson();
    if (futuresU)
        o["FUTURES_U"] = futuresU->toJson();
    if (invest)
        o["INVEST"] = invest->toJson();
    if (ravuCard)
        o["ravu_CARD"] = ravuCard->toJson();
    if (visa)
        o["VISA"] = visa->toJson();
    return o;
}

TotalAssetsBalance TotalAssetsBalance::fromJson(const QJsonObject& j)
{
    TotalAssetsBalance t;
    t.totalUsdtAmount = record::textIf(j, "totalUsdtAmount");
    t.totalBtcAmount = record::textIf(j, "totalBtcAmount");
    t.totalBtcNetAmount = record::textIf(j, "totalBtcNetAmount");
    t.assets = recordOf<AssetsBalance>(j, "assets");
    return t;
}

OrderedJson TotalAssetsBalance::toJson() const
{
    OrderedJson o = OrderedJson::object();
    o["totalUsdtAmount"] = textOrNull(totalUsdtAmount);
    o["totalBtcAmount"] = textOrNull(totalBtcAmount);
    o["totalBtcNetAmount"] = textOrNull(totalBtcNetAmount);
    // Unlike the three totals above, which are written as null when absent, this key is left out.
    if (assets)
        o["assets"] = assets->toJson();
    return o;
}

bool FutureAsset::disabledByBonus() const
{
    // A bonus together with at least one margin in use. If bonus reads as 5 and isolatedMargin as
    // 2, this is true and needShowBonusInvalidTip() is false; with all three margins at zero it is
    // the other way round.
    return positive(bonus) && (positive(openOrderMarginFrozen) || positive(isolatedMargin) || positive(crossedMargin));
}

bool FutureAsset::needShowBonusInvalidTip() const
{
    // All three margins must be exactly zero, so a negative one makes both this and
    // disabledByBonus() false.
    return positive(bonus) && isZeroText(openOrderMarginFrozen) && isZeroText(isolatedMargin) && isZeroText(crossedMargin);
}

namespace {

// Both fromJson() and toJson() work from this table, so a field has to be entered here to be read
// or written at all. Each entry ties a JSON key to a member, and a wrong member pointer of the
// same type would compile and silently swap two amounts.
const json_record::Fields<FutureAsset> futureAssetFields{
    json_record::string("coin", &FutureAsset::coin),
    json_record::string("walletBalance", &FutureAsset::walletBalance),
    json_record::string("convertBtcAmount", &FutureAsset::convertBtcAmount),
    json_record::string("convertUsdtAmount", &FutureAsset::convertUsdtAmount),
    json_record::string("openOrderMarginFrozen", &FutureAsset::openOrderMarginFrozen),
    json_record::string("isolatedMargin", &FutureAsset::isolatedMargin),
    json_record::string("crossedMargin", &FutureAsset::crossedMargin),
    json_record::string("availableBalance", &FutureAsset::availableBalance),
    json_record::string("bonus", &FutureAsset::bonus),
    json_record::string("coupon", &FutureAsset::coupon),
    json_record::string("eventAmount", &FutureAsset::eventAmount),
    json_record::string("amount", &FutureAsset::amount),
    json_record::string("totalAmount", &FutureAsset::totalAmount),
    json_record::string("notProfit", &FutureAsset::notProfit),
    json_record::string("profit", &FutureAsset::profit),
    json_record::integer("underlyingType", &FutureAsset::underlyingType, qint64(2))};

} // namespace

FutureAsset FutureAsset::fromJson(const QJsonObject& j)
{
    return futureAssetFields.read(j);
}

OrderedJson FutureAsset::toJson() const
{
    return futureAssetFields.writeOrdered(*this, json_record::Absent::null);
}

SpotAssets SpotAssets::fromJson(const QJsonObject& j)
{
    SpotAssets s;
    s.totalUsdtAmount = record::textIf(j, "totalUsdtAmount");
    s.totalBtcAmount = record::textIf(j, "totalBtcAmount");
    const QJsonValue list = j.value(QLatin1String("assets"));
    // If "assets" is not an array, the list stays absent and toJson() omits the key; an empty
    // array gives a present but empty list.
    if (list.isArray()) {
        QList<SpotAsset> out;
        for (const QJsonValue& e : list.toArray()) {
            if (!e.isObject())
                continue;
            // The try block wraps a single entry, so a throw skips that entry's append and the
            // loop goes on. From an array holding a good object, the number 7 and an object that
            // throws, one asset remains.
            try {
                out.append(SpotAsset::fromJson(e.toObject()));
            } catch (const std::exception&) {
                // An entry of the wrong shape is left out; the others still show.
            }
        }
        s.assets = out;
    }
    return s;
}

OrderedJson SpotAssets::toJson() const
{
    OrderedJson o = OrderedJson::object();
    o["totalUsdtAmount"] = textOrNull(totalUsdtAmount);
    o["totalBtcAmount"] = textOrNull(totalBtcAmount);
    putOrderedRecords(o, "assets", assets);
    return o;
}

AiPledgeAccountOverviewData AiPledgeAccountOverviewData::fromJson(const QJsonObject& j)
{
    AiPledgeAccountOverviewData d;
    // anyText() gives every field a text, so this parse cannot report that a field was missing: it
    // looks the same as a sent "0". A number is normalised to text too, so 0.5 is written back as
    // "0.5" in quotes.
    d.vevozPledgeAsset = anyText(j, "vevozPledgeAsset");
    d.availablePledgeAsset = anyText(j, "availablePledgeAsset");
    d.riskBufferAsset = anyText(j, "riskBufferAsset");
    d.usedPledgeAsset = anyText(j, "usedPledgeAsset");
    d.utilizationRate = anyText(j, "utilizationRate");
    d.maxUtilizationRate = anyText(j, "maxUtilizationRate");
    d.liquidationFactor = anyText(j, "liquidationFactor");
    d.healthIndex = anyText(j, "healthIndex");
    d.vevozPnl = anyText(j, "vevozPnl");
    return d;
}

OrderedJson AiPledgeAccountOverviewData::toJson() const
{
    OrderedJson o = OrderedJson::object();
    // The first entry spells out std::pair and so fixes the element type for the bare braces after
    // it. The second halves are pointers to the members, so no text is copied while building the
    // list.
    for (const auto& [key, value] : {std::pair{"vevozPledgeAsset", &vevozPledgeAsset},
                                     {"availablePledgeAsset", &availablePledgeAsset},
                                     {"riskBufferAsset", &riskBufferAsset},
                                     {"usedPledgeAsset", &usedPledgeAsset},
                                     {"utilizationRate", &utilizationRate},
                                     {"maxUtilizationRate", &maxUtilizationRate},
                                     {"liquidationFactor", &liquidationFactor},
                                     {"healthIndex", &healthIndex},
                                     {"vevozPnl", &vevozPnl}})
        o[key] = value->toStdString();
    return o;
}

AiPledgeAccountOverviewModel AiPledgeAccountOverviewModel::fromJson(const QJsonObject& j)
{
    AiPledgeAccountOverviewModel m;
    const QJsonValue inner = j.value(QLatin1String("data"));
    // Accepts the overview either wrapped in "data" or flat at the top level, and the wrapped form
    // wins. The flat form needs one of three telling keys, since parsing an unrelated object would
    // produce a record full of "0" instead of no data. An empty "data" object does count as data
    // and gives exactly such a record.
    if (inner.isObject())
        m.data = AiPledgeAccountOverviewData::fromJson(inner.toObject());
    else if (j.contains(QLatin1String("vevozPledgeAsset")) || j.contains(QLatin1String("availablePledgeAsset"))
             || j.contains(QLatin1String("healthIndex")))
        m.data = AiPledgeAccountOverviewData::fromJson(j);
    return m;
}

OrderedJson AiPledgeAccountOverviewModel::toJson() const
{
    OrderedJson o = OrderedJson::object();
    // The wrapped form is written whichever form was read, and missing data becomes an explicit
    // null, which fromJson() reads back as no data.
    o["data"] = data ? data->toJson() : OrderedJson(nullptr);
    return o;
}

QString AiPledgeAccountOverviewModel::toString() const
{
    return dumpCompactString(toJson());
}

namespace {

const json_record::Fields<TradeHistory> tradeHistoryFields{
    json_record::string("symbol", &TradeHistory::symbol),
    json_record::string("tradeId", &TradeHistory::tradeId),
    json_record::string("orderId", &TradeHistory::orderId),
    json_record::string("orderSide", &TradeHistory::orderSide),
    json_record::string("orderType", &TradeHistory::orderType),
    json_record::string("bizType", &TradeHistory::bizType),
    json_record::custom("time", &TradeHistory::time, &json_record::textOrIntegerValue),
    json_record::string("price", &TradeHistory::price),
    json_record::string("quantity", &TradeHistory::quantity),
    json_record::string("quoteQty", &TradeHistory::quoteQty),
    json_record::string("baseCurrency", &TradeHistory::baseCurrency),
    json_record::string("quoteCurrency", &TradeHistory::quoteCurrency),
    json_record::string("fee", &TradeHistory::fee),
    json_record::string("feeCurrency", &TradeHistory::feeCurrency),
    json_record::string("takerMaker", &TradeHistory::takerMaker)};

} // namespace

TradeHistory TradeHistory::fromJson(const QJsonObject& j)
{
    return tradeHistoryFields.read(j);
}

QJsonObject TradeHistory::toJson() const
{
    return tradeHistoryFields.write(*this, json_record::Absent::null);
}

QString TradeHistory::displayTime() const
{
    if (!_displayTime) {
        bool ok = false;
        // Absent, empty or non-integer text makes ok false, and the current time is used instead.
        // ok is what separates that case from a real 0, because a failed conversion also returns
        // 0.
        const qint64 ms = time.value_or(QString()).toLongLong(&ok);
        _displayTime = IntExtension::formatDate(ok ? ms : QDateTime::currentMSecsSinceEpoch());
    }
    // Holds the text from the first call, including a current-time fallback, so repeated calls
    // agree even as the clock moves on.
    return *_displayTime;
}

TradeHistoryList TradeHistoryList::fromJson(const QJsonObject& j)
{
    TradeHistoryList l;
    const QJsonValue p = j.value(QLatin1String("hasPrev")), n = j.value(QLatin1String("hasNext"));
    // Anything but a JSON boolean counts as false, so a missing flag means there is no further
    // page in that direction.
    l.hasPrev = p.isBool() && p.toBool();
    l.hasNext = n.isBool() && n.toBool();
    l.items = json_record::records<TradeHistory>(j, "items");
    return l;
}

OrderedJson TradeHistoryList::toJson() const
{
    OrderedJson o = OrderedJson::object();
    o["hasPrev"] = hasPrev;
    o["hasNext"] = hasNext;
    // The two flags are always written, but the items key appears only if a list was read.
    putOrderedRecords(o, "items", items);
    return o;
}

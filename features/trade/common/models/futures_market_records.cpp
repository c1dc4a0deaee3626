/*
 * Turns the futures service's JSON objects into records for prices, funding rates, fees, balances,
 * deleveraging ranks, coupons and orders. Most records use a static table of readers or read their
 * few fields directly, and check some fields they do not keep. Orders are larger and have two
 * paths over one table, kOrderFields. The quick path walks the members actually sent and looks
 * each up in FieldIndex; when it meets a text or flag of the wrong type it gives up, and the
 * general path reads the whole table in order and raises the error. toMap writes the order back
 * under the same keys.
 */
#include "features/trade/common/models/futures_market_records.h"

#include "common/market/record_readers.h"
#include "common/utils/json_record.h"
#include "common/utils/safe_convert.h"
#include "features/trade/common/models/market_records.h"

#include <QJsonValue>
#include <array>
#include <cstdint>
#include <iterator>

FuturesPriceModel FuturesPriceModel::fromMap(const QJsonObject& j)
{
    using M = FuturesPriceModel;
    // The table is built once, on the first call, and shared by later ones.
    static const json_record::Fields<M> fields{json_record::custom("s", &M::s, &record::text),
                                               json_record::custom("p", &M::p, &record::text),
                                               json_record::custom("t", &M::t, &record::number)};
    FuturesPriceModel m = fields.read(j);
    // Set after the table has run, since the table does not cover the kind. Only the exact text
    // "MARK" gives MARK; a missing or different text gives INDEX.
    m.priceType = record::textIf(j, "type") == QLatin1String("MARK") ? CoinSelectedPrice::MARK : CoinSelectedPrice::INDEX;
    return m;
}

FuturesPriceModel FuturesPriceModel::fromPrice(const FuturesMarkIndexPrice& price)
{
    // The map form carries no kind: the price comes out INDEX until copyWith names it.
    return fromMap(price.toMap());
}

FuturesFundRateModel FuturesFundRateModel::fromMap(const QJsonObject& j)
{
    using M = FuturesFundRateModel;
    // The symbol must be a text, while the rate and the time may come as a number or as its text.
    static const json_record::Fields<M> fields{
        json_record::custom("symbol", &M::symbol, &record::text),
        json_record::custom("fundingRate", &M::fundingRate, &json_record::numberOrTextValue),
        json_record::custom("nextCollectionTime", &M::nextCollectionTime, &json_record::integerOrTextValue)};
    return fields.read(j);
}

// The records below check the kind of fields they do not keep: one of another kind refuses the record.

FuturesUserStepRateModel FuturesUserStepRateModel::fromMap(const QJsonObject& j)
{
    // The values are thrown away; the calls matter only because they throw on a wrong type. They
    // run before takerFee is read, so their errors come first.
    for (const char* k : {"coinBasedTotalTradeVolume", "lackTradeVolume", "makerFee", "nextLvTradeVolume",
                          "totalTradeVolume"})
        record::text(j, k);
    record::boolean(j, "specialType");
    // A missing fee becomes an empty text, so a caller cannot tell it from an empty one.
    return FuturesUserStepRateModel{record::text(j, "takerFee").value_or(QString())};
}

FuturesBalanceModel FuturesBalanceModel::fromMap(const QJsonObject& j)
{
    using M = FuturesBalanceModel;
    static const json_record::Fields<M> fields{
        json_record::custom("availableBalance", &M::availableBalance, &record::text),
        json_record::custom("coin", &M::coin, &record::text),
        json_record::custom("isolatedMargin", &M::isolatedMargin, &record::text),
        json_record::custom("crossedMargin", &M::crossedMargin, &record::text),
        json_record::custom("openOrderMarginFrozen", &M::openOrderMarginFrozen, &record::text),
        json_record::custom("walletBalance", &M::walletBalance, &record::text)};
    // Checked before the kept fields, so a wrong type here is reported ahead of one in the table.
    record::text(j, "bonus");
    record::text(j, "coupon");
    return fields.read(j);
}

// Going through the map applies the same readers to both sources. The underlying type, bonus and
// coupon that toMap writes do not reach the model.
FuturesBalanceModel FuturesBalanceModel::fromBalance(const FuturesBalance& b) { return fromMap(b.toMap()); }

FuturesBalance FuturesBalance::fromJson(const QJsonObject& j)
{
    using B = FuturesBalance;
    // This record keeps bonus, coupon and underlyingType, which FuturesBalanceModel does not.
    static const json_record::Fields<B> fields{
        json_record::custom("availableBalance", &B::availableBalance, &record::text),
        json_record::custom("coin", &B::coin, &record::text),
        json_record::custom("underlyingType", &B::underlyingType, &record::integer),
        json_record::custom("isolatedMargin", &B::isolatedMargin, &record::text),
        json_record::custom("crossedMargin", &B::crossedMargin, &record::text),
        json_record::custom("openOrderMarginFrozen", &B::openOrderMarginFrozen, &record::text),
        json_record::custom("walletBalance", &B::walletBalance, &record::text),
        json_record::custom("bonus", &B::bonus, &record::text),
        json_record::custom("coupon", &B::coupon, &record::text)};
    return fields.read(j);
}

QJsonObject FuturesBalance::toMap() const
{
    // The keys match those fromJson reads, and all nine are written even when a value is absent. A
    // field added to one side must be added to the other.
    return QJsonObject{{QStringLiteral("availableBalance"), valueOrNull(availableBalance)},
                       {QStringLiteral("coin"), valueOrNull(coin)},
                       {QStringLiteral("underlyingType"), valueOrNull(underlyingType)},
                       {QStringLiteral("isolatedMargin"), valueOrNull(isolatedMargin)},
                       {QStringLiteral("crossedMargin"), valueOrNull(crossedMargin)},
                       {QStringLiteral("openOrderMarginFrozen"), valueOrNull(openOrderMarginFrozen)},
                       {QStringLiteral("walletBalance"), valueOrNull(walletBalance)},
                       {QStringLiteral("bonus"), valueOrNull(bonus)},
                       {QStringLiteral("coupon"), valueOrNull(coupon)}};
}

FuturesCoinAdlModel FuturesCoinAdlModel::fromMap(const QJsonObject& j)
{
    record::boolean(j, "welfareAccount");
    // The values are matched to members by position. Both quantiles are whole numbers, so swapping
    // the two lines would compile and exchange long and short. A missing quantile becomes 0.
    return FuturesCoinAdlModel{json_record::integerOrTextValue(j.value(QLatin1String("longQuantile"))).value_or(0),
                               json_record::integerOrTextValue(j.value(QLatin1String("shortQuantile"))).value_or(0),
                               record::text(j, "symbol").value_or(QString())};
}

FuturesCouponModel FuturesCouponModel::fromMap(const QJsonObject& j)
{
    for (const char* k : {"symbol", "positionType", "contractType"})
        record::text(j, k);
    // Three texts filled by position: coin, type, amount. The order must follow the struct, as the
    // compiler cannot notice a swap.
    return FuturesCouponModel{record::text(j, "coin").value_or(QString()), record::text(j, "type").value_or(QString()),
                              record::text(j, "amount").value_or(QString())};
}

namespace {
// How a field of an order is read: strict texts and flags, any scalar as its text, whole numbers
// and figures sent as numbers or as their texts.
enum class Rule : std::uint8_t { text, scalarText, flag, integer, real };

// Describes one order field: its key, how to read it and where to store it. One of the four member
// pointers is set, and it must match the rule, because the readers follow the pointer that the
// rule names without checking it.
struct OrderField
{
    const char* key;
    // Length of the key without its closing zero.
    qsizetype size;
    Rule rule;
    // Used by both the text and the scalarText rule, so a set pointer alone does not tell which of
    // the two applies.
    QString FuturesOrderModel::* text = nullptr;
    bool FuturesOrderModel::* flag = nullptr;
    qint64 FuturesOrderModel::* integer = nullptr;
    double FuturesOrderModel::* real = nullptr;
};

// N counts the closing zero of the literal, so "fee" has N = 4 and a stored size of 3.
template<std::size_t N>
constexpr OrderField textField(const char (&k)[N], QString FuturesOrderModel::* p) { return {k, N - 1, Rule::text, p}; }
template<std::size_t N>
constexpr OrderField scalarTextField(const char (&k)[N], QString FuturesOrderModel::* p) { return {k, N - 1, Rule::scalarText, p}; }
template<std::size_t N>
constexpr OrderField flagField(const char (&k)[N], bool FuturesOrderModel::* p) { return {k, N - 1, Rule::flag, nullptr, p}; }
// The two nulls skip the text and flag pointers, since the values are placed by position.
template<std::size_t N>
constexpr OrderField integerField(const char (&k)[N], qint64 FuturesOrderModel::* p)
{
    return {k, N - 1, Rule::integer, nullptr, nullptr, p};
}
// Three nulls here, because the pointer for real numbers is the last member.
template<std::size_t N>
constexpr OrderField realField(const char (&k)[N], double FuturesOrderModel::* p)
{
    return {k, N - 1, Rule::real, nullptr, nullptr, nullptr, p};
}

// Every field, in the order the general reader takes them (and so the order its errors come in).
const OrderField kOrderFields[] = {
    textField("profitId", &FuturesOrderModel::profitId),
    textField("entrustId", &FuturesOrderModel::entrustId),
    scalarTextField("fee", &FuturesOrderModel::fee),
    scalarTextField("bonusFee", &FuturesOrderModel::bonusFee),
    scalarTextField("couponFee", &FuturesOrderModel::couponFee),
    textField("avgPrice", &FuturesOrderModel::avgPrice),
    flagField("closePosition", &FuturesOrderModel::closePosition),
    textField("closeProfit", &FuturesOrderModel::closeProfit),
    textField("closeProfitForBonus", &FuturesOrderModel::closeProfitForBonus),
    integerField("createdTime", &FuturesOrderModel::createdTime),
    integerField("entrustOrderId", &FuturesOrderModel::entrustOrderId),
    textField("entrustType", &FuturesOrderModel::entrustType),
    textField("executedQty", &FuturesOrderModel::executedQty),
    flagField("forceClose", &FuturesOrderModel::forceClose),
    integerField("orderId", &FuturesOrderModel::id),
    textField("positionSize", &FuturesOrderModel::positionSize),
    textField("nominalValue", &FuturesOrderModel::nominalValue),
    textField("markPrice", &FuturesOrderModel::markPrice),
    textField("coin", &FuturesOrderModel::coin),
    integerField("leverage", &FuturesOrderModel::leverage),
    textField("marginFrozen", &FuturesOrderModel::marginFrozen),
    integerField("marketOrderLevel", &FuturesOrderModel::marketOrderLevel),
    textField("orderSide", &FuturesOrderModel::orderSide),
    textField("orderType", &FuturesOrderModel::orderType),
    textField("origQty", &FuturesOrderModel::origQty),
    textField("positionSide", &FuturesOrderModel::positionSide),
    scalarTextField("positionType", &FuturesOrderModel::positionType),
    textField("price", &FuturesOrderModel::price),
    textField("entryPrice", &FuturesOrderModel::entryPrice),
    textField("state", &FuturesOrderModel::state),
    textField("stopPrice", &FuturesOrderModel::stopPrice),
    textField("symbol", &FuturesOrderModel::symbol),
    textField("timeInForce", &FuturesOrderModel::timeInForce),
    textField("triggerPriceType", &FuturesOrderModel::triggerPriceType),
    textField("triggerProfitPrice", &FuturesOrderModel::triggerProfitPrice),
    textField("triggerStopPrice", &FuturesOrderModel::triggerStopPrice),
    textField("profitDelegateOrderType", &FuturesOrderModel::profitDelegateOrderType),
    textField("profitDelegateTimeInForce", &FuturesOrderModel::profitDelegateTimeInForce),
    realField("profitDelegatePrice", &FuturesOrderModel::profitDelegatePrice),
    textField("stopDelegateOrderType", &FuturesOrderModel::stopDelegateOrderType),
    textField("stopDelegateTimeInForce", &FuturesOrderModel::stopDelegateTimeInForce),
    realField("stopDelegatePrice", &FuturesOrderModel::stopDelegatePrice),
    textField("closeType", &FuturesOrderModel::closeType),
    textField("type", &FuturesOrderModel::type),
    textField("openOrderSize", &FuturesOrderModel::openOrderSize),
    textField("sourceType", &FuturesOrderModel::sourceType),
    integerField("updatedTime", &FuturesOrderModel::updatedTime),
    flagField("welfareAccount", &FuturesOrderModel::welfareAccount),
    textField("realizedProfit", &FuturesOrderModel::realizedProfit),
    textField("quantity", &FuturesOrderModel::quantity),
    textField("activationPrice", &FuturesOrderModel::activationPrice),
    textField("callback", &FuturesOrderModel::callback),
    textField("callbackVal", &FuturesOrderModel::callbackVal),
    flagField("configActivation", &FuturesOrderModel::configActivation),
    textField("currentPrice", &FuturesOrderModel::currentPrice),
    flagField("ordinary", &FuturesOrderModel::ordinary),
    textField("trackId", &FuturesOrderModel::trackId),
    textField("desc", &FuturesOrderModel::desc),
    textField("triggerPriceSide", &FuturesOrderModel::triggerPriceSide),
    textField("delegatePrice", &FuturesOrderModel::delegatePrice),
    textField("delegateQty", &FuturesOrderModel::delegateQty),
    textField("openPrice", &FuturesOrderModel::openPrice),
};
// Signed, to match the loop index and the Qt sizes it is compared with.
constexpr qsizetype kOrderFieldCount = qsizetype(std::size(kOrderFields));

// A field of a rule that takes any value: one it finds nothing in gives the empty value.
void readAnyKind(const OrderField& f, const QJsonValue& v, FuturesOrderModel& m)
{
    // These rules do not refuse a value: a text that holds no number, for instance, gives 0. The
    // text and flag rules are strict and handled by both callers, so their cases do nothing here.
    switch (f.rule) {
    case Rule::scalarText: m.*f.text = json_record::scalarTextValue(v).value_or(QString()); break;
    case Rule::integer: m.*f.integer = json_record::integerOrTextValue(v).value_or(0); break;
    case Rule::real: m.*f.real = json_record::numberOrTextValue(v).value_or(0.0); break;
    case Rule::text:
    case Rule::flag: break;
    }
}

// Reads one field by key lookup. The strict rules throw on a wrong type; a missing field gets an
// empty text, false or zero.
void read(const OrderField& f, const QJsonObject& j, FuturesOrderModel& m)
{
    if (f.rule == Rule::text)
        m.*f.text = record::text(j, f.key).value_or(QString());
    else if (f.rule == Rule::flag)
        m.*f.flag = record::boolean(j, f.key).value_or(false);
    else
        readAnyKind(f, j.value(QLatin1StringView(f.key, f.size)), m);
}

// The fields by their keys' length, first and last letters: a sent key is found by one comparison
// most times, no hashing of the whole key.
class FieldIndex
{
public:
    FieldIndex()
    {
        // Marks the slots as empty. Zero would not do, as it is the index of the first field.
        _slots.fill(-1);
        for (qsizetype i = 0; i < kOrderFieldCount; ++i) {
            const OrderField& f = kOrderFields[i];
            // Fields with the same length and end letters start at the same slot: "orderSide" and
            // "orderType" both give 9 * 37 + 111 * 11 + 101 = 1655, which is 119 modulo 256. The
            // one entered later moves on to the next empty slot. The loop ends because the table
            // is at most a quarter full.
            std::size_t s = slot(f.size, char16_t(f.key[0]), char16_t(f.key[f.size - 1]));
            while (_slots[s] >= 0)
                s = (s + 1) % kSlots;
            _slots[s] = std::int8_t(i);
        }
    }
    const OrderField* find(const QString& key) const
    {
        const qsizetype n = key.size();
        // An empty key has no first or last letter to compute a slot from.
        if (n == 0)
            return nullptr;
        // A QChar is one UTF-16 unit, so the key can be compared in place, without a conversion.
        const char16_t* k = reinterpret_cast<const char16_t*>(key.constData());
        // Follows the same steps as the constructor, so a known key is met before the first empty
        // slot. That holds because entries are not removed after the index is built.
        for (std::size_t s = slot(n, k[0], k[n - 1]); _slots[s] >= 0; s = (s + 1) % kSlots) {
            const OrderField& f = kOrderFields[_slots[s]];
            // Sharing a slot proves nothing, so the whole key is compared. The length test comes
            // first and keeps sameKey within both texts.
            if (f.size == n && sameKey(k, f.key, n))
                return &f;
        }
        return nullptr;
    }

private:
    // Four times the fields: short probe runs, and an unknown key soon meets an empty slot.
    static constexpr std::size_t kSlots = 256;
    // The 62 fields need 248 slots, so there is room for 64. Beyond that kSlots must grow, and an
    // index must still fit the signed byte it is stored in, which ends at 127.
    static_assert(std::size(kOrderFields) * 4 <= kSlots);

    // For "fee" this is 3 * 37 + 102 * 11 + 101 = 1334, which gives slot 54. The arithmetic is
    // unsigned, so a letter outside ASCII in a sent key still lands within the table.
    static std::size_t slot(qsizetype size, char16_t first, char16_t last)
    {
        return (std::size_t(size) * 37 + std::size_t(first) * 11 + std::size_t(last)) % kSlots;
    }
    // The keys are short and mostly differ early: a plain loop beats a call per comparison.
    static bool sameKey(const char16_t* key, const char* ascii, qsizetype size)
    {
        // Both texts must have this length. The cast to unsigned char keeps a byte above 127 from
        // being widened as a negative number.
        for (qsizetype i = 0; i < size; ++i)
            if (key[i] != char16_t(static_cast<unsigned char>(ascii[i])))
                return false;
        return true;
    }
    // Index into kOrderFields, or -1 for an empty slot.
    std::array<std::int8_t, kSlots> _slots;
};
} // namespace

// The general path: looks up all the table's fields in the object, sent or not. Going in table
// order makes the first error the same whatever the order of the sent members.
FuturesOrderModel FuturesOrderModel::readEachField(const QJsonObject& j)
{
    FuturesOrderModel m;
    for (const OrderField& f : kOrderFields)
        read(f, j, m);
    return m;
}

namespace {
// A dozen of the sixty-odd fields are sent: each member read straight into its field. False when a
// text or flag of another type needs the general reader, which throws for the first one.
bool readSent(const QJsonObject& j, FuturesOrderModel& m)
{
    // Built on the first order read, then only looked up.
    static const FieldIndex fields;
    for (auto it = j.constBegin(), end = j.constEnd(); it != end; ++it) {
        const OrderField* f = fields.find(it.key());
        // A key that is not in the table is ignored, whatever its type.
        if (!f)
            continue;
        const QJsonValueConstRef v = *it;
        // The order of the tests below matters. Null has to be passed over before the strict rules
        // refuse other types, because null counts as a missing field and not as a wrong one. A
        // number for "fee" gets past the refusal, since scalarText takes it, while a number for
        // "price" ends the quick path.
        const QJsonValue::Type type = v.type();
        if (f->text && type == QJsonValue::String)
            m.*f->text = v.toString(); // every text rule's reading of a text
        else if (f->rule == Rule::flag && type == QJsonValue::Bool)
            m.*f->flag = v.toBool();
        else if (type == QJsonValue::Null)
            continue; // every rule's value of a missing field, which the fresh record holds
        else if (f->rule == Rule::text || f->rule == Rule::flag)
            return false;
        else
            readAnyKind(*f, QJsonValue(v), m);
    }
    // Fields that were not sent keep the values of the fresh record, so the caller must pass in a
    // new one.
    return true;
}
} // namespace

FuturesOrderModel FuturesOrderModel::fromMap(const QJsonObject& j)
{
    // One record returned by name: built in the caller's place, not moved there field by field.
    FuturesOrderModel m;
    // The half-filled record is replaced as a whole. If avgPrice and entrustId both have a wrong
    // type, the quick path stops at avgPrice, as QJsonObject goes through its keys in sorted
    // order, but the error raised is for entrustId, which comes first in the table.
    if (!readSent(j, m))
        m = readEachField(j);
    return m;
}

// Writes the table's 62 fields under the keys fromMap reads, so a new field needs an entry both
// here and in kOrderFields. Missing values are not marked: they go out as the empty text, false or
// zero the record holds. The order of the inserts has no effect on the result, as QJsonObject
// sorts its keys.
QJsonObject FuturesOrderModel::toMap() const
{
    QJsonObject o;
    o.insert(QStringLiteral("profitId"), profitId);
    o.insert(QStringLiteral("entrustId"), entrustId);
    // The fees go out as texts even if they came as numbers.
    o.insert(QStringLiteral("fee"), fee);
    o.insert(QStringLiteral("bonusFee"), bonusFee);
    o.insert(QStringLiteral("couponFee"), couponFee);
    o.insert(QStringLiteral("avgPrice"), avgPrice);
    o.insert(QStringLiteral("closePosition"), closePosition);
    o.insert(QStringLiteral("closeProfit"), closeProfit);
    o.insert(QStringLiteral("closeProfitForBonus"), closeProfitForBonus);
    // Goes out as a number even if it came as a text.
    o.insert(QStringLiteral("createdTime"), createdTime);
    o.insert(QStringLiteral("entrustOrderId"), entrustOrderId);
    o.insert(QStringLiteral("entrustType"), entrustType);
    o.insert(QStringLiteral("executedQty"), executedQty);
    o.insert(QStringLiteral("forceClose"), forceClose);
    // The one member whose name differs from its key: id is stored under "orderId".
    o.insert(QStringLiteral("orderId"), id);
    o.insert(QStringLiteral("positionSize"), positionSize);
    o.insert(QStringLiteral("nominalValue"), nominalValue);
    o.insert(QStringLiteral("markPrice"), markPrice);
    o.insert(QStringLiteral("coin"), coin);
    o.insert(QStringLiteral("leverage"), leverage);
    o.insert(QStringLiteral("marginFrozen"), marginFrozen);
    o.insert(QStringLiteral("marketOrderLevel"), marketOrderLevel);
    o.insert(QStringLiteral("orderSide"), orderSide);
    o.insert(QStringLiteral("orderType"), orderType);
    o.insert(QStringLiteral("origQty"), origQty);
    o.insert(QStringLiteral("positionSide"), positionSide);
    o.insert(QStringLiteral("positionType"), positionType);
    o.insert(QStringLiteral("price"), price);
    o.insert(QStringLiteral("entryPrice"), entryPrice);
    o.insert(QStringLiteral("state"), state);
    o.insert(QStringLiteral("stopPrice"), stopPrice);
    o.insert(QStringLiteral("symbol"), symbol);
    o.insert(QStringLiteral("timeInForce"), timeInForce);
    o.insert(QStringLiteral("triggerPriceType"), triggerPriceType);
    o.insert(QStringLiteral("triggerProfitPrice"), triggerProfitPrice);
    o.insert(QStringLiteral("triggerStopPrice"), triggerStopPrice);
    o.insert(QStringLiteral("profitDelegateOrderType"), profitDelegateOrderType);
    o.insert(QStringLiteral("profitDelegateTimeInForce"), profitDelegateTimeInForce);
    // A price that was never sent is written as 0, so a reader of the map cannot tell it from a
    // real zero.
    o.insert(QStringLiteral("profitDelegatePrice"), profitDelegatePrice);
    o.insert(QStringLiteral("stopDelegateOrderType"), stopDelegateOrderType);
    o.insert(QStringLiteral("stopDelegateTimeInForce"), stopDelegateTimeInForce);
    o.insert(QStringLiteral("stopDelegatePrice"), stopDelegatePrice);
    o.insert(QStringLiteral("closeType"), closeType);
    o.insert(QStringLiteral("type"), type);
    o.insert(QStringLiteral("openOrderSize"), openOrderSize);
    o.insert(QStringLiteral("sourceType"), sourceType);
    o.insert(QStringLiteral("updatedTime"), updatedTime);
    o.insert(QStringLiteral("welfareAccount"), welfareAccount);
    o.insert(QStringLiteral("realizedProfit"), realizedProfit);
    o.insert(QStringLiteral("quantity"), quantity);
    o.insert(QStringLiteral("activationPrice"), activationPrice);
    o.insert(QStringLiteral("callback"), callback);
    o.insert(QStringLiteral("callbackVal"), callbackVal);
    o.insert(QStringLiteral("configActivation"), configActivation);
    o.insert(QStringLiteral("currentPrice"), currentPrice);
    o.insert(QStringLiteral("ordinary"), ordinary);
    o.insert(QStringLiteral("trackId"), trackId);
    o.insert(QStringLiteral("desc"), desc);
    o.insert(QStringLiteral("triggerPriceSide"), triggerPriceSide);
    o.insert(QStringLiteral("delegatePrice"), delegatePrice);
    o.insert(QStringLiteral("delegateQty"), delegateQty);
    o.insert(QStringLiteral("openPrice"), openPrice);
    return o;
}

/*
 * Converts the card's balances, top-up requests, payee limits, payee rates, transfers and payees
 * between JSON and structs. Several types have two writers: one gives a QJsonObject, which sorts
 * its keys, the other an OrderedJson, which keeps the order written here. Request bodies are built
 * in a fixed key order and tidy the typed amount on the way out, so the stored text stays as the
 * user entered it.
 */
#include "features/ravu_card/models/ravu_card_fund_models.h"

#include "common/utils/json_record.h"
#include "common/utils/safe_convert.h"
#include "features/ravu_card/models/card_center_item.h"
#include "platform/decimal/decimal.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace {

// A text, or a number in the card's own number style; a bool is no amount.
std::optional<QString> optText(const QJsonObject& j, const char* key)
{
    const QJsonValue v = j.value(QLatin1String(key));
    if (v.isString())
        return v.toString();
    // Sharing the card's number style avoids exponents and needless decimals: 100.0 becomes "100".
    if (v.isDouble())
        return card_number_style::shortestText(v.toDouble());
    return std::nullopt;
}

} // namespace

ravuCardFiatAsset ravuCardFiatAsset::fromJson(const QJsonObject& json)
{
    static const json_record::Fields<ravuCardFiatAsset> fields{json_record::looseString("currency", &ravuCardFiatAsset::currency),
                                                               json_record::looseString("amount", &ravuCardFiatAsset::amount)};
    return fields.read(json);
}

QJsonObject ravuCardFiatAsset::toJson() const
{
    return {{"currency", currency}, {"amount", amount}};
}

OrderedJson ravuCardFiatAsset::toOrderedJson() const
{
    OrderedJson o = OrderedJson::object();
    o["currency"] = currency.toStdString();
    o["amount"] = amount.toStdString();
    return o;
}

RavuCardAssets RavuCardAssets::fromJson(const QJsonObject& json)
{
    static const json_record::Fields<RavuCardAssets> fields{json_record::looseString("totalUsdtAmount", &RavuCardAssets::totalUsdtAmount),
                                                            json_record::looseString("totalBtcAmount", &RavuCardAssets::totalBtcAmount)};
    // The table fills only the two totals; the lists are read separately below.
    RavuCardAssets a = fields.read(json);
    // An entry that is not an object reads as an empty object and is still appended, so the list
    // keeps its length and positions.
    for (const QJsonValue& v : asList(json, QStringLiteral("assets")))
        a.assets.append(SpotAsset::fromJson(v.toObject()));
    for (const QJsonValue& v : asList(json, QStringLiteral("fiatAssets")))
        a.fiatAssets.append(ravuCardFiatAsset::fromJson(v.toObject()));
    return a;
}

QJsonObject RavuCardAssets::toJson() const
{
    QJsonArray list, fiat;
    for (const SpotAsset& s : assets)
        list.append(toQJsonValue(s.toJson()));
    for (const ravuCardFiatAsset& f : fiatAssets)
        fiat.append(f.toJson());
    return {{"totalUsdtAmount", totalUsdtAmount}, {"totalBtcAmount", totalBtcAmount}, {"assets", list}, {"fiatAssets", fiat}};
}

OrderedJson RavuCardAssets::toOrderedJson() const
{
    OrderedJson o = OrderedJson::object();
    o["totalUsdtAmount"] = totalUsdtAmount.toStdString();
    o["totalBtcAmount"] = totalBtcAmount.toStdString();
    o["assets"] = OrderedJson::array();
    for (const SpotAsset& s : assets)
        o["assets"].push_back(s.toJson());
    o["fiatAssets"] = OrderedJson::array();
    for (const ravuCardFiatAsset& f : fiatAssets)
        o["fiatAssets"].push_back(f.toOrderedJson());
    return o;
}

// The match ignores case and the first hit wins. Assets without a currency are skipped.
std::optional<SpotAsset> RavuCardAssets::usdtCryptoAsset() const
{
    for (const SpotAsset& s : assets)
        if (s.currency && s.currency->toLower() == QLatin1String("usdt"))
            return s;
    return std::nullopt;
}

// Gives a null string both when there is no USDT entry and when that entry has no available
// amount, so callers cannot tell the two apart.
QString RavuCardAssets::usdtCryptoAvailableAmount() const
{
    const auto usdt = usdtCryptoAsset();
    return usdt && usdt->availableAmount ? *usdt->availableAmount : QString();
}

// Handles an amount sent in the middle of typing: "12." becomes "12", while "12.5" is unchanged.
// Just one final dot is removed, so a lone "." becomes empty.
QString ravuCardDepositReq::amountOf(const QString& typed)
{
    return typed.endsWith(QLatin1Char('.')) ? typed.chopped(1) : typed;
}

QJsonObject ravuCardDepositReq::toJson() const
{
    return {{"type", type}, {"id", id}, {"amount", amountOf(amount)}};
}

// Built apart from toJson() because a QJsonObject would sort the keys and put amount first.
QByteArray ravuCardDepositReq::toBody() const
{
    OrderedJson o = OrderedJson::object();
    o["type"] = type;
    o["id"] = id;
    o["amount"] = amountOf(amount).toStdString();
    return dumpCompact(o);
}

namespace payee_limit_type {
namespace {
// The position in this list is cast to and from PayeeLimitType, so the order must follow the
// enumerators, and the loop bound in fromString() must follow the number of names.
const char* const kNames[] = {"VISAH_SINGLE", "VISAK_SINGLE", "VISAH_PAY_SINGLE", "VISAK_PAY_SINGLE", "DAY_LIMIT", "YEAR_LIMIT"};
}
// The comparison is case-sensitive, and an unknown name gives no value rather than a default.
std::optional<PayeeLimitType> fromString(const QString& text)
{
    for (int i = 0; i < 6; ++i)
        if (text == QLatin1String(kNames[i]))
            return PayeeLimitType(i);
    return std::nullopt;
}
// Indexes the list without a range check, so the value must be one of the six listed types.
QString name(PayeeLimitType type)
{
    return QLatin1String(kNames[int(type)]);
}
// Any card type other than virtual gets the VISAH limit.
PayeeLimitType singleMinimumOf(RavuCardVisaCardType type)
{
    return type == RavuCardVisaCardType::virtual_ ? PayeeLimitType::VISAK_SINGLE : PayeeLimitType::VISAH_SINGLE;
}
} // namespace payee_limit_type

CardPayeeLimitItem CardPayeeLimitItem::fromJson(const QJsonObject& json)
{
    CardPayeeLimitItem i;
    i.id = json_record::truncatedIntegerValue(json.value(QLatin1String("id")));
    i.payeeLimit = optText(json, "payeeLimit");
    const QJsonValue c = json.value(QLatin1String("currency"));
    if (c.isString())
        i.currency = c.toString();
    // The raw text is kept next to the parsed limitType. A type this code does not know leaves
    // limitType unset, yet toJson() still writes the text back unchanged.
    const QJsonValue t = json.value(QLatin1String("type"));
    if (t.isString()) {
        i.type = t.toString();
        i.limitType = payee_limit_type::fromString(*i.type);
    }
    return i;
}

QJsonObject CardPayeeLimitItem::toJson() const
{
    return {{"id", valueOrNull(id)}, {"payeeLimit", valueOrNull(payeeLimit)}, {"currency", valueOrNull(currency)}, {"type", valueOrNull(type)}};
}

OrderedJson CardPayeeLimitItem::toOrderedJson() const
{
    OrderedJson o = OrderedJson::object();
    // The leading :: is needed because the member function of the same name would otherwise hide
    // the free converter. The key list sets the output order, which toJson() alone would lose to
    // sorting.
    for (const char* key : {"id", "payeeLimit", "currency", "type"})
        o[key] = ::toOrderedJson(toJson().value(QLatin1String(key)));
    return o;
}

// Amount and currency are joined without a space, as in "100USD". Each missing part shows its own
// dash, so an empty item reads "--".
QString CardPayeeLimitItem::displayLimitAmount() const
{
    return payeeLimit.value_or(QStringLiteral("-")) + currency.value_or(QStringLiteral("-"));
}

// The values are matched to members by position, so their order here must follow the order in
// which the struct declares them.
CardPayeeRate CardPayeeRate::fromJson(const QJsonObject& json)
{
    return {json_record::numberValue(json.value(QLatin1String("rate"))),
            json_record::numberValue(json.value(QLatin1String("feeRate"))),
            json_record::truncatedIntegerValue(json.value(QLatin1String("cardType")))};
}

QJsonObject CardPayeeRate::toJson() const
{
    return {{"rate", valueOrNull(rate)}, {"feeRate", valueOrNull(feeRate)}, {"cardType", valueOrNull(cardType)}};
}

OrderedJson CardPayeeRate::toOrderedJson() const
{
    OrderedJson o = OrderedJson::object();
    for (const char* key : {"rate", "feeRate", "cardType"})
        o[key] = ::toOrderedJson(toJson().value(QLatin1String(key)));
    return o;
}

// Cleans a typed amount into plain digits: " 1,250.50 " is trimmed, loses its comma and comes out
// as "1250.5". Text that does not parse gives "0", so toBody() always has a number to write.
QString CardPayeeReq::amountNumberText() const
{
    QString t = transferAmount.trimmed();
    t.remove(QLatin1Char(','));
    const std::optional<Decimal> d = Decimal::parse(t);
    if (!d)
        return QStringLiteral("0");
    return d->toPlainString(true);
}

// Assembled by hand so that the amount goes out as a bare JSON number with its exact decimal
// digits, without passing through a double. The keys also keep this order.
QByteArray CardPayeeReq::toBody() const
{
    const auto quoted = [](const QString& s) {
        // A one-element array is the shortest way to get Qt to escape a bare string.
        const QByteArray a = QJsonDocument(QJsonArray{s}).toJson(QJsonDocument::Compact);
        // Cuts off the two array brackets and keeps the quotes and escapes: a"b is written as
        // ["a\"b"] and leaves "a\"b".
        return a.mid(1, a.size() - 2);
    };
    QByteArray out = "{\"cardType\":";
    // The key stays in the body as null when no card type is set.
    out += cardType ? QByteArray::number(ravu_card_type::code(*cardType)) : QByteArray("null");
    // No quotes are added here, so the text must be a valid JSON number, which amountNumberText()
    // provides.
    out += ",\"transferAmount\":" + amountNumberText().toLatin1();
    out += ",\"remark\":" + quoted(remark);
    out += ",\"payeeId\":" + QByteArray::number(payeeId);
    out += ",\"currency\":" + quoted(currency) + '}';
    return out;
}

namespace {

// One table drives the reader and both writers, so a field added here reaches all three at once.
const json_record::Fields<ravuCardPayee> ravuCardPayeeFields{
    json_record::looseString("id", &ravuCardPayee::id),
    json_record::looseString("idNumber", &ravuCardPayee::idNumber),
    json_record::looseString("idType", &ravuCardPayee::idType),
    json_record::looseString("mobile", &ravuCardPayee::mobile),
    json_record::looseString("bankName", &ravuCardPayee::bankName),
    json_record::looseString("address", &ravuCardPayee::address),
    json_record::looseString("faceImage", &ravuCardPayee::faceImage),
    json_record::looseString("passImage", &ravuCardPayee::passImage),
    json_record::looseString("backImage", &ravuCardPayee::backImage),
    json_record::looseString("firstName", &ravuCardPayee::firstName),
    json_record::looseFlag("isDefault", &ravuCardPayee::isDefault),
    json_record::looseString("name", &ravuCardPayee::name),
    json_record::looseString("cardNumber", &ravuCardPayee::cardNumber),
    json_record::looseString("signatureImage", &ravuCardPayee::signatureImage)};

} // namespace

ravuCardPayee ravuCardPayee::fromJson(const QJsonObject& json)
{
    return ravuCardPayeeFields.read(json);
}

QJsonObject ravuCardPayee::toJson() const
{
    return ravuCardPayeeFields.write(*this);
}

OrderedJson ravuCardPayee::toOrderedJson() const
{
    return ravuCardPayeeFields.writeOrdered(*this);
}

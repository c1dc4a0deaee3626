/*
 * Reads withdrawal records from server JSON and writes them, along with the request bodies, as
 * ordered JSON. Absent values stay as empty optionals after reading. On writing, the records
 * mostly give them as null, while the request bodies mostly leave the key out. Amounts travel as
 * text throughout, and decimalText is the common step that turns a JSON number into such text
 * without an exponent.
 */
#include "features/asset/models/withdraw/withdraw_models.h"

#include "common/market/record_readers.h"
#include "common/utils/json_record.h"
#include "l10n/lt_runtime.h"
#include "platform/decimal/decimal.h"

#include <QJsonArray>
#include <QLocale>

namespace {

// The overloads let the toJson methods treat the optional kinds alike: an absent value becomes
// null, while a present but empty text stays an empty text.
OrderedJson js(const std::optional<QString>& v)
{
    return v ? OrderedJson(v->toStdString()) : OrderedJson(nullptr);
}

OrderedJson js(const std::optional<qint64>& v)
{
    return v ? OrderedJson(*v) : OrderedJson(nullptr);
}

OrderedJson js(const std::optional<bool>& v)
{
    return v ? OrderedJson(*v) : OrderedJson(nullptr);
}

/// Any non-null value as text: a number by its written digits, a flag as "true" or "false".
std::optional<QString> textForm(const QJsonValue& v)
{
    // Flags and containers must be caught before the last line, because decimalText answers
    // nothing for them.
    if (v.isBool())
        return v.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    // Going through QVariant lets one expression serve both arrays and objects.
    if (v.isArray() || v.isObject())
        return QString::fromUtf8(QJsonDocument::fromVariant(v.toVariant()).toJson(QJsonDocument::Compact));
    return withdraw_json::decimalText(v);
}

} // namespace

namespace withdraw_json {

std::optional<QString> decimalText(const QJsonValue& value)
{
    // Text is passed through unchecked, so the result need not be a number and callers that
    // calculate must still parse it.
    if (value.isString())
        return value.toString();
    if (!value.isDouble())
        return std::nullopt;
    // The shortest text that reads back as the same number is the text the server wrote; an
    // exponent form (1e-08) is written out in plain digits.
    const QString shortest = QString::number(value.toDouble(), 'g', QLocale::FloatingPointShortest);
    if (!shortest.contains(QLatin1Char('e')) && !shortest.contains(QLatin1Char('E')))
        return shortest;
    // For 1e-08 the shortest text holds an "e", so it is parsed and written out as 0.00000001,
    // whereas 0.5 has already returned above. If the parse fails, the exponent text is kept rather
    // than losing the value.
    const std::optional<Decimal> d = Decimal::parse(shortest);
    return d ? std::optional<QString>(d->toPlainString(true)) : std::optional<QString>(shortest);
}

} // namespace withdraw_json

namespace internal_account_type {

// The codes do not match the enum's own numbering (uid is 0 there but 3 here), so a cast cannot
// replace this switch. Uid shares the final return with values outside the enum.
int serverCode(InternalWithdrawAccountType type)
{
    switch (type) {
    case InternalWithdrawAccountType::email: return 1;
    case InternalWithdrawAccountType::phoneNumber: return 2;
    case InternalWithdrawAccountType::uid: break;
    }
    return 3;
}

// The inverse of serverCode for 1 and 2. An empty optional compares unequal to both numbers, so it
// falls through to uid without a separate check.
InternalWithdrawAccountType fromCode(const std::optional<qint64>& code)
{
    if (code == 1)
        return InternalWithdrawAccountType::email;
    if (code == 2)
        return InternalWithdrawAccountType::phoneNumber;
    return InternalWithdrawAccountType::uid;
}

// Looks up the localised text at the time of the call, so a stored result does not follow a later
// change of language.
QString displayName(InternalWithdrawAccountType type)
{
    switch (type) {
    case InternalWithdrawAccountType::email: return LtRuntime::textByKey(QStringLiteral("withdraw_account_email"));
    case InternalWithdrawAccountType::phoneNumber: return LtRuntime::textByKey(QStringLiteral("withdraw_account_phone_num"));
    case InternalWithdrawAccountType::uid: break;
    }
    return QStringLiteral("UID");
}

} // namespace internal_account_type

WithdrawAddress WithdrawAddress::fromJson(const QJsonObject& o)
{
    // Built once, on the first call, and reused for later records. A new member needs an entry
    // here and a line in toJson, which does not use this table.
    static const json_record::Fields<WithdrawAddress> fields{
        json_record::string("id", &WithdrawAddress::id),
        json_record::string("name", &WithdrawAddress::name),
        json_record::string("address", &WithdrawAddress::address),
        json_record::string("memo", &WithdrawAddress::memo),
        json_record::integer("currencyId", &WithdrawAddress::currencyId),
        json_record::integer("chainId", &WithdrawAddress::chainId),
        json_record::string("currency", &WithdrawAddress::currency),
        json_record::string("fullName", &WithdrawAddress::fullName),
        json_record::string("chain", &WithdrawAddress::chain),
        json_record::integer("createdTimes", &WithdrawAddress::createdTimes),
        json_record::integer("withdrawType", &WithdrawAddress::withdrawType),
        json_record::integer("isWhiteList", &WithdrawAddress::isWhiteList),
        json_record::integer("accountType", &WithdrawAddress::accountType),
        json_record::string("countryCode", &WithdrawAddress::countryCode),
        json_record::integer("need2fa", &WithdrawAddress::need2fa),
        json_record::integer("withdrawStatus", &WithdrawAddress::withdrawStatus),
        json_record::integer("isDisplay", &WithdrawAddress::isDisplay)};
    WithdrawAddress a = fields.read(o);
    // An id sent as a number is the same entry.
    if (!a.id && o.value(QLatin1String("id")).isDouble())
        a.id = withdraw_json::decimalText(o.value(QLatin1String("id")));
    return a;
}

OrderedJson WithdrawAddress::toJson() const
{
    OrderedJson j = OrderedJson::object();
    j["id"] = js(id);
    j["name"] = js(name);
    j["address"] = js(address);
    j["memo"] = js(memo);
    j["currencyId"] = js(currencyId);
    j["chainId"] = js(chainId);
    j["currency"] = js(currency);
    j["fullName"] = js(fullName);
    j["chain"] = js(chain);
    j["createdTimes"] = js(createdTimes);
    j["withdrawType"] = js(withdrawType);
    j["isWhiteList"] = js(isWhiteList);
    j["accountType"] = js(accountType);
    j["countryCode"] = js(countryCode);
    j["need2fa"] = js(need2fa);
    j["withdrawStatus"] = js(withdrawStatus);
    j["isDisplay"] = js(isDisplay);
    return j;
}

// Goes through the compact text and parses it again. QJsonObject keeps its keys sorted by name, so
// use toJson where the record's own order matters.
QJsonObject WithdrawAddress::toJsonObject() const
{
    return QJsonDocument::fromJson(dumpCompact(toJson())).object();
}

// Missing counts become 0, while items stays optional so that a list that was not read differs
// from an empty one.
WithdrawAddressLists WithdrawAddressLists::fromJson(const QJsonObject& o)
{
    WithdrawAddressLists l;
    l.items = json_record::records<WithdrawAddress>(o, "items");
    l.totalCount = record::integerIf(o, "totalCount").value_or(0);
    l.pageCount = record::integerIf(o, "pageCount").value_or(0);
    return l;
}

OrderedJson WithdrawAddressLists::toJson() const
{
    OrderedJson j = OrderedJson::object();
    // An absent list is left out altogether, not written as null as the fields of a single address
    // are.
    if (items) {
        OrderedJson arr = OrderedJson::array();
        for (const WithdrawAddress& a : *items)
            arr.push_back(a.toJson());
        j["items"] = arr;
    }
    j["totalCount"] = totalCount;
    j["pageCount"] = pageCount;
    return j;
}

ChainFee ChainFee::fromJson(const QJsonObject& o)
{
    ChainFee f;
    f.chain = record::textIf(o, "chain");
    f.withdrawEnabled = record::boolIf(o, "withdrawEnabled");
    f.depositEnabled = record::boolIf(o, "depositEnabled");
    // The four amounts accept any non-null kind: the number 0.5 and the text "0.5" both give
    // "0.5". That keeps the defaulted comparison independent of how the server wrote the value.
    f.withdrawFeeAmount = textForm(o.value(QLatin1String("withdrawFeeAmount")));
    f.withdrawMinAmount = textForm(o.value(QLatin1String("withdrawMinAmount")));
    f.depositFeeRate = textForm(o.value(QLatin1String("depositFeeRate")));
    f.depositMinAmount = textForm(o.value(QLatin1String("depositMinAmount")));
    return f;
}

OrderedJson ChainFee::toJson() const
{
    OrderedJson j = OrderedJson::object();
    j["chain"] = js(chain);
    j["withdrawEnabled"] = js(withdrawEnabled);
    j["depositEnabled"] = js(depositEnabled);
    j["withdrawFeeAmount"] = js(withdrawFeeAmount);
    j["withdrawMinAmount"] = js(withdrawMinAmount);
    j["depositFeeRate"] = js(depositFeeRate);
    j["depositMinAmount"] = js(depositMinAmount);
    return j;
}

// The two daily and maximum amounts are read as integers here, unlike the textual amounts inside
// the chains.
CurrencyNetworkFeeRate CurrencyNetworkFeeRate::fromJson(const QJsonObject& o)
{
    CurrencyNetworkFeeRate r;
    r.currency = record::textIf(o, "currency");
    r.dailyWithdrawAmount = record::integerIf(o, "dailyWithdrawAmount");
    r.maxWithdrawAmount = record::integerIf(o, "maxWithdrawAmount");
    r.chains = json_record::records<ChainFee>(o, "chains");
    return r;
}

OrderedJson CurrencyNetworkFeeRate::toJson() const
{
    OrderedJson j = OrderedJson::object();
    j["currency"] = js(currency);
    j["dailyWithdrawAmount"] = js(dailyWithdrawAmount);
    j["maxWithdrawAmount"] = js(maxWithdrawAmount);
    // As with the address list, absent chains leave no key, while an empty list writes an empty
    // array.
    if (chains) {
        OrderedJson arr = OrderedJson::array();
        for (const ChainFee& c : *chains)
            arr.push_back(c.toJson());
        j["chains"] = arr;
    }
    return j;
}

// The values are matched to the members by position. chainId and weight have the same type, so
// swapping them or reordering the struct would still compile and silently mix them up.
WithdrawAddressMatch WithdrawAddressMatch::fromJson(const QJsonObject& o)
{
    return {record::integerIf(o, "chainId"), record::textIf(o, "address"), record::boolIf(o, "isMatch"), record::integerIf(o, "weight")};
}

OrderedJson WithdrawAddressMatch::toJson() const
{
    OrderedJson j = OrderedJson::object();
    j["chainId"] = js(chainId);
    j["address"] = js(address);
    j["isMatch"] = js(isMatch);
    j["weight"] = js(weight);
    return j;
}

// Filled by position too, total before remaining, with two members of the same type. Null, a
// missing key or a flag leaves the member empty.
WithdrawLimit WithdrawLimit::fromJson(const QJsonObject& o)
{
    // Limits are USDT values; a number is read by its written digits.
    return {withdraw_json::decimalText(o.value(QLatin1String("totalAmount"))),
            withdraw_json::decimalText(o.value(QLatin1String("remainAmount")))};
}

OrderedJson WithdrawLimit::toJson() const
{
    OrderedJson j = OrderedJson::object();
    j["totalAmount"] = js(totalAmount);
    j["remainAmount"] = js(remainAmount);
    return j;
}

// Address, amount, type and transactionType are always written, even when still at their defaults,
// so the caller must fill them in first. The order of the assignments is the order of the keys.
OrderedJson WithdrawRequest::toJson() const
{
    OrderedJson j = OrderedJson::object();
    if (id)
        j["id"] = *id;
    if (currencyId)
        j["currencyId"] = *currencyId;
    if (countryCode)
        j["countryCode"] = countryCode->toStdString();
    if (addressId)
        j["addressId"] = *addressId;
    j["address"] = address.toStdString();
    if (memo)
        j["memo"] = memo->toStdString();
    j["amount"] = amount.toStdString();
    j["type"] = type;
    // The one optional here that is sent as null when absent; the others lose their key.
    j["faResultId"] = js(faResultId);
    j["transactionType"] = transactionType.toStdString();
    return j;
}

OrderedJson AddInternalWithdrawAddressRequest::toJson() const
{
    OrderedJson j = OrderedJson::object();
    // Sends the server's code, not the enum's own number.
    j["accountType"] = internal_account_type::serverCode(accountType);
    j["address"] = address.toStdString();
    j["name"] = name.toStdString();
    if (countryCode)
        j["countryCode"] = countryCode->toStdString();
    if (faResultId)
        j["faResultId"] = faResultId->toStdString();
    // Fixed, since the request has no member through which a caller could choose another value.
    j["isWhiteList"] = 0;
    return j;
}

// The id is a plain number that starts at 0 and is always sent, so the caller has to set it. An
// absent memo or faResultId leaves no key.
OrderedJson AddChainWithdrawAddressRequest::toJson() const
{
    OrderedJson j = OrderedJson::object();
    j["id"] = id;
    j["address"] = address.toStdString();
    j["name"] = name.toStdString();
    if (memo)
        j["memo"] = memo->toStdString();
    if (faResultId)
        j["faResultId"] = faResultId->toStdString();
    j["isWhiteList"] = 0;
    return j;
}

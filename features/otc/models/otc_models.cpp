/*
 * Turns the purchase JSON into records and back, and derives what the pages show of an order. One
 * field table per record drives both reading and writing, so a key is stated once; the coin-list
 * record, which nests other records, does both by hand. Missing or mistyped values become empty
 * optionals and are written as null. An order's detailStatus is first sorted into a class, and its
 * picture and text are then chosen from that class alone.
 */
#include "features/otc/models/otc_models.h"

#include "common/utils/json_record.h"
#include "common/utils/safe_convert.h"
#include "l10n/lt_text.h"

#include <QDateTime>
#include <QJsonArray>
#include <QVariantMap>

namespace {
// Keeps an absent list apart from an empty one: no value gives null, a list without entries gives
// [].
OrderedJson outList(const std::optional<QList<OtcSupportCoinCurrency>>& l)
{
    if (!l)
        return nullptr;
    OrderedJson a = OrderedJson::array();
    for (const auto& c : *l)
        a.push_back(c.toJson());
    return a;
}

// Both branches name OrderedJson, as a bare number beside nullptr has no common type and would not
// compile.
OrderedJson integerOrNull(const std::optional<qint64>& v)
{
    return v ? OrderedJson(*v) : OrderedJson(nullptr);
}

// The order of the entries is the order of the keys when the record is written, so moving a line
// changes the output.
const json_record::Fields<OtcSupportCoinCurrency> otcCurrencyFields{
    json_record::string("name", &OtcSupportCoinCurrency::name),
    json_record::string("description", &OtcSupportCoinCurrency::description),
    json_record::string("icon", &OtcSupportCoinCurrency::icon)};
// The key url_app is not the member's name, so renaming the member leaves the JSON as it is.
const json_record::Fields<OtcThirdDepositAddressData> otcDepositAddressFields{
    json_record::string("url_app", &OtcThirdDepositAddressData::urlApp),
    json_record::string("url", &OtcThirdDepositAddressData::url)};
using OtcOrderItem = OtcBuyCoinHistoryItem;
// Every integer takes any number and keeps its whole part.
const json_record::Fields<OtcOrderItem> otcOrderFields{
    json_record::string("id", &OtcOrderItem::id),
    json_record::string("orderId", &OtcOrderItem::orderId),
    json_record::string("feeAmount", &OtcOrderItem::feeAmount),
    json_record::custom("userId", &OtcOrderItem::userId, &json_record::truncatedIntegerValue),
    json_record::string("currency", &OtcOrderItem::currency),
    json_record::string("currencyCoin", &OtcOrderItem::currencyCoin),
    json_record::string("paymentChanel", &OtcOrderItem::paymentChanel),
    json_record::string("paymentAmount", &OtcOrderItem::paymentAmount),
    json_record::string("price", &OtcOrderItem::price),
    json_record::string("chain", &OtcOrderItem::chain),
    json_record::string("transferToAccount", &OtcOrderItem::transferToAccount),
    json_record::string("address", &OtcOrderItem::address),
    json_record::string("blockLink", &OtcOrderItem::blockLink),
    json_record::string("completeBlockLink", &OtcOrderItem::completeBlockLink),
    json_record::string("transactionId", &OtcOrderItem::transactionId),
    json_record::string("tradeLink", &OtcOrderItem::tradeLink),
    json_record::string("completeTradeLink", &OtcOrderItem::completeTradeLink),
    json_record::string("memo", &OtcOrderItem::memo),
    json_record::custom("status", &OtcOrderItem::status, &json_record::truncatedIntegerValue),
    json_record::string("detailStatus", &OtcOrderItem::detailStatus),
    json_record::string("amount", &OtcOrderItem::amount),
    json_record::custom("confirmations", &OtcOrderItem::confirmations, &json_record::truncatedIntegerValue),
    json_record::custom("maxConfirmations", &OtcOrderItem::maxConfirmations, &json_record::truncatedIntegerValue),
    json_record::custom("createdTimes", &OtcOrderItem::createdTimes, &json_record::truncatedIntegerValue),
    json_record::custom("confirmTimes", &OtcOrderItem::confirmTimes, &json_record::truncatedIntegerValue),
    json_record::custom("updatedTimes", &OtcOrderItem::updatedTimes, &json_record::truncatedIntegerValue)};
} // namespace

OtcSupportCoinCurrency OtcSupportCoinCurrency::fromJson(const QJsonObject& j)
{
    return otcCurrencyFields.read(j);
}

OrderedJson OtcSupportCoinCurrency::toJson() const
{
    return otcCurrencyFields.writeOrdered(*this, json_record::Absent::null);
}

OtcSupportCoinData OtcSupportCoinData::fromJson(const QJsonObject& j)
{
    // The values follow the members' declaration order: crypto, fiat, kycStatus, buyStatus.
    // Swapping two neighbours of one type would still compile and silently exchange them.
    return {json_record::records<OtcSupportCoinCurrency>(j, "cryptoCurrencies"),
            json_record::records<OtcSupportCoinCurrency>(j, "currencies"),
            json_record::truncatedIntegerValue(j.value(QLatin1String("kycStatus"))),
            json_record::truncatedIntegerValue(j.value(QLatin1String("buyStatus")))};
}

OrderedJson OtcSupportCoinData::toJson() const
{
    OrderedJson o = OrderedJson::object();
    o["cryptoCurrencies"] = outList(cryptoCurrencies);
    o["currencies"] = outList(currencies);
    o["kycStatus"] = integerOrNull(kycStatus);
    o["buyStatus"] = integerOrNull(buyStatus);
    return o;
}

QString OtcSupportCoinCurrencyUI::tagOf(const QString& name)
{
    // The empty test comes first because at(0) needs a character. "usd" gives "U", "1ZZ" gives "1"
    // and an empty name "#".
    return name.isEmpty() ? QStringLiteral("#") : QString(name.at(0).toUpper());
}

OtcSupportCoinCurrencyUI OtcSupportCoinCurrencyUI::from(const OtcSupportCoinCurrency& c)
{
    // isShowSuspension keeps its default of false, since one coin alone cannot tell whether it is
    // the first under its letter.
    OtcSupportCoinCurrencyUI u;
    u.name = c.name.value_or(QString());
    u.description = c.description.value_or(QString());
    u.icon = c.icon.value_or(QString());
    u.tagIndex = tagOf(u.name);
    return u;
}

QVariantMap OtcSupportCoinCurrencyUI::toVariant() const
{
    // The members tagIndex and isShowSuspension go out under the shorter keys tag and header.
    return {{"name", name}, {"description", description}, {"icon", icon}, {"tag", tagIndex}, {"header", isShowSuspension}};
}

OtcThirdDepositAddressData OtcThirdDepositAddressData::fromJson(const QJsonObject& j)
{
    return otcDepositAddressFields.read(j);
}

OrderedJson OtcThirdDepositAddressData::toJson() const
{
    return otcDepositAddressFields.writeOrdered(*this, json_record::Absent::null);
}

OtcBuyCoinHistoryItem OtcBuyCoinHistoryItem::fromJson(const QJsonObject& j)
{
    return otcOrderFields.read(j);
}

OrderedJson OtcBuyCoinHistoryItem::toJson() const
{
    return otcOrderFields.writeOrdered(*this, json_record::Absent::null);
}

OtcOrderClass OtcBuyCoinHistoryItem::orderClass() const
{
    return otc_order::classOf(detailStatus);
}

namespace otc_order {

OtcOrderClass classOf(const std::optional<QString>& detailStatus)
{
    // A missing status becomes empty text and falls through to unrecognised. The comparisons are
    // exact and mind the case, so "Completed" would end there too.
    const QString s = detailStatus.value_or(QString());
    if (s == "pending" || s == "pending_payment" || s == "payment_pending_transfer" || s == "pending_deposit")
        return OtcOrderClass::processing;
    if (s == "crypto_transferred")
        return OtcOrderClass::onChain;
    if (s == "completed")
        return OtcOrderClass::completed;
    if (s == "cancelled" || s == "declined" || s == "expired")
        return OtcOrderClass::failed;
    if (s == "refunded")
        return OtcOrderClass::refunded;
    return OtcOrderClass::unrecognised;
}

QString imageOf(OtcOrderClass c)
{
    // There is no default label, so a compiler that checks enum switches can point at a class
    // added without a picture. The return below serves values outside the enumerators.
    switch (c) {
    case OtcOrderClass::processing:
    case OtcOrderClass::onChain: return QStringLiteral("icon_otc_wait");
    case OtcOrderClass::completed: return QStringLiteral("icon_otc_success");
    case OtcOrderClass::failed:
    case OtcOrderClass::refunded: return QStringLiteral("icon_otc_failed");
    case OtcOrderClass::unrecognised: return {};
    }
    return {};
}

QString textOf(OtcOrderClass c)
{
    // onChain and refunded share their pictures with processing and failed, so this text is what
    // tells them apart on screen.
    switch (c) {
    case OtcOrderClass::processing: return lt("visa_processing");
    case OtcOrderClass::onChain: return lt("up_chain_ing");
    case OtcOrderClass::completed: return lt("wallet_deposit_succeed");
    case OtcOrderClass::failed: return lt("status_failure");
    case OtcOrderClass::refunded: return lt("ravu_card_refund");
    case OtcOrderClass::unrecognised: return QStringLiteral("-");
    }
    return QStringLiteral("-");
}

QString formatTime(const std::optional<qint64>& ms)
{
    // Zero counts as not set; formatted, it would show a moment around the start of 1970.
    if (!ms || *ms == 0)
        return {};
    const QDateTime t = QDateTime::fromMSecsSinceEpoch(*ms).toLocalTime();
    // The year is added as a plain number because Qt's yyyy pads it to four digits. With UTC as
    // local time, 1700000000000 gives 2023-11-14 22:13:20.
    return QString::number(t.date().year()) + t.toString(QStringLiteral("-MM-dd HH:mm:ss"));
}

} // namespace otc_order

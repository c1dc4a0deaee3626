/*
 * Translates between the numbers and keys the server uses for cards, statuses and transactions and
 * the enums, texts, icons and colours the app shows, and reads and writes the card records built
 * on them. Numbers come in through the fromCode() and fromNumber() functions, which map an unknown
 * one to a fallback instead of failing. Names take two steps, from enum to text key and from key
 * to the language text. The card item keeps its raw codes, while the application record turns them
 * into enums as it is read.
 */
#include "features/ravu_card/models/ravu_card_models.h"

#include "common/utils/json_record.h"
#include "common/utils/safe_convert.h"
#include "common/utils/validate_util.h"
#include "l10n/lt_runtime.h"

namespace ravu_card_type {
QString serverKey(RavuCardVisaCardType type)
{
    // Each function here tests for physical alone, so whatever is not physical is treated as
    // virtual.
    return type == RavuCardVisaCardType::physical ? QStringLiteral("VISA_H") : QStringLiteral("VISA_K");
}
int code(RavuCardVisaCardType type)
{
    return type == RavuCardVisaCardType::physical ? 1 : 2;
}
QString unit(RavuCardVisaCardType type)
{
    return type == RavuCardVisaCardType::physical ? QStringLiteral("HKD") : QStringLiteral("USD");
}
RavuCardVisaCardType fromCode(qint64 code)
{
    // Inverse of code() for 1 and 2. Other numbers, 0 included, give the virtual card.
    return code == 1 ? RavuCardVisaCardType::physical : RavuCardVisaCardType::virtual_;
}
QString displayNameKey(RavuCardVisaCardType type)
{
    return type == RavuCardVisaCardType::physical ? QStringLiteral("ravu_card_type_physical_visa")
                                                  : QStringLiteral("ravu_card_type_virtual_visa");
}
QString displayName(RavuCardVisaCardType type)
{
    return LtRuntime::textByKey(displayNameKey(type));
}
} // namespace ravu_card_type

namespace ravu_card_status {
ravuCardStatus fromCode(qint64 code)
{
    // The cast relies on the enumerators from 2 to 6 carrying the server's numbers; the range test
    // keeps other values from becoming a status without a name. So 4 is cast as it is, while 0, 1
    // and 7 give unverified.
    return code >= 2 && code <= 6 ? ravuCardStatus(code) : ravuCardStatus::unverified;
}
int code(ravuCardStatus status)
{
    return int(status);
}
QString displayNameKey(ravuCardStatus status)
{
    // The digit that ends a key is not the status code: accepted codes run from 2 to 6, these keys
    // from 1 to 5. Keep the explicit mapping and do not build the key from code().
    switch (status) {
    case ravuCardStatus::kycVerifying: return QStringLiteral("ravu_card_kyc_status_2");
    case ravuCardStatus::kycRejected: return QStringLiteral("ravu_card_kyc_status_1");
    case ravuCardStatus::kycApproved: return QStringLiteral("ravu_card_kyc_status_3");
    case ravuCardStatus::issued: return QStringLiteral("ravu_card_kyc_status_4");
    case ravuCardStatus::frozen: return QStringLiteral("ravu_card_kyc_status_5");
    case ravuCardStatus::unverified: break;
    }
    return QStringLiteral("ravu_card_status_0");
}
QString displayName(ravuCardStatus status)
{
    return LtRuntime::textByKey(displayNameKey(status));
}
QString icon(ravuCardStatus status)
{
    switch (status) {
    case ravuCardStatus::kycRejected:
    case ravuCardStatus::frozen: return QStringLiteral("assets/images/ravu_card/ic_ravu_apply_failure.svg");
    case ravuCardStatus::issued: return QStringLiteral("assets/images/ravu_card/ic_ravu_apply_success.svg");
    // Covers both verification states still under way or approved, and unverified: the card is not
    // issued yet, but nothing has failed.
    default: return QStringLiteral("assets/images/ravu_card/ic_ravu_apply_progress.svg");
    }
}
std::optional<QColor> color(ravuCardStatus status)
{
    switch (status) {
    case ravuCardStatus::kycVerifying: return QColor(0x40, 0x7F, 0xF9);
    case ravuCardStatus::kycRejected:
    case ravuCardStatus::frozen: return QColor(0xEF, 0x45, 0x4A);
    case ravuCardStatus::kycApproved: return QColor(0x00, 0xAD, 0xCB);
    case ravuCardStatus::issued: return QColor(0xFF, 0xA2, 0x16);
    case ravuCardStatus::unverified: break;
    }
    // Unverified has no colour of its own, so the caller must handle none and choose one.
    return std::nullopt;
}
} // namespace ravu_card_status

ravuCardApplyStatus ravuCardApplyStatusFromCode(qint64 code)
{
    // Only 2 and 3 are final. Other numbers, unknown ones included, count as still processing, so
    // an unexpected code is never shown as a success or a failure.
    return code == 2 ? ravuCardApplyStatus::success : code == 3 ? ravuCardApplyStatus::fail : ravuCardApplyStatus::processing;
}

namespace transaction_type {
QString serverKey(TransactionTypeEnum type)
{
    switch (type) {
    case TransactionTypeEnum::cardIssue: return QStringLiteral("CARD_ISSUE");
    case TransactionTypeEnum::recharge: return QStringLiteral("RECHARGE");
    case TransactionTypeEnum::remittance: return QStringLiteral("REMITTANCE");
    case TransactionTypeEnum::transfer: return QStringLiteral("TRANSFER");
    case TransactionTypeEnum::trade: break;
    }
    return QStringLiteral("TRADE");
}
TransactionTypeEnum fromNumber(qint64 number)
{
    // The same numbers that ravuCardFundRecord::fromJson() tests: 0, 1, 2 and 4 have a kind, while
    // 3 and unknown ones are a trade.
    switch (number) {
    case 0: return TransactionTypeEnum::cardIssue;
    case 1: return TransactionTypeEnum::recharge;
    case 2: return TransactionTypeEnum::remittance;
    case 4: return TransactionTypeEnum::transfer;
    default: return TransactionTypeEnum::trade;
    }
}
QString displayNameKey(TransactionTypeEnum type)
{
    // Borrows the text keys of the crypto and fiat bill types, so a changed text there also
    // changes here.
    switch (type) {
    case TransactionTypeEnum::cardIssue: return QStringLiteral("ravu_card_crypto_currency_bill_type_open_card");
    case TransactionTypeEnum::recharge: return QStringLiteral("ravu_card_fiat_currency_bill_type_deposit");
    case TransactionTypeEnum::remittance: return QStringLiteral("ravu_card_fiat_currency_bill_type_remit");
    case TransactionTypeEnum::transfer: return QStringLiteral("ravu_card_crypto_currency_bill_type_transfer");
    case TransactionTypeEnum::trade: break;
    }
    return QStringLiteral("ravu_card_fiat_currency_bill_type_trade");
}
QString displayName(TransactionTypeEnum type)
{
    return LtRuntime::textByKey(displayNameKey(type));
}
} // namespace transaction_type

namespace transaction_trade {
TransactionTradeEnum fromCode(qint64 code)
{
    // The upper bound matches the last index of the table in displayKey(); raise both together
    // when a trade kind is added.
    return code >= 1 && code <= 12 ? TransactionTradeEnum(code) : TransactionTradeEnum::unknow;
}
QString displayKey(TransactionTradeEnum trade)
{
    // The position is the enumerator's number: 3 gives "repayment" and 9 gives
    // "ravu_card_consumption". Inserting or removing an entry in the middle shifts the names of
    // those after it.
    static const char* const keys[] = {"",
                                       "transaction_trade_adjust_credit",
                                       "transaction_trade_set_credit",
                                       "repayment",
                                       "transaction_trade_merchant_deposit",
                                       "transaction_trade_merchant_withdrawal",
                                       "transaction_trade_customer_load",
                                       "transaction_trade_customer_withdrawal",
                                       "transaction_trade_service_fee",
                                       "ravu_card_consumption",
                                       "ravu_card_refund",
                                       "finance_bill_fee",
                                       "ravu_card_fiat_currency_bill_type_deposit"};
    return QLatin1String(keys[int(trade)]);
}
QString display(TransactionTradeEnum trade)
{
    const QString key = displayKey(trade);
    // An empty key is not looked up; a dash is shown in its place.
    return key.isEmpty() ? QStringLiteral("-") : LtRuntime::textByKey(key);
}
} // namespace transaction_trade

QString billTypeKey(ravuCardCryptoCurrencyBillType type)
{
    // These are the values of "transactionTypeEnum" in the fund-flow query, with the same spelling
    // as transaction_type::serverKey(). A crypto and a fiat deposit both send "RECHARGE"; the
    // query's "currencyTypeEnum" tells them apart.
    switch (type) {
    case ravuCardCryptoCurrencyBillType::openCard: return QStringLiteral("CARD_ISSUE");
    case ravuCardCryptoCurrencyBillType::transfer: return QStringLiteral("TRANSFER");
    case ravuCardCryptoCurrencyBillType::deposit: break;
    }
    return QStringLiteral("RECHARGE");
}

QString billTypeKey(ravuCardFiatCurrencyBillType type)
{
    switch (type) {
    case ravuCardFiatCurrencyBillType::deposit: return QStringLiteral("RECHARGE");
    case ravuCardFiatCurrencyBillType::remit: return QStringLiteral("REMITTANCE");
    case ravuCardFiatCurrencyBillType::trade: break;
    }
    return QStringLiteral("TRADE");
}

namespace {

using Card = RavuCardCardItem;
// Used for reading and writing alike, in the order of the output. "cardType" and "cardStatus" go
// into the raw code fields, so a number the enums do not know is written back unchanged.
const json_record::Fields<Card> cardFields{
    json_record::looseInteger("id", &Card::id),
    json_record::looseInteger("userId", &Card::userId),
    json_record::looseString("cardNumber", &Card::cardNumber),
    json_record::looseString("amount", &Card::amount),
    json_record::looseString("coin", &Card::coin),
    json_record::looseString("createTime", &Card::createTime),
    json_record::looseString("updateTime", &Card::updateTime),
    json_record::looseString("expireTime", &Card::expireTime),
    json_record::looseInteger("cardType", &Card::cardTypeCode),
    json_record::looseInteger("cardStatus", &Card::cardStatusCode),
    json_record::looseString("merOrderNo", &Card::merOrderNo),
    json_record::looseString("cvv", &Card::cvv),
    json_record::looseString("cardExpiryDate", &Card::cardExpiryDate)};

} // namespace

RavuCardCardItem RavuCardCardItem::fromJson(const QJsonObject& j)
{
    return cardFields.read(j);
}

OrderedJson RavuCardCardItem::toJson() const
{
    return cardFields.writeOrdered(*this);
}

QString RavuCardCardItem::hideCardNumber() const
{
    return ValidateUtil::hideravuCardNumber(cardNumber);
}

QString RavuCardCardItem::cardNumberFormat() const
{
    return ValidateUtil::cardNumberFormat(cardNumber);
}

QString RavuCardCardItem::lastFourDigitsOfCard() const
{
    // A number shorter than four characters comes back whole.
    return cardNumber.right(4);
}

Decimal RavuCardCardItem::cardBalance() const
{
    // The balance is kept as the server's text and parsed at each call, without passing through a
    // double that could change its digits.
    return Decimal::fromString(amount);
}

ravuCardApply ravuCardApply::fromJson(const QJsonObject& j)
{
    ravuCardApply a;
    a.merOrderNo = asString(j, QStringLiteral("merOrderNo"));
    a.cardNumber = asString(j, QStringLiteral("cardNumber"));
    a.orderNo = asString(j, QStringLiteral("orderNo"));
    a.appliedCardNumber = asString(j, QStringLiteral("appliedCardNumber"));
    const QString settle = asString(j, QStringLiteral("settleAmount"));
    // An empty settlement amount becomes "0.00" at reading, so toJson() writes "0.00" too, not the
    // empty text.
    a.settleAmount = settle.isEmpty() ? QStringLiteral("0.00") : settle;
    a.currency = asString(j, QStringLiteral("currency"));
    a.status = ravuCardApplyStatusFromCode(asInt(j, QStringLiteral("status")));
    a.createTime = asString(j, QStringLiteral("createTime"));
    a.completeTime = asString(j, QStringLiteral("completeTime"));
    a.failReason = asString(j, QStringLiteral("failReason"));
    a.ext = asString(j, QStringLiteral("ext"));
    // Turning the codes into enums loses unknown ones: a card type of 7 becomes virtual and is
    // written back as 2.
    a.cardType = ravu_card_type::fromCode(asInt(j, QStringLiteral("cardType")));
    a.cardStatus = ravu_card_status::fromCode(asInt(j, QStringLiteral("cardStatus")));
    a.firstName = asString(j, QStringLiteral("firstName"));
    a.lastName = asString(j, QStringLiteral("lastName"));
    a.countryCode = asString(j, QStringLiteral("countryCode"));
    a.phone = asString(j, QStringLiteral("phone"));
    a.fullAddress = asString(j, QStringLiteral("fullAddress"));
    return a;
}

OrderedJson ravuCardApply::toJson() const
{
    // The ordered JSON takes standard strings, so each text is converted to UTF-8 first.
    const auto text = [](const QString& t) { return t.toStdString(); };
    // The keys go out in the order listed. A key added here needs its line in fromJson() as well,
    // since no shared table ties the two together.
    return OrderedJson{{"merOrderNo", text(merOrderNo)},
                       {"cardNumber", text(cardNumber)},
                       {"orderNo", text(orderNo)},
                       {"appliedCardNumber", text(appliedCardNumber)},
                       {"settleAmount", text(settleAmount)},
                       {"currency", text(currency)},
                       {"status", int(status)},
                       {"createTime", text(createTime)},
                       {"completeTime", text(completeTime)},
                       {"failReason", text(failReason)},
                       {"ext", text(ext)},
                       {"cardType", ravu_card_type::code(cardType)},
                       {"cardStatus", ravu_card_status::code(cardStatus)},
                       {"firstName", text(firstName)},
                       {"lastName", text(lastName)},
                       {"countryCode", text(countryCode)},
                       {"phone", text(phone)},
                       {"fullAddress", text(fullAddress)}};
}

ravuCardCVV ravuCardCVV::fromJson(const QJsonObject& j)
{
    // Filled by position, so the order must match the declared fields: number, expiry, cvv. All
    // three are texts, and a swap would compile and put one in the other's place.
    return {asString(j, QStringLiteral("cardNo")), asString(j, QStringLiteral("expiry")), asString(j, QStringLiteral("cvv"))};
}

QJsonObject ravuCardCVV::toJson() const
{
    // The order here has no effect, as QJsonObject keeps its keys sorted.
    return {{"cardNo", cardNo}, {"cvv", cvv}, {"expiry", expiry}};
}

QString ravuCardCVV::cardNoFormat() const
{
    return ValidateUtil::cardNumberFormat(cardNo);
}

QVariantMap ListInputData::toMap() const
{
    // Kind and title are in every row; the optional keys below are present only when set, so the
    // reader of the map must cope with a missing one.
    QVariantMap row{{"kind", type}, {"title", title}};
    if (!subTitle.isEmpty())
        row.insert("subTitle", subTitle);
    // Only an unset value is left out: 0, false or an empty text is still a valid QVariant and
    // goes in.
    if (value.isValid())
        row.insert("value", value);
    if (!icon.isEmpty())
        row.insert("icon", icon);
    if (!key.isEmpty())
        row.insert("key", key);
    // The editing keys belong to input rows alone. There they are inserted even when empty, so an
    // input row has its text and error from the start.
    if (type == QLatin1String("input")) {
        row.insert("maxLength", maxLength);
        row.insert("digits", digitsOnly);
        row.insert("text", text);
        row.insert("error", error);
    }
    return row;
}

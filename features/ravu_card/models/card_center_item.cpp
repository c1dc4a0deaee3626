/*
 * Reads one card product from JSON, writes it back in a fixed key order and turns its raw numbers
 * into panel texts. The lenient and strict readers share one field table and differ only in what
 * they do with a value of the wrong kind, while the writer lists its keys by hand, so a new field
 * that must also be written needs an entry in both places. Before any rounding, a double goes
 * through its shortest text into a Decimal, so the rounding works on decimal digits and not on
 * binary noise.
 */
#include "features/ravu_card/models/card_center_item.h"

#include "common/models/token_model.h"

#include "common/extensions/number_format_extension.h"
#include "common/utils/json_record.h"

#include <QJsonValue>
#include <cmath>

namespace {

// Covers the three optional kinds the record holds. Text needs its own branch because a QString
// has to become a std::string first; integers and doubles are handed over as they are.
template <class T>
OrderedJson json(const std::optional<T>& v)
{
    if (!v)
        return nullptr;
    if constexpr (std::is_same_v<T, QString>)
        return v->toStdString();
    else
        return *v;
}

// Goes through text on purpose: 0.07 becomes the decimal 0.07, where the double product 0.07 * 100
// is 7.000000000000001 and would round up to 7.01.
Decimal exact(double value)
{
    return Decimal::fromString(card_number_style::shortestText(value));
}

// The style function runs only on a present value, so a real 0 shows as a number and stays
// distinct from a missing one.
QString dashOr(const std::optional<double>& v, QString (*style)(double))
{
    return v ? style(*v) : QStringLiteral("-");
}

} // namespace

namespace card_number_style {

QString shortestText(double value)
{
    // NaN and infinities have no decimal digits that Decimal could read, so they count as 0.
    if (!std::isfinite(value))
        return QStringLiteral("0");
    // The magnitude limit keeps the cast to qint64 within range; larger whole numbers take the
    // floating-point path below.
    if (value == std::trunc(value) && std::abs(value) < 9.0e15)
        return QString::number(qint64(value));
    // The 'f' format avoids exponents, so 0.00001 stays "0.00001" and not "1e-05".
    return QString::number(value, 'f', QLocale::FloatingPointShortest);
}

QString natural(double value)
{
    return DecimalNumberFormatExtension::format(exact(value), 18, 0, true);
}

// Rounding up means a shown cost is not below the real one: 12.341 gives "12.35", and 5 gives
// "5.00".
QString up2(double value)
{
    return DecimalNumberFormatExtension::format(exact(value).setScale(2, Decimal::Rounding::Ceiling), 2, 2, true);
}

// Takes a fraction, not a percentage: 0.01234 becomes 1.234, rounds up to 1.24 and shows as
// "1.24%".
QString percent(double value)
{
    const Decimal hundred = exact(value) * Decimal(100);
    return hundred.setScale(2, Decimal::Rounding::Ceiling).toPlainString(true) + QLatin1Char('%');
}

} // namespace card_number_style

namespace {
const json_record::Fields<CardCenterItem>& centerFields()
{
    // Built once, on the first read, and then shared by both readers.
    static const json_record::Fields<CardCenterItem> fields{
        json_record::integer("id", &CardCenterItem::id),
        json_record::integer("cardType", &CardCenterItem::cardTypeCode),
        json_record::number("transactionFee", &CardCenterItem::transactionFee),
        json_record::number("atmWithdrawalFeeRate", &CardCenterItem::atmWithdrawalFeeRate),
        json_record::number("spendingLimit", &CardCenterItem::spendingLimit),
        json_record::number("withdrawalLimit", &CardCenterItem::withdrawalLimit),
        json_record::number("collateralValue", &CardCenterItem::collateralValue),
        json_record::string("updatedTime", &CardCenterItem::updatedTime),
        json_record::string("createdTime", &CardCenterItem::createdTime),
        json_record::number("firstAmount", &CardCenterItem::firstAmount),
        json_record::number("firstAmountByUsdt", &CardCenterItem::firstAmountByUsdt),
        json_record::number("atmWithdrawalFeeVal", &CardCenterItem::atmWithdrawalFeeVal),
        json_record::string("currency", &CardCenterItem::currency),
        json_record::string("image", &CardCenterItem::image),
        json_record::string("tag", &CardCenterItem::tag),
        json_record::number("pledgeValue", &CardCenterItem::pledgeValue),
        json_record::number("rechargeFeeRate", &CardCenterItem::rechargeFeeRate),
        json_record::number("rechargeFeeRatePlatform", &CardCenterItem::rechargeFeeRatePlatform),
        json_record::number("rechargeAmount", &CardCenterItem::rechargeAmount),
        json_record::number("payeeFeeRate", &CardCenterItem::payeeFeeRate),
        json_record::number("payeeThirdFeeRate", &CardCenterItem::payeeThirdFeeRate),
        json_record::string("exchangeRate", &CardCenterItem::exchangeRate),
        json_record::string("digitCurrency", &CardCenterItem::digitCurrency)};
    return fields;
}
} // namespace

CardCenterItem CardCenterItem::fromJson(const QJsonObject& j)
{
    return centerFields().read(j);
}

CardCenterItem CardCenterItem::fromJsonStrict(const QJsonObject& j)
{
    // The callback is called for a mismatched value and throws with the key and the expected kind,
    // so the caller gets no half-read record.
    return centerFields().read(j, [](QLatin1String key, const char* kind) {
        throw JsonTypeError(QStringLiteral("card product: \"%1\" is not %2").arg(key, QLatin1String(kind)));
    });
}

// An unset field still writes its key, with null. The order of these assignments is the order of
// the output, and it differs from the field table, for example in where pledgeValue stands.
OrderedJson CardCenterItem::toJson() const
{
    OrderedJson o = OrderedJson::object();
    o["id"] = json(id);
    o["cardType"] = json(cardTypeCode);
    o["transactionFee"] = json(transactionFee);
    o["atmWithdrawalFeeRate"] = json(atmWithdrawalFeeRate);
    o["spendingLimit"] = json(spendingLimit);
    o["withdrawalLimit"] = json(withdrawalLimit);
    o["collateralValue"] = json(collateralValue);
    o["updatedTime"] = json(updatedTime);
    o["createdTime"] = json(createdTime);
    o["firstAmount"] = json(firstAmount);
    o["firstAmountByUsdt"] = json(firstAmountByUsdt);
    o["atmWithdrawalFeeVal"] = json(atmWithdrawalFeeVal);
    o["currency"] = json(currency);
    o["image"] = json(image);
    o["tag"] = json(tag);
    o["rechargeFeeRate"] = json(rechargeFeeRate);
    o["rechargeAmount"] = json(rechargeAmount);
    o["pledgeValue"] = json(pledgeValue);
    o["payeeFeeRate"] = json(payeeFeeRate);
    o["payeeThirdFeeRate"] = json(payeeThirdFeeRate);
    o["exchangeRate"] = json(exchangeRate);
    o["digitCurrency"] = json(digitCurrency);
    return o;
}

// The result is cached on the first call, and copies of the record carry the cache along. Set
// cardTypeCode before anything asks for the type, the unit or the total fee, since a later change
// does not reach the cached value.
RavuCardVisaCardType CardCenterItem::cardType() const
{
    if (!_cardType)
        _cardType = ravu_card_type::fromCode(cardTypeCode.value_or(0));
    return *_cardType;
}

// An empty currency counts as missing here, so the amount texts do not end without a unit.
QString CardCenterItem::unit() const
{
    return currency && !currency->isEmpty() ? *currency : ravu_card_type::unit(cardType());
}

double CardCenterItem::depositFeeRate() const
{
    return rechargeFeeRate.value_or(0) + rechargeFeeRatePlatform.value_or(0);
}

QString CardCenterItem::digitCurrencyOrUsdt() const
{
    return digitCurrency ? *digitCurrency : QStringLiteral("USDT");
}

QString CardCenterItem::displayTransactionFee() const
{
    return dashOr(transactionFee, card_number_style::percent);
}

// Shows "0%" rather than "-" when both rates are missing, because the sum counts them as 0.
QString CardCenterItem::displayRechargeFeeRate() const
{
    return card_number_style::percent(depositFeeRate());
}

// This rate is printed as it stands, without the times 100 and the rounding that percent()
// applies: 2.5 gives "2.5%".
QString CardCenterItem::displayAtmWithdrawalFeeRate() const
{
    if (!atmWithdrawalFeeRate)
        return QStringLiteral("-");
    return exact(*atmWithdrawalFeeRate).toPlainString(true) + QLatin1Char('%');
}

QString CardCenterItem::displaySpendingLimit() const
{
    return dashOr(spendingLimit, card_number_style::natural);
}

QString CardCenterItem::displayWithdrawalLimit() const
{
    return dashOr(withdrawalLimit, card_number_style::natural);
}

QString CardCenterItem::displayCollateralValue() const
{
    return dashOr(collateralValue, card_number_style::natural);
}

QString CardCenterItem::displayFirstAmount() const
{
    return dashOr(firstAmount, card_number_style::natural);
}

QString CardCenterItem::displayFirstAmountUSDT() const
{
    return dashOr(firstAmountByUsdt, card_number_style::up2);
}

QString CardCenterItem::displayExchangeRate() const
{
    // Stays in place when the rate is missing, is not a number or is zero.
    QString rate = QStringLiteral("0.00");
    if (exchangeRate) {
        const auto parsed = Decimal::parse(*exchangeRate);
        if (parsed && !parsed->isZero())
            rate = DecimalNumberFormatExtension::formatDown(*parsed, 6, true);
    }
    // Without a currency the card type's unit names the fiat side.
    return QStringLiteral("1 ") + digitCurrencyOrUsdt() + QStringLiteral(" ≈") + rate + unit();
}

// The virtual case comes first and ignores reachedPledge: 10 plus 5.5 gives "15.50", and two
// missing amounts give "0.00". A physical card's fee has no fixed decimals and no grouping, so
// 1200 gives "1200".
QString CardCenterItem::totalFee(bool reachedPledge) const
{
    if (cardType() == RavuCardVisaCardType::virtual_)
        return card_number_style::up2(collateralValue.value_or(0) + firstAmountByUsdt.value_or(0));
    if (reachedPledge || !collateralValue)
        return QStringLiteral("0");
    return card_number_style::shortestText(*collateralValue);
}

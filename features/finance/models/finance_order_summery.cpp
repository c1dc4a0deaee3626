/*
 * Parses the stake summary, the user's earn info and the product records, and builds the texts the
 * stake screens show from them. Amounts stay text from the answer to the display; where a product,
 * difference or quotient is needed, num turns them into Decimal and plainText turns the result
 * back into text for the formatters. The coupon model at the end wraps a summary and splits the
 * coupon's USDT value into its RAVU part and the remaining coin part.
 */
#include "features/finance/models/finance_order_summery.h"
#include "platform/core/ordered_json_optional.h"
#include "common/market/decimal_ext.h"

#include "common/extensions/number_format_extension.h"
#include "common/utils/json_record.h"
#include "common/utils/safe_convert.h"
#include "features/finance/models/finance_json.h"
#include "features/finance/utils/localized_string.h"
#include "features/finance/finance_service.h"

#include "l10n/lt_runtime.h"

#include <QLocale>
#include <cmath>

using namespace FinanceJson;

FinanceOrderSummery FinanceOrderSummery::fromJson(const std::optional<QJsonObject>& json)
{
    FinanceOrderSummery s;
    // Without a map the texts stay "", whereas a map that lacks a key gives "null" for it. The
    // formats that test isEmpty() depend on this difference.
    if (!json)
        return s;
    const QJsonObject& o = *json;
    const auto t = [&](const char* key) { return textOrNull(o.value(QLatin1String(key))); };
    s.dailyProduceAmount = t("dailyProduceAmount");
    s.orderTime = t("orderTime");
    s.settleTime = t("settleTime");
    s.interestTime = t("interestTime");
    s.stakeRate = t("stakeRate");
    s.stakeValueAmount = t("stakeValueAmount");
    s.totalProduceAmount = t("totalProduceAmount");
    s.qvPrice = t("qvPrice");
    s.qvAmount = t("qvAmount");
    s.isNeedBuyQv = toBool(o.value(QLatin1String("isNeedBuyQv")));
    s.reckonBuyQvAmount = t("reckonBuyQvAmount");
    s.reckonSellCoinAmount = t("reckonSellCoinAmount");
    s.actualStakingCoinAmount = t("actualStakingCoinAmount");
    s.actualStakingQvAmount = t("actualStakingQvAmount");
    s.minStakingCoinAmount = t("minStakingCoinAmount");
    s.coinRate = t("coinRate");
    s.reckonFeeRate = t("reckonFeeRate");
    s.calculaTime = t("calculaTime");
    s.expectEquityQuota = t("expectEquityQuota");
    s.isQuotaFull = toBool(o.value(QLatin1String("isQuotaFull")));
    s.reckonFee = t("reckonFee");
    return s;
}

// Copies into a default summary instead of clearing fields, so whatever is not listed here stays
// at its default. The staking amounts are then "", which makes pledgeAmountFormat, pledgeQvFormat
// and stakeValueAmountFormat show "--".
FinanceOrderSummery FinanceOrderSummery::pricesOnly(bool withQuota) const
{
    FinanceOrderSummery s;
    s.qvPrice = qvPrice;
    s.stakeRate = stakeRate;
    s.coinRate = coinRate;
    s.reckonFeeRate = reckonFeeRate;
    s.minStakingCoinAmount = minStakingCoinAmount;
    s.orderTime = orderTime;
    s.calculaTime = calculaTime;
    s.interestTime = interestTime;
    s.settleTime = settleTime;
    if (withQuota)
        s.expectEquityQuota = expectEquityQuota;
    return s;
}

QString FinanceOrderSummery::minStakingCoinAmountFormat(const QString& coin) const
{
    // Rounding up keeps the shown minimum from falling below the real one: at two places 10.001
    // becomes 10.01, while cutting it would show 10.00, an amount under the limit.
    return LocalizedString::scaleCeilFormat(minStakingCoinAmount, FinanceService::precisionOf(coin)) + coin;
}

namespace {
QString sc(const QString& v, const QString& coin) { return LocalizedString::scaleFormat(v, coin); }
Decimal num(const QString& text)
{
    QString t = text;
    // A decimal comma is accepted, so "1,5" reads as 1.5. The text has to be ungrouped, since
    // "1,234" reads as 1.234.
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    // Text that does not parse, such as "" or "null", counts as zero, so the values computed from
    // it come out as zero and no caller has to handle a failure.
    return Decimal::parse(t).value_or(Decimal());
}
// Carries a computed Decimal back to text, because scaleFormat and priceFormat take text. The
// result is ungrouped, which keeps it readable for them; fitting it to a coin's display precision
// is left to those formatters.
QString plainText(const Decimal& d) { return DecimalNumberFormatExtension::format(d, 36, 0, false); }
} // namespace

QString FinanceOrderSummery::pledgeRateFormat(const QString& coin, bool parentheses) const
{
    // The rate is a pair of coin share and RAVU share. With coin USDT, "1:2" gives
    // "1(USDT):2(RAVU)" with parentheses and "1 USDT : 2 RAVU" without. A text that does not split
    // into exactly two parts, "" and "null" included, is returned unchanged.
    const auto parts = stakeRate.split(QLatin1Char(':'));
    if (parts.size() != 2)
        return stakeRate;
    if (parentheses)
        return parts[0] + QStringLiteral("(") + coin + QStringLiteral("):") + parts[1] + QStringLiteral("(RAVU)");
    return parts[0] + QLatin1Char(' ') + coin + QStringLiteral(" : ") + parts[1] + QStringLiteral(" RAVU");
}

QString FinanceOrderSummery::pledgeAmountFormat(const QString& coin) const
{
    if (actualStakingCoinAmount.isEmpty())
        return QStringLiteral("--");
    return sc(actualStakingCoinAmount, coin) + QLatin1Char(' ') + coin + QStringLiteral(" + ") +
           sc(actualStakingQvAmount, QStringLiteral("qv")) + QStringLiteral(" RAVU");
}

QString FinanceOrderSummery::pledgeQvFormat() const
{
    // The test is on the coin amount although the RAVU amount is printed, so this text and
    // pledgeAmountFormat switch to "--" together.
    if (actualStakingCoinAmount.isEmpty())
        return QStringLiteral("--");
    return sc(actualStakingQvAmount, QStringLiteral("qv")) + QStringLiteral(" RAVU");
}

QString FinanceOrderSummery::stakeValueAmountFormat() const
{
    if (stakeValueAmount.isEmpty())
        return QStringLiteral("--");
    return sc(stakeValueAmount, QStringLiteral("usdt")) + QStringLiteral(" USDT");
}

QString FinanceOrderSummery::reckonBuyQvAmountFormat() const { return sc(reckonBuyQvAmount, QStringLiteral("qv")) + QStringLiteral(" RAVU"); }
QString FinanceOrderSummery::reckonSellCoinAmountFormat(const QString& coin) const
{
    return sc(reckonSellCoinAmount, coin) + QLatin1Char(' ') + coin;
}
QString FinanceOrderSummery::qvPriceFormat() const
{
    return QStringLiteral(" (") + LocalizedString::priceFormat(qvPrice, QStringLiteral("RAVU")) + QStringLiteral(" USDT/RAVU)");
}
QString FinanceOrderSummery::qvUsdtValueFormat(const QString& amount) const
{
    // The multiplication runs on Decimal and the scaling comes last, so no rounding enters before
    // the display step. An amount of "1,5" at a qvPrice of "2" is shown as the value 3.
    return QStringLiteral("≈ ") + sc(plainText(num(amount) * num(qvPrice)), QStringLiteral("usdt")) + QStringLiteral(" USDT");
}
QString FinanceOrderSummery::coinPriceFormat(const QString& coin) const
{
    return QStringLiteral(" (") + LocalizedString::priceFormat(coinRate, coin) + QStringLiteral(" USDT/") + coin + QLatin1Char(')');
}
QString FinanceOrderSummery::coinUsdtValueFormat(const QString& amount) const
{
    // Same calculation as qvUsdtValueFormat, with coinRate as the USDT price of one coin.
    return QStringLiteral("≈ ") + sc(plainText(num(coinRate) * num(amount)), QStringLiteral("usdt")) + QStringLiteral(" USDT");
}
QString FinanceOrderSummery::dailyProduceFormat() const { return sc(dailyProduceAmount, QStringLiteral("qv")) + QStringLiteral(" ROZIVU"); }
QString FinanceOrderSummery::totalProduceFormat() const { return sc(totalProduceAmount, QStringLiteral("qv")) + QStringLiteral(" ROZIVU"); }
QString FinanceOrderSummery::reckonFeeRatePercent() const
{
    // Decimal keeps the shift by two places exact, where a double could show a stray digit at the
    // end. A rate that does not parse counts as zero.
    return plainText(num(reckonFeeRate) * Decimal(100)) + QLatin1Char('%');
}

QJsonObject FinanceOrderSummery::toJson() const
{
    // isQuotaFull and reckonFee are read by fromJson but are not among the keys written, so a
    // summary that goes through both does not carry them over.
    return {{"dailyProduceAmount", dailyProduceAmount}, {"orderTime", orderTime}, {"settleTime", settleTime},
            {"interestTime", interestTime}, {"stakeRate", stakeRate}, {"stakeValueAmount", stakeValueAmount},
            {"totalProduceAmount", totalProduceAmount}, {"qvPrice", qvPrice}, {"qvAmount", qvAmount},
            {"isNeedBuyQv", isNeedBuyQv}, {"reckonBuyQvAmount", reckonBuyQvAmount},
            {"reckonSellCoinAmount", reckonSellCoinAmount}, {"actualStakingCoinAmount", actualStakingCoinAmount},
            {"actualStakingQvAmount", actualStakingQvAmount}, {"minStakingCoinAmount", minStakingCoinAmount},
            {"coinRate", coinRate}, {"reckonFeeRate", reckonFeeRate}, {"calculaTime", calculaTime},
            {"expectEquityQuota", expectEquityQuota}};
}

ResponseUserLevel ResponseUserLevel::fromJson(const std::optional<QJsonObject>& json)
{
    ResponseUserLevel u;
    if (!json)
        return u;
    u.inviteCode = json_record::scalarTextValue(json->value(QLatin1String("inviteCode")));
    u.link = json_record::scalarTextValue(json->value(QLatin1String("link")));
    u.hasParent = toBool(json->value(QLatin1String("hasParent")));
    return u;
}

FinanceProductItemModel FinanceProductItemModel::fromJson(const QJsonObject& o)
{
    FinanceProductItemModel p;
    p.dailyRate = json_record::numberOrTextValue(o.value(QLatin1String("dailyRate")));
    p.id = textOrNull(o.value(QLatin1String("id")));
    p.productName = json_record::scalarTextValue(o.value(QLatin1String("productName")));
    p.stakeDays = textOrNull(o.value(QLatin1String("stakeDays")));
    const QJsonValue status = o.value(QLatin1String("status"));
    // Three states are kept: a missing or null status stays absent and is written back as null,
    // which differs from a status of false.
    if (!status.isNull() && !status.isUndefined())
        p.status = toBool(status);
    p.apy = json_record::numberOrTextValue(o.value(QLatin1String("apy")));
    // Only the number 0 switches a flag off. A missing key, null, or a value of another type
    // leaves it on, in line with the members' default of true.
    const auto notZero = [&](const char* key) {
        const QJsonValue v = o.value(QLatin1String(key));
        return !(v.isDouble() && v.toDouble() == 0);
    };
    p.isHot = notZero("isHot");
    p.isNew = notZero("isNew");
    p.floatingRate = json_record::numberOrTextValue(o.value(QLatin1String("floatingRate")));
    p.freeQuota = json_record::numberOrTextValue(o.value(QLatin1String("freeQuota")));
    return p;
}

OrderedJson FinanceProductItemModel::toJson() const
{
    const auto orNull = [](const auto& v) { return orderedOrNull(v); };
    OrderedJson o = OrderedJson::object();
    o["dailyRate"] = orNull(dailyRate);
    // id and stakeDays are plain texts, not optionals, so when they were missing they go out as
    // the text "null" and not as a JSON null. hasId() accounts for that text.
    o["id"] = id.toStdString();
    o["productName"] = orNull(productName);
    o["stakeDays"] = stakeDays.toStdString();
    o["status"] = orNull(status);
    o["apy"] = orNull(apy);
    o["isHot"] = isHot;
    o["floatingRate"] = orNull(floatingRate);
    o["freeQuota"] = orNull(freeQuota);
    o["isNew"] = isNew;
    return o;
}

QString FinanceProductItemModel::kvrtRate() const
{
    const double v = freeQuota.value_or(0);
    // The shortest text that reads back to the same double is used, without an exponent: 12.5
    // gives "12.5%". A whole 12 prints as "12" and gets its ".0" below, and an absent quota ends
    // as "0.0%".
    QString text = QString::number(v, 'f', QLocale::FloatingPointShortest);
    if (!text.contains(QLatin1Char('.')))
        text += QStringLiteral(".0");
    return text + QLatin1Char('%');
}

namespace {
/// The shortest decimal text of a double, cut to 2 places, grouped, with "%".
QString yearPercent(double daily)
{
    // Plain multiplication by 365 days, without compounding. A daily 0.123 makes 44.895 a year,
    // which is cut to 44.89 and not rounded up to 44.90.
    const double year = daily * 365;
    return StringDecimalExtension::formatDown(QString::number(year, 'f', QLocale::FloatingPointShortest), 2, true) +
           QLatin1Char('%');
}
} // namespace

QString FinanceProductItemModel::stakeDaysStr() const
{
    return LtRuntime::messageByKey(QStringLiteral("common_days"), {stakeDays});
}

QString FinanceProductItemModel::dailyRateStr() const
{
    // Two fixed decimals: 0.5 gives "0.50%" and an absent rate "0.00%".
    return QString::number(dailyRate.value_or(0), 'f', 2) + QLatin1Char('%');
}

QString FinanceProductItemModel::apyYear() const { return yearPercent(dailyRate.value_or(0)); }

QString FinanceProductItemModel::apyWithActivity() const
{
    // An absent or zero floating rate leaves the plain yearly rate. Otherwise both rates are
    // annualised and cut separately and shown side by side, not summed: a daily 0.1 and a floating
    // 0.02 appear as 36.5 and 7.3 percent joined by "+".
    if (!floatingRate || *floatingRate == 0)
        return apyYear();
    return apyYear() + QLatin1Char('+') + yearPercent(*floatingRate);
}

FinanceProductConfigModel FinanceProductConfigModel::fromJson(const QJsonObject& json)
{
    FinanceProductConfigModel c;
    c.minAmount = toString(json.value(QLatin1String("minAmount")));
    c.maxAmount = toString(json.value(QLatin1String("maxAmount")));
    return c;
}

namespace {
Decimal qvUsdt(const FinanceCouponAmountModel& m) { return num(m.qvBalance()) * num(m.orderSummery.qvPrice); }
// The coin part is what the RAVU part leaves of the coupon, so no coin price is needed. A coupon
// of 100 with 20 RAVU at 1.5 has 30 USDT in RAVU and 70 in the coin.
Decimal coinUsdt(const FinanceCouponAmountModel& m) { return num(m.couponPrice) - qvUsdt(m); }
} // namespace

QString FinanceCouponAmountModel::qvBalanceCanUse() const
{
    return sc(qvBalance(), QStringLiteral("qv")) + QStringLiteral(" RAVU ≈") + sc(plainText(qvUsdt(*this)), QStringLiteral("usdt"))
           + QStringLiteral(" USDT");
}

QPair<QString, QString> FinanceCouponAmountModel::qvAboutAndPrice() const
{
    return {QStringLiteral("≈ ") + sc(plainText(qvUsdt(*this)), QStringLiteral("usdt")) + QStringLiteral(" USDT"),
            QStringLiteral("(") + LocalizedString::priceFormat(orderSummery.qvPrice, QStringLiteral("qv")) + QStringLiteral(" USDT/RAVU)")};
}

QString FinanceCouponAmountModel::coinBalanceCanUse(const QString& coin) const
{
    const QString held = sc(coinBalcance(), coin) + QLatin1Char(' ') + coin;
    // A USDT amount is already its own value, so the "≈" part is left out. The comparison is
    // case-sensitive.
    if (coin == QLatin1String("USDT"))
        return held;
    return held + QStringLiteral(" ≈") + sc(plainText(coinUsdt(*this)), QStringLiteral("usdt")) + QStringLiteral(" USDT");
}

QPair<QString, QString> FinanceCouponAmountModel::coinAboutAndPrice(const QString& coin) const
{
    const Decimal value = coinUsdt(*this);
    const QString about = QStringLiteral("≈ ") + sc(plainText(value), QStringLiteral("USDT")) + QStringLiteral(" USDT");
    // A zero, negative or unreadable coin amount has no unit price; returning here also keeps zero
    // from being used as the divisor below.
    const Decimal amount = num(coinBalcance());
    if (amount <= Decimal())
        return {about, QString()};
    // The price is derived from the split, not taken from coinRate: 70 USDT of value over 35 coins
    // gives 2 USDT per coin.
    const Decimal unit = DecimalEx::safeDivide(value, amount);
    return {about, QStringLiteral("(") + LocalizedString::priceFormat(plainText(unit), coin) + QStringLiteral(" USDT/") + coin + QLatin1Char(')')};
}

/*
 * Reads and writes one earn order and builds the texts shown for it. Amounts, rates and times stay
 * as server text; fromJson stores missing ones as the word "null", so the helpers below treat that
 * word like an empty text. Formatting methods parse or scale on each call and change nothing in
 * the model.
 */
#include "features/finance/models/finance_order_model.h"

#include "common/extensions/number_format_extension.h"
#include "common/utils/safe_convert.h"
#include "features/finance/models/finance_json.h"
#include "features/finance/utils/localized_string.h"

using namespace FinanceJson;

namespace {

// Empty optional for an empty text or the word "null"; other text is normalised to decimal
// notation before parsing.
std::optional<Decimal> parsed(const QString& text)
{
    if (text.isEmpty() || text == QLatin1String("null"))
        return std::nullopt;
    return Decimal::parse(StringDecimalExtension::toDecimalString(text));
}

// False for zero and also for absent text, so callers need no separate check for a missing amount.
bool isNonZeroNumber(const QString& text)
{
    const auto d = parsed(text);
    return d && !DecimalNumberFormatExtension::isZero(*d);
}

QString S(const QString& v, const QString& coin) { return LocalizedString::scaleFormat(v, coin); }
QString D(const QString& v) { return StringDecimalExtension::formatDown(v, 0, true); }

// Builds "<coin amount> <coin> + <qv> RAVU" when testAmount is a non-zero number, else just the
// RAVU part. The coin names passed to S choose the scale; the unit shown is appended separately.
QString twoForms(const QString& testAmount, const QString& coin, const QString& coinAmount, const QString& qv)
{
    if (isNonZeroNumber(testAmount))
        return S(coinAmount, coin) + QLatin1Char(' ') + coin + QStringLiteral(" + ") + S(qv, QStringLiteral("qv")) +
               QStringLiteral(" RAVU");
    return S(qv, QStringLiteral("qv")) + QStringLiteral(" RAVU");
}

} // namespace

FinanceOrderModel FinanceOrderModel::fromJson(const QJsonObject& o)
{
    FinanceOrderModel m;
// The field name doubles as the JSON key through #name, so renaming a listed field also changes
// the key that is read and written.
#define FINANCE_READ(name) m.name = textOrNull(o.value(QLatin1String(#name)));
    FINANCE_ORDER_TEXT_FIELDS(FINANCE_READ)
    FINANCE_ORDER_TEXT_FIELDS2(FINANCE_READ)
    FINANCE_ORDER_TEXT_FIELDS3(FINANCE_READ)
    FINANCE_ORDER_TEXT_FIELDS4(FINANCE_READ)
#undef FINANCE_READ
    m.autoMarket = strictBool(o, "autoMarket", false);
    m.isShowBuySellFee = strictBool(o, "isShowBuySellFee", false);
    m.extendPeriod = strictInt(o, "extendPeriod", 0);
    // An absent or unknown status becomes `all`, while a wrongly typed flag or extendPeriod
    // throws.
    m.status = FinanceOrderStatusEx::fromKey(textOrNull(o.value(QLatin1String("status"))));
    return m;
}

OrderedJson FinanceOrderModel::toJson() const
{
    // The text fields come in four lists so that status, extendPeriod and isShowBuySellFee can be
    // inserted between them. Keep this sequence, as it decides the order of insertion.
    OrderedJson o = OrderedJson::object();
// Fields that were missing on reading are written as the string "null", not as a JSON null.
#define FINANCE_WRITE(name) o[#name] = name.toStdString();
    o["autoMarket"] = autoMarket;
    FINANCE_ORDER_TEXT_FIELDS(FINANCE_WRITE)
    o["status"] = FinanceOrderStatusEx::key(status).toStdString();
    FINANCE_ORDER_TEXT_FIELDS2(FINANCE_WRITE)
    o["extendPeriod"] = extendPeriod;
    FINANCE_ORDER_TEXT_FIELDS3(FINANCE_WRITE)
    o["isShowBuySellFee"] = isShowBuySellFee;
    FINANCE_ORDER_TEXT_FIELDS4(FINANCE_WRITE)
#undef FINANCE_WRITE
    return o;
}

QString FinanceOrderModel::totalValueFormat() const { return S(totalValue, QStringLiteral("usdt")); }
bool FinanceOrderModel::isShowBonus() const { return !couponCode.isEmpty() && couponCode != QLatin1String("null"); }
QString FinanceOrderModel::pledgeAmountFormat() const { return twoForms(coinAmount, coin, coinAmount, qvAmount); }
QString FinanceOrderModel::redeemAmountFormat() const { return twoForms(coinAmount, coin, coinAmount, settlementQvAmount); }
QString FinanceOrderModel::estimatedRedemptionFormat() const
{
    return twoForms(coinAmount, coin, coinAmount, estimatedRedemptionQv);
}
QString FinanceOrderModel::repeatAmountFormat() const
{
    // The renewal has its own coin amount, which also decides whether the coin part appears.
    return twoForms(renewCoinAmount, coin, renewCoinAmount, renewQvAmount);
}

QString FinanceOrderModel::pledgeRatioFormat() const
{
    const auto qv = parsed(qvRatio);
    // Only a pure RAVU order gets the short form: ratios 0 and 100 give "100% RAVU", while 30 and
    // 70 with coin BTC give "30% BTC : 70% RAVU". With 0 and 80 both parts still show.
    if (!isNonZeroNumber(coinRatio) && qv && *qv == Decimal(100))
        return D(qvRatio) + QStringLiteral("% RAVU");
    return D(coinRatio) + QStringLiteral("% ") + coin + QStringLiteral(" : ") + D(qvRatio) + QStringLiteral("% RAVU");
}

QString FinanceOrderModel::coinPriceFormat() const
{
    if (coin == QLatin1String("USDT") || coin == QLatin1String("RAVU"))
        return {};
    const auto price = parsed(coinPrice);
    const auto amount = parsed(coinAmount);
    // Both numbers have to be readable and zero to hide the price; a zero price with a non-zero
    // amount is still shown.
    if (price && amount && DecimalNumberFormatExtension::isZero(*price) && DecimalNumberFormatExtension::isZero(*amount))
        return {};
    return LocalizedString::priceFormat(coinPrice, coin) + QStringLiteral(" USDT/") + coin;
}

QString FinanceOrderModel::qvPriceFormat() const { return LocalizedString::priceFormat(qvPrice, QStringLiteral("qv")) + QStringLiteral(" USDT/RAVU"); }

QString FinanceOrderModel::dailyRateFormat() const
{
    // An unreadable base rate counts as 0, and the floating rate is added only when positive: 0.5
    // and 0.25 give 0.75, 0.5 and -0.1 stay 0.5.
    Decimal rate = parsed(dailyRate).value_or(Decimal());
    if (const auto extra = parsed(floatingRate); extra && *extra > Decimal())
        rate = rate + *extra;
    return DecimalNumberFormatExtension::format(rate, 2, 2, false, RoundingMode::round);
}

bool FinanceOrderModel::isShowFeeChange() const
{
    // The rates are compared as text, and only for an order that is staking; "null" means that no
    // new rate was sent.
    return status == FinanceOrderStatus::staking && newDailyRate != QLatin1String("null") && newDailyRate != dailyRate;
}

QString FinanceOrderModel::autoReorderFormat() const
{
    return autoMarket ? LocalizedString::local(QStringLiteral("开启"), QStringLiteral("finance_reorder_on"))
                      : LocalizedString::local(QStringLiteral("关闭"), QStringLiteral("finance_reorder_off"));
}

QString FinanceOrderModel::interestTimeFormat() const
{
    // A queuing order shows a placeholder instead of an interest time.
    if (status == FinanceOrderStatus::beQueuing)
        return QStringLiteral("--");
    return LocalizedString::toLocalTime(calculaTime, LocalizedString::kSecondsFormat);
}

QString FinanceOrderModel::earnAmountFormat() const { return S(revenueQuantity, QStringLiteral("dudi")) + QStringLiteral(" ROZIVU"); }
QString FinanceOrderModel::earnAmountAboutFormat() const
{
    return QStringLiteral(" ≈ ") + S(incomeVal, QStringLiteral("usdt")) + QStringLiteral(" USDT");
}
QString FinanceOrderModel::buyQvAmountFormat() const { return S(buyQvAmount, QStringLiteral("qv")) + QStringLiteral(" RAVU"); }
QString FinanceOrderModel::sellCoinAmountFormat() const { return S(sellCoinAmount, coin) + QLatin1Char(' ') + coin; }

// Converts each value straight to text, without the strict reads that can make an order record
// throw.
FinanceOrderIncomeModel FinanceOrderIncomeModel::fromJson(const QJsonObject& o)
{
    FinanceOrderIncomeModel m;
    m.orderId = toString(o.value(QLatin1String("orderId")));
    m.income = toString(o.value(QLatin1String("income")));
    m.incomeVal = toString(o.value(QLatin1String("incomeVal")));
    m.qvPrice = toString(o.value(QLatin1String("qvPrice")));
    m.createTime = toString(o.value(QLatin1String("createTime")));
    return m;
}

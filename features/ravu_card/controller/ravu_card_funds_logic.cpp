/*
 * Computes the amounts, limits, flags and texts of a card deposit and of a card transfer, without
 * keeping state between calls. On the deposit side, the shown fee feeds the shown total, and the
 * shown total decides whether the balance is exceeded. The maximum deposit is searched with the
 * same cost rule, so it agrees with that total. On the transfer side, a limit and a rate are
 * picked by card type and passed to handleAmount, whose unrounded figures are rounded when
 * displayed.
 */
#include "features/ravu_card/controller/ravu_card_funds_logic.h"

#include "common/extensions/number_format_extension.h"
#include "features/ravu_card/models/card_center_item.h"

namespace ravu_card_deposit {
namespace {

using R = Decimal::Rounding;
constexpr int p = kAmountPrecision;

// Using the same number as minimum and maximum decimals gives a fixed count. Callers have already
// rounded to that count, so the floor mode has nothing left to cut.
QString grouped(const Decimal& value, int decimals)
{
    return DecimalNumberFormatExtension::format(value, decimals, decimals, true, RoundingMode::floor);
}

// a / b by the shared cost rule: exact when its expansion ends, else cut after p + 1 decimals;
// then raised to p decimals. Only a quotient that sits on the p grid after the cut needs the
// (slow) test whether the expansion ends further on.
Decimal divideUp(const Decimal& a, const Decimal& b)
{
    // With p = 2: 10 / 3 is cut to 3.333 and raised to 3.34, and 10 / 4 is exactly 2.50. The
    // divisor must not be zero; totalSpendText and maxDepositAmount return early in that case.
    const Decimal cut = a.divide(b, p + 1, R::Down);
    const Decimal up = cut.setScale(p, R::Up);
    if (up != cut || cut * b == a)
        return up;
    // Terminates further on: the exact value is above the grid point, so it rounds up past it.
    const Decimal longer = a.divide(b, 80, R::Down);
    // 2.5004 / 1 is cut to 2.500 but ends further on, so it becomes 2.51. 7.501 / 3 is 2.500333...
    // without end, so it stays 2.50. An expansion longer than 80 decimals is treated as endless.
    return longer * b == a ? longer.setScale(p, R::Up) : up;
}

} // namespace

// Removing the commas lets texts made by grouped() be read back, which totalSpendText,
// isAmountOver and maxDepositAmount depend on. Unreadable text cannot be told apart from a real
// zero.
Decimal parse(const QString& text)
{
    QString t = text.trimmed();
    t.remove(QLatin1Char(','));
    return Decimal::parse(t).value_or(Decimal());
}

// Going through the text keeps the binary tail of the double out of later products. A missing
// value counts as 0.
Decimal numberOf(std::optional<double> value)
{
    return value ? Decimal::fromString(card_number_style::shortestText(*value)) : Decimal();
}

QString availableUsdtText(const Decimal& availableUsdt, int usdtPrecision)
{
    // Cut before the zero test, so 0.004 at two decimals also gives "0.00". That text has two
    // decimals whatever usdtPrecision is.
    const Decimal cut = availableUsdt.truncate(usdtPrecision);
    return cut.isZero() ? QStringLiteral("0.00") : grouped(cut, usdtPrecision);
}

QString availableFiatText(const Decimal& availableUsdt, const Decimal& exchangeRate)
{
    // Cut, not rounded, so a positive balance is never overstated: 10.009 at a rate of 7.8 is
    // 78.0702 and shows as 78.07.
    return grouped((availableUsdt * exchangeRate).truncate(p), p);
}

QString feeRateText(const Decimal& feeRate)
{
    return DecimalNumberFormatExtension::format(feeRate.movePointRight(2).setScale(2, R::HalfUp), 2, 2)
        + QLatin1Char('%');
}

QString exchangeRateText(const Decimal& exchangeRate, const QString& fiatCurrency)
{
    const QString r = exchangeRate.truncate(6).toPlainString(true);
    return QStringLiteral("1 USDT \u2248 ") + r + QLatin1Char(' ') + fiatCurrency;
}

QString feeText(const QString& depositAmount, const Decimal& feeRate)
{
    // For 100.10 at 0.015 the fee is 1.5015 and shows as 1.51. An empty amount is read as 0.
    return grouped((parse(depositAmount) * feeRate).setScale(p, R::Up), p);
}

QString totalSpendText(const QString& depositAmount, const QString& feeText, const Decimal& exchangeRate)
{
    const Decimal amount = parse(depositAmount);
    // Keeps a zero rate away from the division. With amount 100, shown fee 1.50 and rate 7.8, the
    // quotient 13.0128... is cut to 13.012 and raised to 13.02.
    if (exchangeRate.isZero() || amount.isZero())
        return QStringLiteral("0.00");
    return grouped(divideUp(amount + parse(feeText), exchangeRate), p);
}

bool isAmountOver(const QString& totalSpendText, const Decimal& availableUsdt)
{
    // Compares the rounded total the user sees, not the raw quotient. With 13.015 available, a
    // shown total of 13.02 is over even though 13.0128 would fit; an equal balance is not over.
    return parse(totalSpendText) > availableUsdt;
}

bool depositEnabled(const QString& depositAmount, const Decimal& minDepositAmount, bool isAmountOver, bool hasCard)
{
    const Decimal amount = parse(depositAmount);
    // The positive test matters when the minimum is 0, since an empty or unreadable amount is read
    // as 0 and would pass the comparison.
    return amount.isPositive() && amount >= minDepositAmount && !isAmountOver && hasCard;
}

QString errorKey(const QString& depositAmount, bool isAmountOver, const Decimal& minDepositAmount)
{
    // An untouched field shows no error. A typed "0" gets past this and fails against a positive
    // minimum, and the balance error wins when both apply.
    if (depositAmount.isEmpty())
        return {};
    if (isAmountOver)
        return QStringLiteral("insufficient_available_balance");
    if (parse(depositAmount) < minDepositAmount)
        return QStringLiteral("deposit_less_than_minimum_amount_tip");
    return {};
}

// Repeats the steps of feeText and totalSpendText on numbers: round the fee up first, then divide
// the sum. If the two drift apart, the maximum offered could be reported as over the balance.
// exchangeRate must not be zero.
Decimal costOf(const Decimal& amount, const Decimal& feeRate, const Decimal& exchangeRate)
{
    const Decimal fee = (amount * feeRate).setScale(p, R::Up);
    return divideUp(amount + fee, exchangeRate);
}

QString maxDepositAmount(const QString& availableFiatText, const Decimal& availableUsdt, const Decimal& exchangeRate,
                         const Decimal& feeRate)
{
    const Decimal fiat = parse(availableFiatText);
    if (exchangeRate.isZero() || fiat.isZero())
        return QStringLiteral("0");
    // Cut after p + 1 then down to p is the same as down to p at once.
    const Decimal start = fiat.divide(Decimal(1) + feeRate, p, R::Down);
    // The cost grows with the amount, so the first passing step down the 0.01 grid is found by
    // halving instead of stepping: at a rate of 1,000 a cent of USDT is a thousand grid steps.
    const Decimal step = Decimal::fromUnscaled(1, p);
    // k counts 0.01 steps down from start. With 1.005 USDT, rate 1000 and no fee, start is 1005
    // and costs 1.01, which is too much; the search ends at k = 500, amount 1000, cost 1.00.
    const auto passes = [&](qint64 k) { return costOf(start - step * Decimal(k), feeRate, exchangeRate) <= availableUsdt; };
    qint64 lo = 0;
    qint64 hi = start.movePointRight(p).integerPart().toPlainString().toLongLong(); // cost(0) is 0: always passes
    // When start itself is affordable the loop is skipped. With 100 USDT, rate 7.8 and fee 0.015,
    // start is 768.47, the fee 11.53 and the cost exactly 100.
    if (passes(0))
        hi = 0;
    // hi moves only to a k that passed and lo only past one that failed. As mid stays below hi,
    // the range shrinks each round and the loop ends with lo equal to hi.
    while (lo < hi) {
        const qint64 mid = lo + (hi - lo) / 2;
        if (passes(mid))
            hi = mid;
        else
            lo = mid + 1;
    }
    return (start - step * Decimal(hi)).truncate(p).toPlainString(true);
}

} // namespace ravu_card_deposit

namespace ravu_card_transfer {

using R = Decimal::Rounding;

std::optional<CardPayeeLimitItem> minLimitFor(const QList<CardPayeeLimitItem>& limits,
                                              std::optional<RavuCardVisaCardType> type)
{
    const PayeeLimitType kind = payee_limit_type::singleMinimumOf(type.value_or(RavuCardVisaCardType::physical));
    for (const CardPayeeLimitItem& i : limits)
        if (i.limitType == kind)
            return i;
    return std::nullopt;
}

// Unlike minLimitFor, there is no fallback to the physical card: without a chosen type there is no
// rate, and handleAmount then leaves its figures alone.
std::optional<CardPayeeRate> rateFor(const std::optional<QList<CardPayeeRate>>& rates,
                                     std::optional<RavuCardVisaCardType> type)
{
    if (!rates || !type)
        return std::nullopt;
    for (const CardPayeeRate& r : *rates)
        if (r.cardType == ravu_card_type::code(*type))
            return r;
    return std::nullopt;
}

Figures handleAmount(const QString& amountText, const std::optional<CardPayeeLimitItem>& minLimit,
                     const std::optional<CardPayeeRate>& rate, const Figures& previous)
{
    QString t = amountText.trimmed();
    t.remove(QLatin1Char(','));
    Figures f = previous;
    // Clearing the field drops the previous figures too and returns the defaults, so no
    // below-minimum flag remains.
    if (t.isEmpty())
        return Figures{};
    f.isAmountEmpty = false;
    const Decimal amount = Decimal::parse(t).value_or(Decimal());
    // A missing limit counts as a minimum of 0. An amount equal to the minimum is accepted.
    const Decimal minimum = minLimit && minLimit->payeeLimit ? ravu_card_deposit::parse(*minLimit->payeeLimit) : Decimal();
    f.isBelowMinimum = amount < minimum;
    // The flags are already updated here, while the fee, deduction and receipt stay as they were
    // in previous.
    if (!rate)
        return f;
    const Decimal feeRate = ravu_card_deposit::numberOf(rate->feeRate);
    const Decimal fx = ravu_card_deposit::numberOf(rate->rate);
    // The fee is charged on top and does not reduce the receipt: 100 at fee rate 0.0125 and rate
    // 7.1 gives fee 1.25, deduction 101.25 and receipt 710. Nothing is rounded here.
    f.transferFee = feeRate.isZero() ? Decimal() : amount * feeRate;
    f.actualDeduction = amount + f.transferFee;
    f.actualReceipt = fx.isZero() ? Decimal() : amount * fx;
    return f;
}

// Default Figures count as empty, so submitting is off before an amount is typed.
bool isSubmitEnabled(const Figures& f)
{
    return !f.isBelowMinimum && !f.isAmountEmpty;
}

QString feeRateText(const std::optional<CardPayeeRate>& rate)
{
    const Decimal f = rate ? ravu_card_deposit::numberOf(rate->feeRate) : Decimal();
    if (!f.isPositive())
        return QStringLiteral("-%");
    // Rounds up and drops trailing zeros, unlike the deposit's version: 0.00121 gives "0.13%" here
    // and "0.12%" there.
    return f.movePointRight(2).setScale(2, R::Up).toPlainString(true) + QLatin1Char('%');
}

QString exchangeRateText(const QString& unit, const std::optional<CardPayeeRate>& rate)
{
    // The rate is shown with all the decimals of its shortest text; the deposit's version cuts
    // after six.
    const QString r = rate && rate->rate ? card_number_style::shortestText(*rate->rate) : QStringLiteral("-");
    return QStringLiteral("1 ") + unit + QStringLiteral(" \u2248 ") + r + QLatin1Char(' ') + kReceiveCurrency;
}

QString currentUnit(const std::optional<RavuCardCardItem>& card, std::optional<RavuCardVisaCardType> type)
{
    // A present card decides the unit even if the chosen type has a different one.
    if (card)
        return card->coin;
    return type ? ravu_card_type::unit(*type) : QString();
}

QString displayUp(const Decimal& value)
{
    // Rounded up before formatting, so 1.251 shows as 1.26.
    return DecimalNumberFormatExtension::format(value.setScale(2, R::Up), 2, 2, true);
}

QString displayDownOrZero(const Decimal& value)
{
    return DecimalNumberFormatExtension::formatDownOrZeroStr(value, 2, true);
}

} // namespace ravu_card_transfer

/*
 * Computes the order form's figures from its texts with exact decimals and keeps no state between
 * calls. Input texts go through tryParse, and each caller decides whether unreadable text means an
 * empty result, zero or a fallback. Quotients go through divided, which refuses a divisor that is
 * not positive. The side and order type choose the formula and the rounding direction.
 */
#include "features/trade/spot/utils/spot_order_calc.h"

#include "features/trade/common/utils/dateformat.h"

namespace spot_calc {
namespace {

using R = Decimal::Rounding;

RoundingMode modeOf(R r)
{
    switch (r) {
    case R::Ceiling:
    case R::Up:
        return RoundingMode::ceil;
    case R::HalfUp:
        return RoundingMode::round;
    default:
        return RoundingMode::floor;
    }
}

// The fallback replaces an absent or unreadable price, but a readable "0" stays 0, so callers that
// divide still rely on the check in divided.
Decimal lastOr(const std::optional<QString>& last, int fallback)
{
    if (!last)
        return Decimal(fallback);
    return tryParse(*last).value_or(Decimal(fallback));
}

// a / b cut to `scale` digits in the given direction; nothing for a zero or negative divisor.
// A quotient that ends within the scale shows its own digits (2.5, never 2.5000); a longer one
// keeps every digit of the cut, zeros included (0.1501 cut to 3 digits is 0.150).
std::optional<QString> divided(const Decimal& a, const Decimal& b, int scale, R rounding, int minDigits = 0)
{
    if (!b.isPositive())
        return std::nullopt;
    scale = std::max(0, scale);
    const Decimal q = a.divide(b, scale, rounding);
    // Multiplying back shows whether the quotient was cut: 1 / 4 at scale 4 gives 0.25 and 0.25 *
    // 4 == 1, while 1 / 3 gives 0.3333 and 0.9999 != 1, so its four digits are kept.
    const bool ends = q * b == a;
    return format(q, scale, rounding, ends ? minDigits : std::max(minDigits, scale));
}

} // namespace

std::optional<Decimal> tryParse(const QString& text)
{
    // Blank text and text that fails the number check both give nothing, which lets callers tell
    // them from a typed 0.
    const QString t = StringExt::doubleSubmit(text.trimmed());
    if (t.isEmpty() || !StringExt::isNumber(t))
        return std::nullopt;
    return Decimal::parse(t);
}

Decimal parseOrZero(const QString& text) { return tryParse(text).value_or(Decimal()); }

QString format(const Decimal& value, int scale, R rounding, int minDigits)
{
    DecimalFormat f;
    f.scale = std::max(0, scale);
    f.mode = modeOf(rounding);
    f.isNeedGroupSeparator = false;
    f.minDigits = minDigits;
    return StringExt::toDecimalString(value, f).value_or(QString());
}

QString totalTransactionAmount(const QString& price, const QString& quantity, int side, const Precisions& p)
{
    const auto pr = tryParse(price);
    const auto q = tryParse(quantity);
    const Decimal product = pr.value_or(Decimal()) * q.value_or(Decimal());
    if (product.isZero())
        return (!pr || !q) ? QString() : QStringLiteral("0");
    // With price 0.1, quantity 0.33 and two quote digits, the product 0.033 becomes 0.04 for a buy
    // and 0.03 for a sell.
    return format(product, p.quoteCurrency(), side == buy ? R::Ceiling : R::Floor);
}

QString totalTransactionQuantity(const QString& price, const QString& total, int side, const Precisions& p)
{
    const auto pr = tryParse(price);
    const Decimal t = parseOrZero(total);
    if (!pr || !pr->isPositive() || t.isZero())
        return {};
    // A total of 10 at price 3 with two digits gives 3.33 for a buy and 3.34 for a sell.
    return divided(t, *pr, p.quantity(), side == buy ? R::Floor : R::Ceiling).value_or(QString());
}

QString totalFieldText(const QString& total, int precision)
{
    const QString text = scaleString(parseOrZero(total), std::max(0, precision), RoundingMode::round);
    // Without a point the zeros belong to the whole number; stripping them would turn 100 into 1.
    if (!text.contains(u'.'))
        return text;
    QString out = text;
    while (out.endsWith(u'0'))
        out.chop(1);
    if (out.endsWith(u'.'))
        out.chop(1);
    return out;
}

MaxFigures canBuyOrCanSell(int side, int orderType, const QString& availableQuote, const QString& availableBase,
                           const QString& price, const std::optional<QString>& last, const Precisions& p)
{
    const int a = p.quoteCurrency();
    const int b = p.quantity();
    const QString priceText = StringExt::doubleSubmit(price);
    MaxFigures out;
    if (side == sell) {
        const Decimal base = parseOrZero(availableBase);
        if (orderType == market) {
            out.canSellValue = format(base * lastOr(last, 0), a, R::Floor);
        } else if (!priceText.isEmpty()) {
            // A limit sell cuts the balance to the quantity precision before pricing it: 1.239 at
            // two digits and price 10 gives 12.3, where a market sell at the same price gives
            // 12.39.
            const Decimal cut = base.setScale(b, R::Floor);
            out.canSellValue = format(cut * parseOrZero(priceText), a, R::Floor);
        } else {
            out.canSellValue = format(Decimal(), a, R::Floor);
        }
        return out;
    }
    const Decimal quote = parseOrZero(availableQuote);
    const QString zero = format(Decimal(), b, R::Floor, b);
    if (orderType == market) {
        // A missing last price counts as 1, so 50 quote units show as 50.00 at two digits; a last
        // price of 0 gives the padded zero instead.
        out.canBuyValue = divided(quote, lastOr(last, 1), b, R::Floor, b).value_or(zero);
    } else {
        const auto pr = tryParse(priceText);
        out.canBuyValue = (!pr || pr->isZero()) ? zero : divided(quote, *pr, b, R::Floor, b).value_or(zero);
    }
    return out;
}

std::optional<QString> warehouseCalculation(int percent, int side, int orderType, int unitIndex,
                                            const QString& available, const QString& price,
                                            const std::optional<QString>& last, const Precisions& p)
{
    const Decimal A = parseOrZero(available);
    const Decimal pct(percent);
    const Decimal hundred(100);
    const int qp = p.quantity();
    const int pp = p.uiPrice();
    if (orderType == market) {
        const Decimal l = lastOr(last, 0);
        if (side == buy) {
            // The percentage and price share one divisor so that only one cut happens: 50 % of 100
            // at last price 3 is 5000 / 300, or 16.66 at two digits. A missing last price makes
            // the divisor 0 and fills in nothing.
            if (unitIndex == baseUnit)
                return divided(A * pct, hundred * l, qp, R::Floor);
            return divided(A * pct, hundred, pp, R::Floor);
        }
        if (unitIndex == baseUnit)
            return divided(A * pct, hundred, qp, R::Floor);
        // A balance below one quantity step, such as 0.009 with two digits, cannot fill even the
        // smallest step, so the amount is "0" whatever its value in quote currency.
        if (A < Decimal::fromUnscaled(1, qp))
            return QStringLiteral("0");
        return divided(A * l * pct, hundred, pp, R::Floor);
    }
    if (side == buy) {
        const QString priceText = StringExt::doubleSubmit(price);
        if (priceText.isEmpty())
            return std::nullopt;
        // An unreadable price parses to 0 here, and the zero divisor then gives nothing, as an
        // empty price does.
        return divided(A * pct, parseOrZero(priceText) * hundred, qp, R::Floor);
    }
    return divided(A * pct, hundred, qp, R::Floor);
}

QString marketBuyQuoteQty(const QString& quantity, const std::optional<QString>& last, const Precisions& p)
{
    return format(parseOrZero(quantity) * lastOr(last, 0), p.price(), R::Ceiling, p.price());
}

std::optional<QString> marketSellQuantity(const QString& amount, const std::optional<QString>& last,
                                          const Precisions& p)
{
    return divided(parseOrZero(amount), lastOr(last, 0), p.quantity(), R::Floor, p.quantity());
}

std::optional<QString> marketSellQuantityForCheck(const QString& amount, const std::optional<QString>& last,
                                                  const Precisions& p)
{
    // Rounding up keeps this figure from falling below what marketSellQuantity returns for the
    // same input: 10 at last price 3 gives 3.34 here and 3.33 there, with two digits each.
    return divided(parseOrZero(amount), lastOr(last, 0), p.baseCurrency(), R::Ceiling, p.baseCurrency());
}

NftFigures nftCount(const QString& price, const QString& quantity, int side, const Precisions& p)
{
    if (price.isEmpty() || quantity.isEmpty())
        return {QString(), QStringLiteral("0"), QStringLiteral("0")};
    const auto pr = tryParse(price);
    const auto q = tryParse(quantity);
    if (!pr || !q)
        return {QString(), QStringLiteral("0"), QStringLiteral("0")};
    const Decimal total = *pr * *q;
    const Decimal fee = total * Decimal(0);
    NftFigures out;
    out.total = format(total, p.price(), side == buy ? R::Ceiling : R::Floor);
    // The rounded total is read back so that totalWithFee agrees with the total shown; the fee
    // itself is always 0.
    const Decimal written = parseOrZero(out.total);
    out.feeAmount = fee.toPlainString(true);
    out.totalWithFee = (written + fee).toPlainString(true);
    return out;
}

bool priceDeviates(int side, int orderType, const QString& price, const std::optional<QString>& last)
{
    if (orderType == market)
        return false;
    const Decimal pr = parseOrZero(price);
    const Decimal l = lastOr(last, 1);
    if (l.isZero())
        return false;
    // (price - last) / last against ±5 %, compared without dividing: last × 0.05 is exact.
    const Decimal diff = pr - l;
    const Decimal band = l.abs() * Decimal::fromUnscaled(5, 2);
    const Decimal scaled = l.isNegative() ? -diff : diff;
    // The band's edge is still accepted: at last price 100 a buy deviates above 105 and a sell
    // below 95.
    return side == buy ? scaled > band : scaled < -band;
}

QString availableAmount(const QString& balance, const QString& frozen)
{
    // The difference is not clamped, so a frozen amount above the balance gives a negative text.
    return (parseOrZero(balance) - parseOrZero(frozen)).toPlainString(true);
}

} // namespace spot_calc

/*
 * Picks the localised wording for prizes and coupons from a type word and whichever figures came
 * with it. Types are first brought to one key form, then matched exactly where the wording is
 * specific and by contained word where unknown variants should still get a text. Missing figures
 * arrive as zero or less and lead to a more general wording or an empty string. The number helpers
 * differ in how they treat extra decimals, so they are not interchangeable.
 */
#include "features/event_contract/utils/event_contract_prize_labels.h"

#include "features/event_contract/models/event_contract_models.h"
#include "features/event_contract/utils/event_contract_format.h"
#include "l10n/lt.h"

#include <cmath>

namespace {

QString times(const Lt& lt, const QString& name, qint64 quantity)
{
    return lt.event_contract_prize_coupon_times(name, QString::number(quantity));
}

bool isWhole(double v)
{
    return std::isfinite(v) && v == std::trunc(v);
}

} // namespace

QString eventContractTypeKey(const QString& type)
{
    return type.trimmed().toUpper();
}

// The cut comes before the whole-number test, so 10.004 becomes 10.00 and prints as "10", while
// 10.509 prints as "10.50". Whole amounts from 1e9 up take the two-decimal path.
QString EventContractPrizeDetailLabel::formatStakeAmount(double amount)
{
    const double cut = eventContractTruncate2(amount);
    if (isWhole(cut) && std::fabs(cut) < 1e9)
        return QString::number(qint64(cut));
    return eventContractFormatUsdtTrunc2Plain(cut);
}

QString EventContractPrizeDetailLabel::formatFundPercent(double value)
{
    if (isWhole(value) && std::fabs(value) < 1e15)
        return QString::number(qint64(value));
    // Two fixed decimals guarantee a dot, which stops the loop before it can eat zeros of the
    // whole part: "12.50" gives "12.5", and 10.001 goes from "10.00" to "10." and then "10".
    QString s = QString::number(value, 'f', 2);
    while (s.endsWith(QLatin1Char('0')))
        s.chop(1);
    if (s.endsWith(QLatin1Char('.')))
        s.chop(1);
    return s;
}

QString EventContractPrizeDetailLabel::formatCashFeedbackSingleUsdt(const Lt& lt, double amount)
{
    return lt.event_contract_prize_cash_feedback() + QLatin1Char(' ') + eventContractFormatUsdtTrunc2(amount)
           + QStringLiteral(" USDT");
}

// Known types are matched first, each with its own fallback; the checks after them serve types not
// listed and go by the figures and contained words. The order matters, since a type such as
// CASH_BIG would also satisfy the later CASH test. The lambdas build a text only when its branch
// is taken.
QString EventContractPrizeDetailLabel::format(const Lt& lt, const QString& prizeType, qint64 quantity, double fundPercent,
                                              double amountMax, double amountMin, double singleCashUsdt)
{
    const QString t = eventContractTypeKey(prizeType);
    const auto fund = [&] {
        return fundPercent > 0 ? lt.event_contract_prize_fund_percent(formatFundPercent(fundPercent))
                               : lt.event_contract_reward_fund_title();
    };
    // Both ends must be above zero; with just one of them set the range is ignored and the single
    // amount or the quantity decides.
    const bool range = amountMin > 0 && amountMax > 0;
    const auto rangeText = [&] {
        return lt.event_contract_prize_cash_range_usdt(formatStakeAmount(amountMin), formatStakeAmount(amountMax));
    };
    const auto rebate = [&] {
        return quantity < 1 ? lt.event_contract_prize_cash_feedback() : times(lt, lt.event_contract_prize_cash_feedback(), quantity);
    };
    const auto points = [&] {
        return quantity < 1 ? lt.event_contract_prize_random_points_generic()
                            : lt.event_contract_prize_random_points(QString::number(quantity));
    };
    if (t == QLatin1String("FUND_PERCENT"))
        return fund();
    if (t == QLatin1String("CASH_FEEDBACK") || t == QLatin1String("CASH_BIG")) {
        if (range)
            return rangeText();
        if (singleCashUsdt > 0)
            return formatCashFeedbackSingleUsdt(lt, singleCashUsdt);
        return rebate();
    }
    // Differs from the rebate types only in the single amount, which is shown here without the
    // rebate name in front.
    if (t == QLatin1String("CASH")) {
        if (range)
            return rangeText();
        if (singleCashUsdt > 0)
            return lt.event_contract_amount_usdt(eventContractFormatUsdtTrunc2(singleCashUsdt));
        return rebate();
    }
    if (t == QLatin1String("FREE_COUPON"))
        return quantity < 1 ? lt.event_contract_coupon_name_free() : times(lt, lt.event_contract_coupon_name_free(), quantity);
    if (t == QLatin1String("DOUBLE_COUPON") || t == QLatin1String("DOUBLE_PROFIT"))
        return quantity < 1 ? lt.event_contract_coupon_name_double()
                            : times(lt, lt.event_contract_coupon_name_double(), quantity);
    if (t == QLatin1String("RANDOM_POINTS") || t == QLatin1String("POINTS"))
        return points();
    // For an unlisted type the percentage outranks every other figure, and the range comes next,
    // whatever words the type contains.
    if (fundPercent > 0)
        return lt.event_contract_prize_fund_percent(formatFundPercent(fundPercent));
    if (range)
        return rangeText();
    if (singleCashUsdt > 0 && t.contains(QLatin1String("CASH")))
        return lt.event_contract_amount_usdt(eventContractFormatUsdtTrunc2(singleCashUsdt));
    if (t.contains(QLatin1String("FREE")) && quantity >= 1)
        return times(lt, lt.event_contract_coupon_name_free(), quantity);
    if (t.contains(QLatin1String("DOUBLE")) && quantity >= 1)
        return times(lt, lt.event_contract_coupon_name_double(), quantity);
    // Without a quantity the result is empty here, while the listed points types above fall back
    // to a generic points text.
    if (t.contains(QLatin1String("POINTS")))
        return quantity >= 1 ? lt.event_contract_prize_random_points(QString::number(quantity)) : QString();
    return {};
}

bool EventContractCouponTicketLabel::isCouponPrizeType(const QString& prizeType)
{
    // Matching by contained word lets DOUBLE_PROFIT count as a coupon although COUPON is not in
    // it.
    const QString t = eventContractTypeKey(prizeType);
    return !t.isEmpty()
           && (t.contains(QLatin1String("COUPON")) || t.contains(QLatin1String("FREE")) || t.contains(QLatin1String("DOUBLE")));
}

QString EventContractCouponTicketLabel::couponName(const Lt& lt, const QString& type)
{
    const QString t = eventContractTypeKey(type);
    // DOUBLE is tested before FREE, so a type holding both words is named a double coupon. A plain
    // COUPON gets the general welfare label.
    if (t.contains(QLatin1String("DOUBLE")))
        return lt.event_contract_coupon_name_double();
    if (t.contains(QLatin1String("FREE")))
        return lt.event_contract_coupon_name_free();
    return lt.event_contract_welfare_coupon_label();
}

QString EventContractCouponTicketLabel::leftLine(const Lt& lt, const QString& type, const QString& quantityText,
                                                 std::optional<qint64> quantity)
{
    const QString name = couponName(lt, type);
    // A given quantity of at least 1 wins over the text. Otherwise the text must be a whole number
    // by itself: " 3 " gives 3, while "3 coupons" fails to parse and leaves the bare name.
    if (!quantity || *quantity < 1) {
        bool ok = false;
        const qint64 n = quantityText.trimmed().toLongLong(&ok);
        if (ok && n > 0)
            quantity = n;
    }
    if (!quantity || *quantity < 1)
        return name;
    return times(lt, name, *quantity);
}

// ---- the coupon's own labels ------------------------------------------------------------------------

QString EventContractCoupon::formatStakeAmount(double amount)
{
    // The 1e15 limit keeps the conversion to qint64 in range. Unlike the prize label's function of
    // the same name, this one rounds: 10.456 gives "10.46" here and "10.45" there.
    if (isWhole(amount) && std::fabs(amount) < 1e15)
        return QString::number(qint64(amount));
    return QString::number(amount, 'f', 2);
}

QString EventContractCoupon::hubLeftTypeLabel(const Lt& lt) const
{
    // The two known kinds use localised names even when typeName is set; typeName serves the other
    // kinds, and the type word is the last resort.
    if (isFreeOrder())
        return lt.event_contract_coupon_name_free();
    if (isDoubleProfit())
        return lt.event_contract_coupon_name_double();
    if (!typeName.trimmed().isEmpty())
        return typeName.trimmed();
    return EventContractCouponTicketLabel::couponName(lt, type);
}

QString EventContractCoupon::stakeUsageRestrictionLine(const Lt& lt) const
{
    // A bound of zero or less means there is no such limit. With neither bound set, the general
    // usage text is returned.
    if (minStake > 0 && maxStake > 0)
        return lt.event_contract_coupon_stake_range(formatStakeAmount(minStake), formatStakeAmount(maxStake));
    if (minStake > 0)
        return lt.event_contract_coupon_stake_min(formatStakeAmount(minStake));
    if (maxStake > 0)
        return lt.event_contract_coupon_stake_max(formatStakeAmount(maxStake));
    return lt.event_contract_reward_win_dialog_detail_usage();
}

QString EventContractCoupon::validityLine(const Lt& lt) const
{
    // The hub card promises the welfare coupon for the long term, whatever its expiry time.
    return lt.event_contract_coupon_validity_long_term();
}

bool EventContractCoupon::isExpiringSoon(qint64 nowMs) const
{
    // An expiry time of zero or less counts as none. Both times are in milliseconds.
    if (!isAvailable() || expireTime <= 0)
        return false;
    // Whole days, truncated toward zero: within a day after the expiry the count is still 0.
    constexpr qint64 dayMs = 24LL * 3600 * 1000;
    const qint64 days = (expireTime - nowMs) / dayMs;
    // Because the days are truncated, 7 days and 23 hours left still counts as 7 and is soon,
    // while a full 8 days is not.
    return days >= 0 && days <= 7;
}

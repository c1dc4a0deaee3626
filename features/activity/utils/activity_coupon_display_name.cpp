#include "features/activity/utils/activity_coupon_display_name.h"

#include "l10n/lt.h"

QString getActivityCouponDisplayName(const std::optional<QString>& code)
{
    const Lt& lt = Lt::of();
    if (!code || code->isEmpty())
        return lt.choose_coupons_name_default();
    const QString& c = *code;
    const qsizetype cut = c.indexOf(u'_');
    if (cut > 0 && cut < c.size() - 1 && c.left(cut) == QLatin1String("AIFIX30"))
        return lt.coupon_aifix30_xx(c.mid(cut + 1));
    if (c == QLatin1String("AIFIX"))
        return lt.choose_coupons_name_vevoz();
    for (const char* days : {"30", "90", "180", "360"})
        if (c == QLatin1String("AIFIX") + QLatin1String(days))
            return lt.ai_bot_investment_days_coupon(QString::fromLatin1(days));
    if (c == QLatin1String("PHCBTC"))
        return lt.coupon_phc_btc();
    if (c == QLatin1String("PHCPHONE"))
        return lt.coupon_phc_phone();
    if (c == QLatin1String("TNP") || c == QLatin1String("TYFP"))
        return lt.coupon_thank_you();
    if (c == QLatin1String("TICKET"))
        return lt.activity_new_ticket();
    return c;
}

QString getAvailableCouponDisplayName(const std::optional<QString>& code)
{
    const Lt& lt = Lt::of();
    if (code == QStringLiteral("CASH"))
        return lt.choose_coupons_name_vevoz();
    if (code == QStringLiteral("FUNDING"))
        return lt.choose_coupons_name_funding();
    return lt.choose_coupons_name_default();
}

/*
 * Turns a coupon record into the map of texts and flags its card draws, and builds the title and
 * body of the dialog shown after a claim. The same record reads differently by tab, since the tab
 * picks the badge, the dimming and the claim button. The time passed in matters on the active tab
 * alone, where a coupon outside its validity period is dimmed and shows a time difference instead
 * of its expiry.
 */
#include "features/trade/coupons/controller/coupon_card_rows.h"

#include "common/extensions/string_ext.h"
#include "l10n/lt.h"
#include "l10n/lt_runtime.h"
#include "l10n/lt_text.h"

namespace {

QString cardTitle(const CouponPageItem& item, CouponBizType biz)
{
    // A record without a type compares unequal, so it is titled as a deduction coupon, though its
    // "kind" below stays empty.
    const bool gold = item.couponType == CouponType::experienceGold;
    if (biz == CouponBizType::future)
        return lt(gold ? "futures_experience_gold" : "futures_deduction");
    return lt(gold ? "spot_experience_gold" : "spot_deduction");
}

} // namespace

QVariantMap couponCardRow(const CouponPageItem& item, CouponBizType biz, UserCouponStatus tab, qint64 nowMs)
{
    const QString unit = item.displayUnit();
    const bool notYet = tab == UserCouponStatus::active && !item.isInValidityPeriod(nowMs);
    const bool spent = tab == UserCouponStatus::used || tab == UserCouponStatus::expire || tab == UserCouponStatus::risk;
    // Stays empty for experience gold on the active and init tabs; used and expired coupons get
    // their badge whatever their type.
    QString badge;
    if (tab == UserCouponStatus::used)
        badge = QStringLiteral("used");
    else if (tab == UserCouponStatus::expire || tab == UserCouponStatus::risk)
        badge = QStringLiteral("expired");
    else if ((tab == UserCouponStatus::active || tab == UserCouponStatus::init) && item.couponType == CouponType::deduction)
        badge = QStringLiteral("deduct");
    const QString expire = Lt::of().coupon_validity(item.displayCouponExpireTime());
    QVariantMap row;
    row.insert(QStringLiteral("title"), cardTitle(item, biz));
    row.insert(QStringLiteral("kind"), item.couponType ? couponTypeKey(*item.couponType) : QString());
    row.insert(QStringLiteral("faceValue"), item.displayDistributeAmount());
    row.insert(QStringLiteral("unit"), unit);
    row.insert(QStringLiteral("usedPercent"), item.usedPercent());
    row.insert(QStringLiteral("usedText"), item.displayUsedAmount() + QLatin1Char(' ') + unit);
    row.insert(QStringLiteral("remainText"), item.displayRemainAmount() + QLatin1Char(' ') + unit);
    row.insert(QStringLiteral("usedLine"), Lt::of().coupon_used_tips(item.displayUsedAmount() + QLatin1Char(' ') + unit,
                                                                     item.displayRemainAmount() + QLatin1Char(' ') + unit));
    // An active coupon outside its period shows the time difference here; "expireLine" keeps the
    // expiry text in either case.
    row.insert(QStringLiteral("validity"), notYet ? item.displayDiffTime(nowMs) : expire);
    row.insert(QStringLiteral("expireLine"), expire);
    row.insert(QStringLiteral("badge"), badge);
    row.insert(QStringLiteral("deductText"), lt("coupon_deduction") + item.deductionRatio() + QLatin1Char('%'));
    row.insert(QStringLiteral("dimmed"), spent || notYet);
    row.insert(QStringLiteral("claimable"), tab == UserCouponStatus::init);
    return row;
}

QString couponClaimedTitle(CouponType type, const QString& amountText)
{
    return LtRuntime::messageByKey(type == CouponType::experienceGold ? QStringLiteral("coupon_title_claimed_experience_gold")
                                                                      : QStringLiteral("coupon_title_claimed_deduction"),
                                   {amountText});
}

QString couponClaimedContent(CouponType type, CouponBizType biz)
{
    if (type != CouponType::experienceGold)
        return lt("coupon_content_claimed_deduction");
    // The account name fills the placeholder of the text, so the same sentence serves both
    // businesses.
    const QString account = lt(biz == CouponBizType::future ? "home_futures" : "flutter_spot");
    return StringExt::format(lt("coupon_content_claimed_experience_gold"), {account});
}

/*
 * Turns member and order records into the values a row draws: badge pictures, tags, times and
 * status texts. orderRow calls the time and status helpers and has a fallback for each missing
 * value, so its map has the same nine keys for every order.
 */
#include "features/my_team/models/team_rows.h"

#include "common/extensions/number_format_extension.h"
#include "common/theme/app_theme_data.h"
#include "features/ai/models/ai_record_kinds.h"
#include "common/utils/my_utils.h"
#include "l10n/lt_text.h"

#include <QDateTime>

namespace team_rows {

QString memberBadge(qint64 level, bool dark)
{
    // Level 6 gives vip_intro_6_light in the light theme and vip_intro_6 in the dark one; level 7
    // gives vip_intro_7 in both.
    return MyUtils::urlSpit(QStringLiteral("vip_intro_%1%2").arg(level).arg(level <= 6 && !dark ? QStringLiteral("_light") : QString()));
}

QString memberBadge(qint64 level)
{
    return memberBadge(level, isDarkMode());
}

QVariantList typeWidget(const MyTeamMemberBeanDataContent& m)
{
    // Without a gap value the referral tag is left out too, even when a referral type is there.
    if (!m.vipDiff.has_value())
        return {};
    return MyUtils::getTypeUI(m.referralType.isText() ? m.referralType.text() : QString(),
                              m.vipDiff.isText() ? m.vipDiff.text() : QString());
}

QString formatTimestamp(std::optional<qint64> ms)
{
    if (!ms)
        return QString();
    const QDateTime t = QDateTime::fromMSecsSinceEpoch(*ms).toLocalTime();
    return t.isValid() ? t.toString(QStringLiteral("yyyy/MM/dd HH:mm:ss")) : QString::number(*ms);
}

QString getStatusText(qint64 orderStatus)
{
    return orderStatus == 1 ? lt("my_team_investing") : lt("my_team_text_17");
}

QVariantMap orderRow(const TeamOrderItems& o, AmountLabel label)
{
    const bool minted = o.productType.value_or(0) == 1;
    const QString remark = o.remark.value_or(QString());
    // A minted order shows its quantity in USDQ, any other its currencyQuantity in its own
    // currency; both are cut to four places.
    const QString amount =
        minted ? StringDecimalExtension::formatDownOrZeroStrAi(o.quantity ? ai_num::shortestText(*o.quantity) : QString(), 4) + QStringLiteral("USDQ")
               : StringDecimalExtension::formatDownOrZeroStrAi(o.currencyQuantity.text(), 4) + o.currency.value_or(QString()).toUpper();
    // Changes the label only. Under AmountLabel::mint an order that was not minted keeps its own
    // currency, and "minted" stays false.
    const bool mintLabel = minted || label == AmountLabel::mint;
    return {{"name", remark.isEmpty() ? o.userName.value_or(QString()) : remark},
            {"uid", o.userId ? QString::number(*o.userId) : QString()},
            {"product", o.productName.value_or(QString())},
            {"status", getStatusText(o.orderStatus.value_or(0))},
            {"amountLabel", mintLabel ? lt("my_team_mint_amount") : lt("ai_text_order_amount")},
            {"amount", amount},
            {"minted", minted},
            {"period", QStringLiteral("%1/%2").arg(o.overPeriod.value_or(0)).arg(o.hostingPeriod.value_or(0))},
            {"time", formatTimestamp(o.createTime)}};
}

} // namespace team_rows

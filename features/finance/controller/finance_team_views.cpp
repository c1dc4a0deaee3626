#include "features/finance/controller/finance_team_views.h"

#include "features/finance/utils/localized_string.h"
#include "l10n/lt_text.h"

#include <QColor>
#include <algorithm>

using LocalizedString::kSecondsFormat;

namespace {

QString str(const std::optional<QString>& v) { return v.value_or(QString()); }
QString uidText(const std::optional<qint64>& uid) { return QStringLiteral("UID: ") + QString::number(uid.value_or(0)); }
QString localTime(const std::optional<QString>& v, const QString& pattern)
{
    return v ? LocalizedString::toLocalTime(*v, pattern) : QString();
}

} // namespace

namespace finance_team {

double toolbarOpacity(double offset, double heightFactor)
{
    const double span = 140.0 * (heightFactor > 0 ? heightFactor : 1.0);
    return std::clamp((140.0 - offset) / span, 0.0, 1.0);
}

FinanceTeamHeader header(const std::optional<FinanceTeamLevelModel>& level)
{
    const qint64 l = level ? level->level.value_or(0) : 0;
    qint64 icons = 0;
    if (level)
        icons = l >= 5 ? level->iconDirectMaxCount.value_or(3) : level->subRequireCount.value_or(0);
    const qint64 highlighted = level ? level->subCount.value_or(0) : 0;
    QVariantList persons;
    for (qint64 i = 0; i < std::min<qint64>(icons, 50); ++i)
        persons << (i < highlighted);
    const Quota q = level ? quota(level->teamStakingValue, level->teamRequireStakingValue, level->level)
                          : quota(std::nullopt, std::nullopt, std::nullopt);
    return {persons,
            l >= 1 && l <= 4 ? lt("finance_team_users") : lt("finance_team_direct_users"),
            q.fraction,
            q.label};
}

QVariantMap levelSheet(const FinanceTeamLevelModel& level)
{
    return {{"title", lt("finance_current_vip_level", {str(level.levelCode)})},
            {"levelIcon", levelIcon(level.level.value_or(0))},
            {"hintTitle", level.standardsHintTitle2()},
            {"content1", level.standardsHintContent1()},
            {"content2", level.standardsHintContent2()},
            {"showTips", level.showTips.value_or(false)},
            {"tips", level.upgradeTips()}};
}

QVariantMap row(const QString& title, const QString& percentage, const QString& amount)
{
    return FianceMyTeamMemberStatisticsData{title, percentage, amount}.toMap();
}

QVariantList userTypeRows(const std::optional<FinanceTeamOverviewModel>& o)
{
    if (!o)
        return {row(lt("finance_direct_users"), "0%", "0"), row(lt("finance_bate_users"), "0%", "0"),
                row(lt("finance_other_users"), "0%", "0")};
    using FinanceTeamJson::digits;
    return {row(lt("finance_direct_users"), share(o->directUserCount, o->userCount), digits(o->directUserCount)),
            row(lt("finance_bate_users"), share(o->indirectUserCount, o->userCount), digits(o->indirectUserCount)),
            row(lt("finance_other_users"), share(o->otherUserCount, o->userCount), digits(o->otherUserCount))};
}

QVariantList userStageRows(const std::optional<FinanceTeamOverviewModel>& o)
{
    if (!o)
        return {row(lt("finance_register_users"), "0%", "0"), row(lt("finance_financial_users"), "0%", "0"),
                row(lt("finance_pledged_users"), "0%", "0")};
    using FinanceTeamJson::digits;
    const bool any = o->userCount.value_or(0) != 0;
    return {row(lt("finance_register_users"), any ? QStringLiteral("100%") : QStringLiteral("0%"), digits(o->userCount)),
            row(lt("finance_financial_users"), share(o->earnUserCount, o->userCount), digits(o->earnUserCount)),
            row(lt("finance_pledged_users"), share(o->stakingUserCount, o->userCount), digits(o->stakingUserCount))};
}

QVariantList orderRows(const std::optional<FinanceTeamYesterdayStatisticModel>& y)
{
    if (!y)
        return {row(lt("finance_added_orders"), "0", "0"), row(lt("finance_repeat_orders"), "0", "0"),
                row(lt("total"), "0", "0")};
    const QString usdt = QStringLiteral("usdt");
    const QString zero = QStringLiteral("0.00");
    const Decimal count = y->stakingOrderCount.value_or(Decimal()) + y->reinvestOrderCount.value_or(Decimal());
    const Decimal value = y->stakingValue.value_or(Decimal()) + y->reinvestValue.value_or(Decimal());
    return {row(lt("finance_added_orders"), quantity(y->stakingOrderCount), amount(y->stakingValue, usdt, zero)),
            row(lt("finance_repeat_orders"), quantity(y->reinvestOrderCount), amount(y->reinvestValue, usdt, zero)),
            row(lt("total"), quantity(count), amount(value, usdt, zero))};
}

QVariantList expiredOrderRows(const std::optional<FinanceTeamYesterdayStatisticModel>& y)
{
    if (!y)
        return {row(lt("finance_maturity_order"), "0", "0")};
    return {row(lt("finance_maturity_order"), quantity(y->expiredOrderCount),
                amount(y->expiredOrderValue, QStringLiteral("usdt"), QStringLiteral("0.00")))};
}

QVariantMap memberCard(const FinanceTeamSearchMemberModel& m, const QString& remark)
{
    const QString usdt = QStringLiteral("USDT");
    return {{"avatar", str(m.avatar)},
            {"name", remark.isEmpty() ? str(m.nickname) : remark},
            {"level", optionalLevel(m.levelInt)},
            {"uid", uidText(m.uid)},
            {"registerTime", lt("finance_register_time", {localTime(m.registerTime, "yyyy/MM/dd")})},
            {"teamSize", QString::number(m.teamUserCount.value_or(0))},
            {"earning", amount(m.stakingEarning, QStringLiteral("ROZIVU"), QStringLiteral("0")) + QStringLiteral(" ROZIVU")},
            {"earningValue", QStringLiteral("≈ ") + amount(m.stakingEarningVal, usdt, QStringLiteral("0"))
                                 + QStringLiteral(" USDT")},
            {"stakeValue", amount(m.stakingAmount, usdt, QStringLiteral("0")) + QStringLiteral(" USDT")},
            {"teamStakeValue", amount(m.teamStakingAmount, usdt, QStringLiteral("0")) + QStringLiteral(" USDT")}};
}

FinanceTeamListHeader memberListHeader(int type, const std::optional<FinanceTeamSearchModel>& answer)
{
    const char* title = type == 1 ? "finance_direct_history_profit"
                        : type == 2 ? "finance_bate_history_profit"
                                    : "finance_other_users_history_profit";
    const char* tip = type == 1 ? "finance_direct_history_profit_tips"
                      : type == 2 ? "finance_indirect_history_pledge_profit_tips"
                                  : "finance_other_user_history_pledge_value";
    const auto earning = answer ? answer->stakingEarning : std::nullopt;
    const auto value = answer ? answer->stakingEarningVal : std::nullopt;
    return {lt(title), lt(tip), amount(earning, QStringLiteral("ROZIVU"), QStringLiteral("0.00")) + QStringLiteral(" ROZIVU"),
            QStringLiteral("≈ ") + amount(value, QStringLiteral("USDT"), QStringLiteral("0.00")) + QStringLiteral(" USDT")};
}

QStringList memberListTitles(const std::optional<FinanceTeamSearchModel>& a)
{
    const QString dot = QStringLiteral("•");
    const FinanceTeamSearchModel none;
    const FinanceTeamSearchModel& m = a ? *a : none;
    return {lt("finance_direct") + dot + m.formatDirectUserCount(),
            lt("finance_bate") + dot + m.formatIndirectUserCount(),
            lt("other") + dot + m.formatOtherUserCount()};
}

QVariantMap stakingUser(const FinanceTeamSearchMemberModel& m, int type)
{
    return {{"avatar", str(m.avatar)},
            {"name", str(m.nickname)},
            {"level", optionalLevel(m.levelInt)},
            {"uid", uidText(m.uid)},
            {"label", type == 1 ? lt("finance_current_pledge_value") : lt("finance_history_pledge_value")},
            {"value", amount(m.stakingValue.value_or(Decimal()), QStringLiteral("usdt"), {}) + QStringLiteral(" USDT")},
            {"registerTime", localTime(m.registerTime, kSecondsFormat)},
            {"earnOpenTime", localTime(m.earnOpenTime, kSecondsFormat)}};
}

QStringList stakingUserTitles(const std::optional<FinanceTeamStakingInfoModel>& a)
{
    const FinanceTeamStakingInfoModel none;
    const FinanceTeamStakingInfoModel& m = a ? *a : none;
    return {lt("finance_current_staking_user") + u'(' + m.formatCurrentStakingUserCount() + u')',
            lt("finance_history_staking_user") + u'(' + m.formatHistoryStakingUserCount() + u')',
            lt("finance_unstaking_user") + u'(' + m.formatUnstakedUserCount() + u')'};
}

QVariantMap statusChip(FinanceOrderStatus status)
{
    QColor tint = FinanceOrderStatusEx::color(status);
    tint.setAlphaF(0.08);
    return {{"title", FinanceOrderStatusEx::title(status)},
            {"color", FinanceOrderStatusEx::color(status)},
            {"tint", tint}};
}

QVariantMap orderCard(const FinanceTeamStakingContentModel& o)
{
    return {{"chip", statusChip(o.shownStatus())},
            {"name", str(o.nickname)},
            {"level", optionalLevel(o.levelInt)},
            {"uid", QStringLiteral("UID: ") + (o.uid ? *o.uid : QStringLiteral("0"))},
            {"pair", str(o.coin) + u'+' + str(o.baseCoin)},
            {"value", amount(o.stakingValue, QStringLiteral("USDT"), QStringLiteral("0.00")) + QStringLiteral(" USDT")},
            {"settleTime", localTime(o.settleTime, kSecondsFormat)}};
}

QVariantMap pledgeOrderRow(const FinanceTeamStakingContentModel& o)
{
    return {{"coin", o.coinFormat()},
            {"chip", statusChip(o.shownStatus())},
            {"value", amount(o.stakingValue, QStringLiteral("USDT"), QStringLiteral("0.00")) + QStringLiteral(" USDT")},
            {"settleTime", o.settleTime ? localTime(o.settleTime, kSecondsFormat) : localTime(o.settlementTime, kSecondsFormat)}};
}

QVariantMap orderSheet(const FinanceTeamStakingContentModel& o)
{
    const LocalizedString::ScaleOptions spot{true, true, true};
    const auto price = [&spot](const std::optional<Decimal>& p, const std::optional<QString>& coin) {
        const QString v = p ? LocalizedString::scaleFormat(p->toPlainString(), str(coin), spot) : QStringLiteral("0.00");
        return v + QStringLiteral(" USDT/") + str(coin);
    };
    QStringList prices;
    if (o.isShowCoinPrice())
        prices << price(o.coinPrice, o.coin);
    prices << price(o.qvPrice, o.baseCoin);
    const QString stakeDays = o.stakeDays ? QString::number(*o.stakeDays) : QString();
    return {{"value", amount(o.stakingValue, QStringLiteral("USDT"), QStringLiteral("0.00"))},
            {"chip", statusChip(o.shownStatus())},
            {"pledgeAmount", o.pledgeAmount()},
            {"prices", prices},
            {"stakeDays", lt("common_days", {stakeDays})},
            {"rate", QStringLiteral("/") + o.dailyRateFormat() + u'%'},
            {"autoMake", o.isAutoMake.value_or(false) ? lt("common_open") : lt("common_close")},
            {"createTime", localTime(o.createTime, kSecondsFormat)},
            {"settleTime", o.settleTime ? localTime(o.settleTime, kSecondsFormat) : localTime(o.settlementTime, kSecondsFormat)}};
}

QString statusParameter(FinanceOrderStatus status)
{
    return status == FinanceOrderStatus::all ? QString() : QString::number(int(status));
}

} // namespace finance_team

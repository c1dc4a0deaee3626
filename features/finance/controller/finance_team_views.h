#pragma once
// What the earn team screens draw, computed from the records as maps QML binds to. Pure: the
// table tests read them without a window.
#include "features/finance/models/finance_team_model.h"

#include <QVariantList>
#include <QVariantMap>

namespace finance_team {

/// The header's background opacity at a vertical scroll offset (pixels): (140 − offset) over 140
/// design units scaled by the height factor, kept within 0 to 1.
double toolbarOpacity(double offset, double heightFactor);

/// The team header: level icon, whether the badge opens the level sheet, the referral icons
/// (true = highlighted), the member chip's text and the quota bar.
QVariantMap header(const std::optional<FinanceTeamLevelModel>& level);
/// The level sheet's texts.
QVariantMap levelSheet(const FinanceTeamLevelModel& level);

/// A table row: "title", "percentage", "amount".
QVariantMap row(const QString& title, const QString& percentage, const QString& amount);
/// The members tab's two tables from an overview: user types, then user stages.
QVariantList userTypeRows(const std::optional<FinanceTeamOverviewModel>& overview);
QVariantList userStageRows(const std::optional<FinanceTeamOverviewModel>& overview);
/// The order-data tab's rows from yesterday's figures: new, reinvested, total; then expired.
QVariantList orderRows(const std::optional<FinanceTeamYesterdayStatisticModel>& yesterday);
QVariantList expiredOrderRows(const std::optional<FinanceTeamYesterdayStatisticModel>& yesterday);

/// A member card; `remark` replaces the nickname when not empty.
QVariantMap memberCard(const FinanceTeamSearchMemberModel& member, const QString& remark = {});
/// The header of a member list tab: title, tip, earnings and their USDT value.
QVariantMap memberListHeader(int type, const std::optional<FinanceTeamSearchModel>& answer);
/// The three member-list tab titles ("Direct•12").
QStringList memberListTitles(const std::optional<FinanceTeamSearchModel>& answer);

/// A row of the staking users (types 1 and 2) or a non-staking card (type 3).
QVariantMap stakingUser(const FinanceTeamSearchMemberModel& member, int type);
QStringList stakingUserTitles(const std::optional<FinanceTeamStakingInfoModel>& answer);

/// A status chip: title, colour and its 8 % tint.
QVariantMap statusChip(FinanceOrderStatus status);
/// An order card of the team staking lists.
QVariantMap orderCard(const FinanceTeamStakingContentModel& order);
/// A row of a member's staking detail.
QVariantMap pledgeOrderRow(const FinanceTeamStakingContentModel& order);
/// The order detail sheet: value, chip and its label rows.
QVariantMap orderSheet(const FinanceTeamStakingContentModel& order);

/// The request's "status": "" for all, else the status's position.
QString statusParameter(FinanceOrderStatus status);

} // namespace finance_team

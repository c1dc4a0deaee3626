#pragma once
// What the earn team screens draw, computed from the records as values and maps QML binds to.
// Pure: the table tests read them without a window.
#include "features/finance/models/finance_team_model.h"

#include <QObject>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

/// The team header under its level badge: the referral icons (true = highlighted), the member
/// chip's text and the quota bar.
struct FinanceTeamHeader
{
    Q_GADGET
    QML_VALUE_TYPE(financeTeamHeader)
    Q_PROPERTY(QVariantList persons MEMBER persons)
    Q_PROPERTY(QString chip MEMBER chip)
    Q_PROPERTY(double quotaFraction MEMBER quotaFraction)
    Q_PROPERTY(QString quotaLabel MEMBER quotaLabel)

public:
    QVariantList persons;
    QString chip;
    double quotaFraction = 0;
    QString quotaLabel;
    bool operator==(const FinanceTeamHeader&) const = default;
};

/// The header of a member list tab: title, tip, earnings and their USDT value.
struct FinanceTeamListHeader
{
    Q_GADGET
    QML_VALUE_TYPE(financeTeamListHeader)
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(QString tip MEMBER tip)
    Q_PROPERTY(QString earning MEMBER earning)
    Q_PROPERTY(QString earningValue MEMBER earningValue)

public:
    QString title, tip, earning, earningValue;
    bool operator==(const FinanceTeamListHeader&) const = default;
};

namespace finance_team {

/// A member's level for its badge: the number, or nothing (the badge then shows level 0).
inline QVariant optionalLevel(const std::optional<qint64>& level) { return level ? QVariant(*level) : QVariant(); }

/// The header's background opacity at a vertical scroll offset (pixels): (140 − offset) over 140
/// design units scaled by the height factor, kept within 0 to 1.
double toolbarOpacity(double offset, double heightFactor);

FinanceTeamHeader header(const std::optional<FinanceTeamLevelModel>& level);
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
FinanceTeamListHeader memberListHeader(int type, const std::optional<FinanceTeamSearchModel>& answer);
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

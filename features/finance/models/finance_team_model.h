#pragma once
#include <QStringList>
// The earn team's records: the home page's overview, level and yesterday's figures, the member
// search, the staking users of a member's team, one member's staking and one staking order.
//
// Reading is lenient: integers come only from JSON integers, texts only from JSON strings and
// booleans only from JSON booleans; anything else leaves the field unset. A decimal takes any JSON
// number or a numeric text, so a back end that sends 100 for 100.0 still shows 100.00. The few
// decimals a record cannot do without throw FinanceFormatError when missing or not numeric.
#include "features/finance/models/finance_enums.h"
#include "features/finance/models/finance_json.h"
#include "platform/core/ordered_json.h"
#include "platform/decimal/decimal.h"

#include <QJsonObject>
#include <QList>
#include <QString>
#include <QVariantMap>
#include <optional>

namespace FinanceTeamJson {
/// Any JSON number, or a text holding a decimal number; unset otherwise.
std::optional<Decimal> decimal(const QJsonObject& o, const char* key);
/// As decimal(), but a missing, null or non-numeric value throws FinanceFormatError.
Decimal requiredDecimal(const QJsonObject& o, const char* key);
/// The value's digits for display: unset reads `absent`.
QString digits(const std::optional<qint64>& v, const QString& absent = QStringLiteral("0"));
/// The plain text of a decimal (no exponent), or `absent`.
QString plain(const std::optional<Decimal>& v, const QString& absent = QString());
} // namespace FinanceTeamJson

struct FinanceTeamOverviewModel
{
    std::optional<qint64> userCount, directUserCount, indirectUserCount, otherUserCount, earnUserCount,
        stakingUserCount;
    Decimal teamStakingValue;
    std::optional<qint64> processOrderCount;
    Decimal processOrderValue;

    static FinanceTeamOverviewModel fromJson(const QJsonObject& json);
    /// The keys in the record's order.
    OrderedJson toJson() const;
};

struct FinanceTeamLevelModel
{
    std::optional<QString> nickname, avatar;
    std::optional<qint64> level;
    std::optional<QString> levelCode, nextLevelCode;
    std::optional<qint64> subCount, subRequireCount;
    Decimal teamStakingValue, teamRequireStakingValue, iconDividendRate, iconMaxDividendRate;
    std::optional<qint64> iconDirectMaxCount, enjoyedDay, leftDay, reckonLevel;
    QString reckonLevelCode;
    std::optional<bool> showTips;

    static FinanceTeamLevelModel fromJson(const QJsonObject& json);
    /// The keys in the record's order.
    OrderedJson toJson() const;

    /// The level sheet's texts: the heading, the two criteria and the re-evaluation notice.
    QString standardsHintTitle2() const;
    QString standardsHintContent1() const;
    QString standardsHintContent2() const;
    QString upgradeTips() const;
    /// The referral icons' explanation in the team header.
    QString teamMemberTips() const;
};

/// One row of the team tables: a label, a proportion or quantity, and a count or value.
struct FianceMyTeamMemberStatisticsData
{
    QString title, percentage, amount;
    QVariantMap toMap() const { return {{"title", title}, {"percentage", percentage}, {"amount", amount}}; }
};

struct FinanceTeamYesterdayStatisticModel
{
    std::optional<Decimal> userCount, userChangeRate, earnUserCount, earnUserChangeRate, stakingUserCount,
        stakingUserChangeRate, stakingOrderCount, stakingOrderChangeRete, stakingValue, stakingValueChangeRate,
        reinvestValue, reinvestValueChangeRate, reinvestOrderCount, expiredOrderCount, expiredOrderValue,
        autoMakeOrderCount, directEarning, directEarningVal, indirectEarning, indirectEarningVal;

    /// A present value that is no number throws FinanceFormatError.
    static FinanceTeamYesterdayStatisticModel fromJson(const QJsonObject& json);
    /// The keys in the record's order.
    OrderedJson toJson() const;
};

struct FinanceTeamSearchMemberModel
{
    std::optional<QString> avatar, nickname;
    std::optional<qint64> uid, userId, levelInt;
    std::optional<QString> level;
    std::optional<Decimal> stakingEarning, stakingEarningVal, stakingValue;
    std::optional<qint64> teamUserCount;
    std::optional<Decimal> stakingAmount, teamStakingAmount;
    std::optional<QString> registerTime, earnOpenTime;

    static FinanceTeamSearchMemberModel fromJson(const QJsonObject& json);
    /// Every key but "stakingValue".
    /// The keys in the record's order.
    OrderedJson toJson() const;
};

struct FinanceTeamSearchModel
{
    std::optional<QList<FinanceTeamSearchMemberModel>> records;
    std::optional<qint64> total, size, current, directUserCount, indirectUserCount, otherUserCount, userCount;
    std::optional<Decimal> stakingEarning, stakingEarningVal;
    std::optional<qint64> pages;

    static FinanceTeamSearchModel fromJson(const QJsonObject& json);
    /// The keys in the record's order.
    OrderedJson toJson() const;
    /// Tab-title counts: the digits up to 999, "999+" from 1000, "0" when not sent.
    QString formatDirectUserCount() const;
    QString formatIndirectUserCount() const;
    QString formatOtherUserCount() const;
};

struct FinanceTeamStakingInfoModel
{
    std::optional<QList<FinanceTeamSearchMemberModel>> records;
    std::optional<qint64> total, size, current, currentStakingUserCount, historyStakingUserCount,
        unstakedUserCount, pages;

    static FinanceTeamStakingInfoModel fromJson(const QJsonObject& json);
    /// The keys in the record's order.
    OrderedJson toJson() const;
    /// Tab-title counts: "999" above 999, the digits otherwise, "0" when not sent.
    QString formatCurrentStakingUserCount() const;
    QString formatHistoryStakingUserCount() const;
    QString formatUnstakedUserCount() const;
};

struct FinanceTeamStakingContentModel
{
    std::optional<QString> nickname, userLevel, coin, baseCoin, userId, uid, id;
    std::optional<Decimal> stakingValue;
    std::optional<FinanceOrderStatus> status;
    std::optional<Decimal> dailyRate, floatingRate;
    std::optional<QString> settleTime;
    std::optional<Decimal> coinAmount, coinPrice, qvAmount, qvPrice;
    std::optional<qint64> stakeDays;
    std::optional<bool> isAutoMake;
    std::optional<QString> createTime;
    std::optional<qint64> parentId, childId;
    /// Carried, never shown: a missing or odd value leaves them unset instead of failing the page.
    std::optional<Decimal> buySellFee, sellCoinAmount;
    std::optional<qint64> levelInt;
    std::optional<QString> settlementTime;
    std::optional<Decimal> buyQvAmount;
    std::optional<bool> isShowBuySellFee;

    static FinanceTeamStakingContentModel fromJson(const QJsonObject& json);

    /// "coin+baseCoin" while a coin amount is staked, else the base coin.
    QString coinFormat() const;
    /// Daily plus floating rate, 2 decimals, halves away from zero.
    QString dailyRateFormat() const;
    bool isShowCoinPrice() const;
    QString pledgeAmount() const;
    /// The status shown: `all` when the order has none.
    FinanceOrderStatus shownStatus() const { return status.value_or(FinanceOrderStatus::all); }
};

struct FinanceTeamStakingUserInfoModel
{
    std::optional<QString> nickname, level;
    std::optional<qint64> userId;
    std::optional<Decimal> currentStakingValue;
    std::optional<QList<FinanceTeamStakingContentModel>> currentOrders;
    std::optional<Decimal> historyStakingValue;
    std::optional<QList<FinanceTeamStakingContentModel>> historyOrders;

    static FinanceTeamStakingUserInfoModel fromJson(const QJsonObject& json);
    /// The keys in the record's order.
    OrderedJson toJson() const;
};

namespace finance_team {
/// count × 100 ÷ total with 2 decimals and "%"; "0%" for a zero total.
QString share(const std::optional<qint64>& count, const std::optional<qint64>& total);
/// The level's icon; level 0's for a level outside 0 to 5.
/// The team level icons, indexed by level 0 to 5.
extern const QStringList financeVipLevelRes;
QString levelIcon(qint64 level);
/// The quota bar: the fill (0 to 1) and the label under it.
struct Quota
{
    double fraction = 0;
    QString label;
};
Quota quota(const std::optional<Decimal>& staked, const std::optional<Decimal>& required,
            const std::optional<qint64>& level);
/// A quantity: 0 decimals, halves away from zero, "0" when unset.
QString quantity(const std::optional<Decimal>& v);
/// scaleFormat for the coin, or `absent` when unset.
QString amount(const std::optional<Decimal>& v, const QString& coin, const QString& absent);
} // namespace finance_team

#pragma once
// The team records: distributions, chart trends, member statistics and a member's AI orders (the
// member pages and the profit summary, which the AI team reads too, are in ai_team_member_records.h).
// Strict records are field tables (see ai_record_kinds.h); the member statistics read tolerantly, by hand.
#include "features/ai/models/ai_record_kinds.h"
#include "features/ai/models/ai_team_member_records.h"

#include <QList>
#include <QPointF>

namespace team_tolerant {
qint64 _toInt(const QJsonValue& value);
double _toDouble(const QJsonValue& value);
std::optional<bool> _toBoolFlag(const QJsonValue& value);
} // namespace team_tolerant

/// Team member statistics, read tolerantly: never fails.
struct MyTeamUserMemberInfoData
{
    qint64 vip4Num = 0, vip5Num = 0, directNum = 0, openAiNum = 0, lastDirectNum = 0, userId = 0, duringAiNum = 0,
           lastInDirectNum = 0;
    double totalPerformance = 0;
    qint64 lastTotalNum = 0, joinAiNum = 0, teamVipNum = 0, totalNum = 0, inDirectNum = 0, selfFund = 0, vip6Num = 0,
           vip0Num = 0, vip3Num = 0, vip1Num = 0, vip2Num = 0, teamDirectNum = 0;
    std::optional<bool> isUpDirectNum, isUpSelfFund, isUpTotalPerformance;
    static MyTeamUserMemberInfoData fromJson(const QJsonObject& json);
    QJsonObject toJson() const;
    /// The 24 keys in the record's order.
    OrderedJson toOrderedJson() const;
    /// The count of VIP level n (0–6), 0 for other levels.
    qint64 vipNum(int n) const;
    friend bool operator==(const MyTeamUserMemberInfoData&, const MyTeamUserMemberInfoData&) = default;
};

/// Invite detail of the team-level invite dialog, read tolerantly.
struct MyTeamInviteDetailData
{
    std::optional<bool> isUpLine;
    qint64 downUserNum = 0, totalDownUserNum = 0;
    std::optional<bool> isUpLine2;
    qint64 downUserNum2 = 0, totalDownUserNum2 = 0;
    static MyTeamInviteDetailData fromJson(const QJsonObject& json);
    QJsonObject toJson() const;
    /// The six keys in the record's order.
    OrderedJson toOrderedJson() const;
};

#define MT_FIELDS_MyTeamPieChartData(F)                                                                         \
    F(ak::Required<ak::Real>, directProfit) F(ak::Required<ak::Real>, indirectProfit)                           \
    F(ak::Required<ak::Real>, teamProfit) F(ak::Required<ak::Real>, levelDiffProfit)                            \
    F(ak::Required<ak::Integer>, peerProfit) F(ak::Required<ak::Real>, directProfitPercent)                     \
    F(ak::Required<ak::Real>, indirectProfitPercent) F(ak::Required<ak::Real>, teamProfitPercent)               \
    F(ak::Required<ak::Real>, levelDiffProfitPercent) F(ak::Required<ak::Real>, peerProfitPercent)
struct MyTeamPieChartData
{
    AI_RECORD(MyTeamPieChartData, MT_FIELDS_MyTeamPieChartData)
};

#define MT_FIELDS_MyTeamMemberPieChat2Data(F)                                                                   \
    F(ak::Required<ak::Real>, directProfit) F(ak::Required<ak::Real>, indirectProfit)                           \
    F(ak::Required<ak::Real>, teamProfit) F(ak::Required<ak::Real>, levelDiffProfit)                            \
    F(ak::Required<ak::Real>, peerProfit) F(ak::Required<ak::Real>, directProfitPercent)                        \
    F(ak::Required<ak::Real>, indirectProfitPercent) F(ak::Required<ak::Real>, teamProfitPercent)               \
    F(ak::Required<ak::Real>, levelDiffProfitPercent) F(ak::Required<ak::Real>, peerProfitPercent)
struct MyTeamMemberPieChat2Data
{
    AI_RECORD(MyTeamMemberPieChat2Data, MT_FIELDS_MyTeamMemberPieChat2Data)
};

#define MT_FIELDS_MyTeamBarChart2DataDailyProfitTrend(F) F(ak::Required<ak::Integer>, date) F(ak::Required<ak::Real>, amount)
struct MyTeamBarChart2DataDailyProfitTrend
{
    AI_RECORD(MyTeamBarChart2DataDailyProfitTrend, MT_FIELDS_MyTeamBarChart2DataDailyProfitTrend)
};

#define MT_FIELDS_MyTeamBarChart2Data(F)                                                                        \
    F(ak::Required<ak::Integer>, currentDailyProfit) F(ak::Required<ak::Integer>, dailyEndDate)                 \
    F(ak::Required<ak::ListOf<MyTeamBarChart2DataDailyProfitTrend>>, dailyProfitTrend)
struct MyTeamBarChart2Data
{
    AI_RECORD(MyTeamBarChart2Data, MT_FIELDS_MyTeamBarChart2Data)
};

#define MT_FIELDS_MyTeamLineChart2DataTotalProfitTrend(F) F(ak::Required<ak::Integer>, date) F(ak::Required<ak::Integer>, amount)
struct MyTeamLineChart2DataTotalProfitTrend
{
    AI_RECORD(MyTeamLineChart2DataTotalProfitTrend, MT_FIELDS_MyTeamLineChart2DataTotalProfitTrend)
};

#define MT_FIELDS_MyTeamLineChart2Data(F)                                                                       \
    F(ak::Required<ak::Integer>, currentTotalProfit) F(ak::Required<ak::Integer>, endDate)                      \
    F(ak::Required<ak::ListOf<MyTeamLineChart2DataTotalProfitTrend>>, totalProfitTrend)
struct MyTeamLineChart2Data
{
    AI_RECORD(MyTeamLineChart2Data, MT_FIELDS_MyTeamLineChart2Data)
};

namespace ChartDataProcessor {
/// The line's points in list order: x the date, y the amount.
QList<QPointF> processTransactions(const QList<MyTeamLineChart2DataTotalProfitTrend>& trend);
} // namespace ChartDataProcessor

#define MT_FIELDS_TeamPerformanceInfoEntity(F)                                                                  \
    F(ak::Any, yesDemandFund) F(ak::Any, totalPerformance) F(ak::Any, demandFund) F(ak::Any, yesTodayPerformance) \
    F(ak::Any, yesTeamProfit) F(ak::Any, yesFixFund) F(ak::Any, teamProfit) F(ak::Any, fixFund)
struct TeamPerformanceInfoEntity
{
    AI_RECORD(TeamPerformanceInfoEntity, MT_FIELDS_TeamPerformanceInfoEntity)
};

#define MT_FIELDS_TeamYesContributeInfoEntity(F)                                                                \
    F(ak::Any, yesContributeTotalProfit) F(ak::Any, yesContributePersonProfit) F(ak::Any, yesContributeTeamProfit) \
    F(ak::Any, beforeYesterdayProfit)
struct TeamYesContributeInfoEntity
{
    AI_RECORD(TeamYesContributeInfoEntity, MT_FIELDS_TeamYesContributeInfoEntity)
};

#define MT_FIELDS_AiCurrentListItemDataOrderInfoList(F)                                                         \
    F(ak::Required<ak::Text>, currency) F(ak::Required<ak::Integer>, overPeriod)                                \
    F(ak::Required<ak::Integer>, recentDate) F(ak::Integer, recentDateOrderCount)                               \
    F(ak::Required<ak::Integer>, totalQuantity) F(ak::Required<ak::Integer>, createDate)
struct AiCurrentListItemDataOrderInfoList
{
    AI_RECORD(AiCurrentListItemDataOrderInfoList, MT_FIELDS_AiCurrentListItemDataOrderInfoList)
};

#define MT_FIELDS_AiCurrentListItemData(F)                                                                      \
    F(ak::Required<ak::Integer>, orderCount) F(ak::Required<ak::ListOf<AiCurrentListItemDataOrderInfoList>>, orderInfoList)
struct AiCurrentListItemData
{
    AI_RECORD(AiCurrentListItemData, MT_FIELDS_AiCurrentListItemData)
};

#define MT_FIELDS_AiRegularListItemDataOrderInfoList(F)                                                         \
    F(ak::Required<ak::Integer>, productId) F(ak::Required<ak::Text>, productName) F(ak::Required<ak::Text>, currency) \
    F(ak::Any, currencyQuantity) F(ak::Required<ak::Integer>, remainingPeriod)                                  \
    F(ak::Required<ak::Integer>, expirationDate) F(ak::Required<ak::Integer>, createTime)
struct AiRegularListItemDataOrderInfoList
{
    AI_RECORD(AiRegularListItemDataOrderInfoList, MT_FIELDS_AiRegularListItemDataOrderInfoList)
};

#define MT_FIELDS_AiRegularListItemData(F)                                                                      \
    F(ak::Required<ak::Integer>, orderCount) F(ak::Required<ak::ListOf<AiRegularListItemDataOrderInfoList>>, orderInfoList)
struct AiRegularListItemData
{
    AI_RECORD(AiRegularListItemData, MT_FIELDS_AiRegularListItemData)
};

#define MT_FIELDS_AiRegularSelectBeanData(F)                                                                    \
    F(ak::Required<ak::Integer>, id) F(ak::Required<ak::Text>, productName) F(ak::Required<ak::Integer>, productType)
struct AiRegularSelectBeanData
{
    AI_RECORD(AiRegularSelectBeanData, MT_FIELDS_AiRegularSelectBeanData)
};

/// A choice of the member detail page's product filter (id -1 is "All").
struct MyAiRegularSelectBeanData
{
    qint64 id = -1;
    QString productName;
    qint64 productType = -1;
};

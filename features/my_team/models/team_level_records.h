#pragma once
// Records of the team-level pages that the team repository hands out: VIP configurations, the level
// notice, level statistics, the investment summary, the income analysis and partitioned rewards.
#include "features/ai/models/ai_record_kinds.h"

// The home page keeps a smaller TeamVipConfigEntity of its own; these live in a namespace so the two
// never meet in one program.
namespace team_level {

#define MT_FIELDS_TeamVipConfigEntity(F)                                                                        \
    F(ak::Any, id) F(ak::Any, level) F(ak::Text, name) F(ak::Text, imgUrl) F(ak::Any, createdAt)                \
    F(ak::Any, profitRate) F(ak::Any, profitAmount) F(ak::Any, cond1LevelVip) F(ak::Any, cond2DirectUser)       \
    F(ak::Any, cond3TeamScore) F(ak::Any, cond4SelfAsset) F(ak::Any, tempConditionExpires)                     \
    F(ak::RawList, svipTempCondition) F(ak::Any, teamTempCondition)
struct TeamVipConfigEntity
{
    AI_RECORD(TeamVipConfigEntity, MT_FIELDS_TeamVipConfigEntity)
};

/// The level notice; absent keys take their defaults.
struct VipLevelNoticeData
{
    QString addAmount;
    qint64 currentLevel = 0;
    qint64 futureLevel = 0;
    bool isLevelUp = false;
    std::optional<qint64> upgradeTime;
    static VipLevelNoticeData fromJson(const QJsonObject& json);
    QJsonObject toJson() const;
};

#define MT_FIELDS_LevelStatisticsData(F)                                                                        \
    F(ak::Required<ak::Integer>, currentVipLevel) F(ak::Required<ak::Integer>, downNum)                         \
    F(ak::Required<ak::Integer>, lastVipLevel) F(ak::Required<ak::Integer>, upNum) F(ak::Required<ak::Integer>, userId)
struct LevelStatisticsData
{
    AI_RECORD(LevelStatisticsData, MT_FIELDS_LevelStatisticsData)
};

#define MT_FIELDS_InvestSummaryByAllUserData(F)                                                                 \
    F(ak::Required<ak::Text>, dateTime) F(ak::Required<ak::Real>, addFixedAmount)                               \
    F(ak::Required<ak::Real>, addDemandAmount) F(ak::Required<ak::Real>, reduceFixedAmount)                     \
    F(ak::Required<ak::Real>, reduceDemandAmount) F(ak::Required<ak::Integer>, addFixedNum)                     \
    F(ak::Required<ak::Integer>, addDemandNum) F(ak::Required<ak::Integer>, reduceFixedNum)                     \
    F(ak::Required<ak::Integer>, reduceDemandNum)
struct InvestSummaryByAllUserData
{
    AI_RECORD(InvestSummaryByAllUserData, MT_FIELDS_InvestSummaryByAllUserData)
};

#define MT_FIELDS_MyTeamIncomeAnalysisData(F)                                                                   \
    F(ak::Any, startTime) F(ak::Any, endTime) F(ak::Any, yesterdayTeamProfit) F(ak::Any, yesterdayTeamProfitUSD) \
    F(ak::Any, averageProfit) F(ak::Any, dayOnDayDiff) F(ak::Any, dayOnDayPercent) F(ak::Any, directProfit)     \
    F(ak::Any, directProfitPercent) F(ak::Any, indirectProfit) F(ak::Any, indirectProfitPercent)                \
    F(ak::Any, levelDiffProfit) F(ak::Any, levelDiffProfitPercent) F(ak::Any, peerProfit) F(ak::Any, peerProfitPercent)
struct MyTeamIncomeAnalysisData
{
    AI_RECORD(MyTeamIncomeAnalysisData, MT_FIELDS_MyTeamIncomeAnalysisData)
};

#define MT_FIELDS_PartitionData(F)                                                                              \
    F(ak::Any, id) F(ak::Any, contribUid) F(ak::Any, profitUid) F(ak::Any, contribVipLevel) F(ak::Any, profitVipLevel) \
    F(ak::Any, inviteDepth) F(ak::Any, commissionType) F(ak::Any, profitDate) F(ak::Any, baseProfitAmount)      \
    F(ak::Any, orderProfitAmount) F(ak::Any, rate) F(ak::Any, profitAmount) F(ak::TextForm, orderId)           \
    F(ak::Any, profitRecordId) F(ak::Any, status) F(ak::Any, ctime) F(ak::Any, mtime)
struct PartitionData
{
    AI_RECORD(PartitionData, MT_FIELDS_PartitionData)
};

} // namespace team_level

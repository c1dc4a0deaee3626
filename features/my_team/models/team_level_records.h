#pragma once
// Records of the team-level pages that the team repository hands out: VIP configurations, the level
// notice, level statistics, the investment summary, the income analysis and partitioned rewards.
#include "features/ai/models/ai_record_kinds.h"

// The home page keeps a smaller TeamVipConfigEntity of its own; these live in a namespace so the two
// never meet in one program.
namespace team_level {

// Every numeric key is kept as it came (number or numeric text); the readers of the level page
// convert each where it is used.
#define MT_FIELDS_TeamVipConfigEntity(F)                                                                        \
    F(ak::Text, imgUrl) F(ak::Any, createdAt) F(ak::Any, cond1LevelVip) F(ak::Any, level) F(ak::Text, name)     \
    F(ak::Any, cond4SelfAsset) F(ak::Any, id) F(ak::Any, profitRate) F(ak::Any, cond3TeamScore)                 \
    F(ak::Any, cond2DirectUser) F(ak::Any, tempConditionExpires) F(ak::Any, profitAmount)                       \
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

/// Yesterday's team earnings and their split; every key is required.
#define MT_FIELDS_MyTeamIncomeAnalysisData(F)                                                                   \
    F(ak::Required<ak::Text>, timeRange) F(ak::Required<ak::Real>, yesterdayTeamProfit)                         \
    F(ak::Required<ak::Real>, yesterdayTeamProfitUSD) F(ak::Required<ak::Real>, yesterdayProfitAvg)             \
    F(ak::Required<ak::Real>, profitDiffFromPrevDay) F(ak::Required<ak::Real>, profitDiffPercent)               \
    F(ak::Required<ak::Real>, directProfit) F(ak::Required<ak::Real>, indirectProfit)                           \
    F(ak::Required<ak::Real>, levelDiffProfit) F(ak::Required<ak::Real>, peerProfit)                            \
    F(ak::Required<ak::Real>, directProfitPercent) F(ak::Required<ak::Real>, indirectProfitPercent)             \
    F(ak::Required<ak::Real>, levelDiffProfitPercent) F(ak::Required<ak::Real>, peerProfitPercent)              \
    F(ak::Required<ak::Real>, directProfitPrev) F(ak::Required<ak::Real>, indirectProfitPrev)                   \
    F(ak::Required<ak::Real>, levelDiffProfitPrev) F(ak::Required<ak::Real>, peerProfitPrev)                    \
    F(ak::Required<ak::Real>, directProfitDiff) F(ak::Required<ak::Real>, indirectProfitDiff)                   \
    F(ak::Required<ak::Real>, levelDiffProfitDiff) F(ak::Required<ak::Real>, peerProfitDiff)
struct MyTeamIncomeAnalysisData
{
    AI_RECORD(MyTeamIncomeAnalysisData, MT_FIELDS_MyTeamIncomeAnalysisData)
};

/// One reward record of a capital-flow entry; every key is required.
#define MT_FIELDS_PartitionData(F)                                                                              \
    F(ak::Required<ak::Text>, id) F(ak::Required<ak::Integer>, contribUid) F(ak::Required<ak::Integer>, profitUid) \
    F(ak::Required<ak::Integer>, contribVipLevel) F(ak::Required<ak::Integer>, profitVipLevel)                  \
    F(ak::Required<ak::Integer>, inviteDepth) F(ak::Required<ak::Text>, commissionType)                         \
    F(ak::Required<ak::Text>, profitDate) F(ak::Required<ak::Real>, baseProfitAmount)                           \
    F(ak::Required<ak::Real>, orderProfitAmount) F(ak::Required<ak::Integer>, rate)                             \
    F(ak::Required<ak::Real>, profitAmount) F(ak::Required<ak::Text>, orderId)                                  \
    F(ak::Required<ak::Text>, profitRecordId) F(ak::Required<ak::Integer>, status) F(ak::Required<ak::Text>, ctime) \
    F(ak::Required<ak::Text>, mtime)
struct PartitionData
{
    AI_RECORD(PartitionData, MT_FIELDS_PartitionData)
};

/// One option of a single-choice sheet.
struct DialogReleaseBean
{
    QString label;
    QString value;
    bool selected = false;
};

} // namespace team_level

#pragma once
// The team reports of the AI product: team profit for the income analysis, the daily team report,
// the team's orders, and the member records the team pages read.
#include "features/ai/models/ai_record_kinds.h"
#include "features/ai/models/ai_team_member_records.h"
#include "features/trade/market/models/market_indicator_models.h"

#define AI_FIELDS_TeamProfitListEntity(F) F(ak::Any, activeNum) F(ak::Any, regNum) F(ak::Any, fundNum)
struct TeamProfitListEntity
{
    AI_RECORD(TeamProfitListEntity, AI_FIELDS_TeamProfitListEntity)
};

#define AI_FIELDS_TeamProfitGetInfoEntity(F)                                                                  \
    F(ak::Any, vip4Num) F(ak::Any, vip5Num) F(ak::Any, vip1Rate) F(ak::Any, vip8Rate) F(ak::Any, vip2Rate)      \
    F(ak::Any, vip10Num) F(ak::Any, vip4Rate) F(ak::Any, userId) F(ak::Any, vip6Rate) F(ak::Any, vip0Rate)      \
    F(ak::Any, vip5Rate) F(ak::Any, totalNum) F(ak::Any, vip10Rate) F(ak::Any, vip8Num) F(ak::Any, vip9Num)     \
    F(ak::Any, vip3Rate) F(ak::Any, vip7Num) F(ak::Any, vip6Num) F(ak::Any, vip9Rate) F(ak::Any, vip0Num)       \
    F(ak::Any, vip3Num) F(ak::Any, vip1Num) F(ak::Any, vip2Num) F(ak::Any, vip7Rate)
struct TeamProfitGetInfoEntity
{
    AI_RECORD(TeamProfitGetInfoEntity, AI_FIELDS_TeamProfitGetInfoEntity)
};

#define AI_FIELDS_TeamProfitUserDayProfitList(F)                                                              \
    F(ak::Any, levelDiffProfit) F(ak::Any, directProfit) F(ak::Any, profitDate) F(ak::Any, peerProfit)          \
    F(ak::Any, dayProfit) F(ak::Any, indirectProfit) F(ak::Flag, isDisPlay)
struct TeamProfitUserDayProfitList
{
    AI_RECORD(TeamProfitUserDayProfitList, AI_FIELDS_TeamProfitUserDayProfitList)
};

#define AI_FIELDS_TeamProfitUserEntity(F)                                                                     \
    F(ak::Any, uid) F(ak::Any, ndayTotalProfit) F(ak::ListOf<TeamProfitUserDayProfitList>, dayProfitList)
struct TeamProfitUserEntity
{
    AI_RECORD(TeamProfitUserEntity, AI_FIELDS_TeamProfitUserEntity)
    /// One point per day: indirect, direct, level-difference and peer profit over the day.
    QList<SeriesData> getFlSpotList() const;
};

#define AI_FIELDS_TeamProfitUserTotalEntity(F) F(ak::Any, profitDate) F(ak::Any, profit)
struct TeamProfitUserTotalEntity
{
    AI_RECORD(TeamProfitUserTotalEntity, AI_FIELDS_TeamProfitUserTotalEntity)
};

#define AI_FIELDS_TeamProfitUserDetailEntity(F)                                                               \
    F(ak::Any, directProfitSum) F(ak::Any, peerProfitSum) F(ak::RawList, tcomTeamDayProfitRespDTOList)          \
    F(ak::Any, levelDiffProfitSum) F(ak::Any, indirectProfitSum)
struct TeamProfitUserDetailEntity
{
    AI_RECORD(TeamProfitUserDetailEntity, AI_FIELDS_TeamProfitUserDetailEntity)
};

#define AI_FIELDS_TeamYestRptInfoEntity(F)                                                                    \
    F(ak::Any, newActiveNum) F(ak::Any, newRegNum) F(ak::Any, performanceDiffPercent) F(ak::Any, profitDiffPercent) \
    F(ak::Any, teamDownNum) F(ak::Any, teamUpNum) F(ak::Any, totalNum) F(ak::Any, userId)                       \
    F(ak::Any, vip0Num) F(ak::Any, vip0Rate) F(ak::Any, vip1Num) F(ak::Any, vip1Rate) F(ak::Any, vip2Num)       \
    F(ak::Any, vip2Rate) F(ak::Any, vip3Num) F(ak::Any, vip3Rate) F(ak::Any, vip4Num) F(ak::Any, vip4Rate)      \
    F(ak::Any, vip5Num) F(ak::Any, vip5Rate) F(ak::Any, vip6Num) F(ak::Any, vip6Rate) F(ak::Any, vip7Num)       \
    F(ak::Any, vip7Rate) F(ak::Any, vip8Num) F(ak::Any, vip8Rate) F(ak::Any, vip9Num) F(ak::Any, vip9Rate)      \
    F(ak::Any, vip10Num) F(ak::Any, vip10Rate) F(ak::Any, yesterdayTeamPerformance) F(ak::Any, yesterdayTeamProfit)
struct TeamYestRptInfoEntity
{
    AI_RECORD(TeamYestRptInfoEntity, AI_FIELDS_TeamYestRptInfoEntity)
};

#define AI_FIELDS_TeamYestRptPageItems(F)                                                                     \
    F(ak::Any, currentVipLevel) F(ak::Any, lastVipLevel) F(ak::Flag, up) F(ak::Any, userId) F(ak::Text, userName) \
    F(ak::Text, headImg)
struct TeamYestRptPageItems
{
    AI_RECORD(TeamYestRptPageItems, AI_FIELDS_TeamYestRptPageItems)
};

#define AI_FIELDS_TeamYestRptPageEntity(F)                                                                    \
    F(ak::Any, page) F(ak::Any, pageSize) F(ak::Any, total) F(ak::ListOf<TeamYestRptPageItems>, items)
struct TeamYestRptPageEntity
{
    AI_RECORD(TeamYestRptPageEntity, AI_FIELDS_TeamYestRptPageEntity)
};

#define AI_FIELDS_TopUserPerformanceStatsAddTopUser(F)                                                        \
    F(ak::Any, userId) F(ak::Text, userName) F(ak::Any, userLevel) F(ak::Any, performance)
struct TopUserPerformanceStatsAddTopUser
{
    AI_RECORD(TopUserPerformanceStatsAddTopUser, AI_FIELDS_TopUserPerformanceStatsAddTopUser)
};

#define AI_FIELDS_TopUserPerformanceStatsEntity(F)                                                            \
    F(ak::ListOf<TopUserPerformanceStatsAddTopUser>, addTopUser) F(ak::ListOf<TopUserPerformanceStatsAddTopUser>, expireTopUser)
struct TopUserPerformanceStatsEntity
{
    AI_RECORD(TopUserPerformanceStatsEntity, AI_FIELDS_TopUserPerformanceStatsEntity)
};

#define AI_FIELDS_NewOrdersDistributionItemsDistribution(F)                                                   \
    F(ak::Any, productId) F(ak::Text, productName) F(ak::Any, performance) F(ak::Flag, isSel)
struct NewOrdersDistributionItemsDistribution
{
    AI_RECORD(NewOrdersDistributionItemsDistribution, AI_FIELDS_NewOrdersDistributionItemsDistribution)
};

#define AI_FIELDS_NewOrdersDetailItems(F)                                                                     \
    F(ak::Text, id) F(ak::Any, userId) F(ak::Text, userName) F(ak::Text, remark) F(ak::Text, currency)         \
    F(ak::Any, currencyQuantity) F(ak::Any, productId) F(ak::Text, productName) F(ak::Any, productType)        \
    F(ak::Any, quantity) F(ak::Any, hostingPeriod) F(ak::Any, overPeriod) F(ak::Any, orderStatus)              \
    F(ak::Any, createTime) F(ak::Text, createDate)
struct NewOrdersDetailItems
{
    AI_RECORD(NewOrdersDetailItems, AI_FIELDS_NewOrdersDetailItems)
};

#define AI_FIELDS_NewOrdersDetailEntity(F) F(ak::Any, totalCount) F(ak::Any, pageCount) F(ak::ListOf<NewOrdersDetailItems>, items)
struct NewOrdersDetailEntity
{
    AI_RECORD(NewOrdersDetailEntity, AI_FIELDS_NewOrdersDetailEntity)
};

/// A member's relation to the user; the one team record with defaults.
struct MyTeamMemberRelationData
{
    QString referralType;
    qint64 level = 0;
    static MyTeamMemberRelationData fromJson(const QJsonObject& json, AiReadMode mode = AiReadMode::strict);
    QJsonObject toJson() const;
    /// Both keys in the record's order, as the other AI records' ordered writers.
    OrderedJson toOrderedJson() const;
};

#define AI_FIELDS_MyTeamUserInfoData(F)                                                                       \
    F(ak::Required<ak::Text>, dateTime) F(ak::Required<ak::Real>, addFixedAmount)                              \
    F(ak::Required<ak::Real>, addDemandAmount) F(ak::Required<ak::Real>, reduceFixedAmount)                    \
    F(ak::Required<ak::Real>, reduceDemandAmount) F(ak::Required<ak::Real>, fixedDifferAmount)                 \
    F(ak::Required<ak::Real>, demandDifferAmount)
struct MyTeamUserInfoData
{
    AI_RECORD(MyTeamUserInfoData, AI_FIELDS_MyTeamUserInfoData)
};

#define AI_FIELDS_Type1VipLevelEntity(F)                                                                      \
    F(ak::IntegerList, type1Ctime) F(ak::Flag, type23FirstCLevel) F(ak::Text, nickName) F(ak::Flag, isNotify)  \
    F(ak::Integer, currentVipLevel) F(ak::Integer, type23VipLevel) F(ak::Integer, type23StartTime)             \
    F(ak::Flag, isUpNotify) F(ak::Flag, isFUpNotify) F(ak::IntegerList, mtime) F(ak::Integer, userId)          \
    F(ak::Integer, type23EndTime) F(ak::Flag, type23IsValid) F(ak::Integer, type1VipLevel)                     \
    F(ak::Integer, lastVipLevel) F(ak::Flag, isDownNotify) F(ak::IntegerList, ctime) F(ak::Integer, id)        \
    F(ak::Integer, type0VipLevel)
struct Type1VipLevelEntity
{
    AI_RECORD(Type1VipLevelEntity, AI_FIELDS_Type1VipLevelEntity)
};

#define AI_FIELDS_TeamDertailEntity(F)                                                                        \
    F(ak::Any, totalPerformance) F(ak::Any, demandFund) F(ak::Any, yesTodayPerformance) F(ak::Any, yesTotalPerformance) \
    F(ak::Any, userId) F(ak::Any, fixFund)
struct TeamDertailEntity
{
    AI_RECORD(TeamDertailEntity, AI_FIELDS_TeamDertailEntity)
};

#define AI_FIELDS_YesProfitEntity(F)                                                                          \
    F(ak::Any, yesterdayTeamProfitUSD) F(ak::Any, yesterdayTeamDemandUSD) F(ak::Any, comparedToyYesterdayProfitUSD) \
    F(ak::Any, yesterdayTeamFixUSD) F(ak::Any, teamDemandUSD) F(ak::Any, teamFixUSD)
struct YesProfitEntity
{
    AI_RECORD(YesProfitEntity, AI_FIELDS_YesProfitEntity)
};

#define AI_FIELDS_TeamOrderItems(F)                                                                           \
    F(ak::Real, quantity) F(ak::Integer, productId) F(ak::Integer, orderStatus) F(ak::Text, userName)          \
    F(ak::Integer, userId) F(ak::Text, productName) F(ak::Any, currencyQuantity) F(ak::Integer, hostingPeriod) \
    F(ak::Text, id) F(ak::Integer, overPeriod) F(ak::Integer, productType) F(ak::Integer, createTime)          \
    F(ak::Text, createDate) F(ak::Text, expirationDate) F(ak::Text, remark) F(ak::Text, currency)
struct TeamOrderItems
{
    AI_RECORD(TeamOrderItems, AI_FIELDS_TeamOrderItems)
};

#define AI_FIELDS_TeamOrderEntity(F) F(ak::Integer, pageCount) F(ak::Integer, totalCount) F(ak::ListOf<TeamOrderItems>, items)
struct TeamOrderEntity
{
    AI_RECORD(TeamOrderEntity, AI_FIELDS_TeamOrderEntity)
};


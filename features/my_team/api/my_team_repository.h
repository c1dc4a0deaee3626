#pragma once
// The team REST calls: one request each through the shared client, the answer read into its record.
// A failed request, and an answer its reader rejects, both give no record: the client has already
// told the user about a failure, and a page must not break on an unreadable answer. The calls the AI
// page makes too (the team's earnings, members, orders, performance, a level's configuration and the
// products) are AiRepository's, read through ai_frame::quietly to the same effect.
#include "features/ai/models/ai_records.h"
#include "features/ai/models/ai_team_records.h"
#include "features/my_team/models/my_team_records.h"
#include "features/my_team/models/team_level_records.h"

#include <QCoro/QCoroTask>
#include <QJsonObject>
#include <QString>
#include <QVariantMap>
#include <optional>

class MyTeamRepository
{
public:
    using TeamVipConfigEntity = team_level::TeamVipConfigEntity;
    using VipLevelNoticeData = team_level::VipLevelNoticeData;
    using LevelStatisticsData = team_level::LevelStatisticsData;
    using InvestSummaryByAllUserData = team_level::InvestSummaryByAllUserData;
    using MyTeamIncomeAnalysisData = team_level::MyTeamIncomeAnalysisData;
    using PartitionData = team_level::PartitionData;

public:
    MyTeamRepository() = delete;

    static inline const QString userTeamDetailPath = QStringLiteral("/v1/invite/team/team/detail");
    static inline const QString userTeamDetailNewPath = QStringLiteral("/v1/invite/team/person/performance");
    static inline const QString userTeamYejiDetailPath = QStringLiteral("/v1/invite/public/user-team/profit/yes/profit");
    static inline const QString teamYesContributeInfoPath = QStringLiteral("/v1/invite/team/yes/contribute/info");
    static inline const QString memberOrderNewPath = QStringLiteral("/v1/invest/team/user/orders");
    static inline const QString aiCurrentListPath = QStringLiteral("/v1/invite/public/team/getDemandOrderListByUserIdV2");
    static inline const QString aiRegularListPath = QStringLiteral("/v1/invite/public/team/getFixedOrderListByUserId");
    static inline const QString selectListPath = QStringLiteral("/v1/invest/product/selectlist");
    static inline const QString inviteVipPath = QStringLiteral("/v1/invite/vip/get");
    static inline const QString memberDataPath = QStringLiteral("/v1/invite/team/get/info");
    static inline const QString distributionPath = QStringLiteral("/v1/invite/public/team/profit/distribution");
    static inline const QString dailyTrendPath = QStringLiteral("/v1/invite/public/team/profit/daily-trend");
    static inline const QString totalTrendPath = QStringLiteral("/v1/invite/public/team/profit/total-trend");
    static inline const QString vipConfigListPath = QStringLiteral("/v1/invite/vip/configList");
    static inline const QString levelNoticePath = QStringLiteral("/v1/invite/team/level/notice");
    static inline const QString levelStatisticsPath = QStringLiteral("/v1/invite/team/team/info");
    static inline const QString investSummaryPath = QStringLiteral("/v1/invite/public/team/getInvestSummaryByAllUser");
    static inline const QString incomeAnalysisPath = QStringLiteral("/v1/invite/public/user-team/profit/analysis");
    static inline const QString partitionedPath = QStringLiteral("/v1/invite/public/team/partitioned");
    static inline const QString reviewsSavePath = QStringLiteral("/v1/invite/userReviews/save");
    static inline const QString inviteDetailPath = QStringLiteral("/v1/invite/team/invite/detail");
    static inline const QString directDetailPath = QStringLiteral("/v1/invite/team/direct/detail");

    // The team's own names for the calls it shares with the AI page; each goes through AiRepository's
    // request, so both pages send the same one.
    /// The signed-in user's team earnings; the query carries "user-id".
    static QCoro::Task<std::optional<MyTeamUserProfitInfoData>> getUserIncomeInfoData(QVariantMap query);
    static QCoro::Task<std::optional<MyTeamMemberBeanData>> getUserMemberData(QVariantMap query, bool isShowLoading);
    static QCoro::Task<std::optional<TeamOrderEntity>> getUserMemberOrderData(QVariantMap query, bool isShowLoading);
    /// Throws on an answer that does not read.
    static QCoro::Task<std::optional<TeamPerformanceInfoEntity>> getTeamPerformanceInfo(bool isShowLoading = true);
    /// One level's configuration; the query carries "level".
    static QCoro::Task<std::optional<TeamVipConfigEntity>> getTeamVipConfig(QVariantMap query);
    static QCoro::Task<std::optional<ProductListEntity>> getAiProductList();

    static QCoro::Task<std::optional<TeamDertailEntity>> userTeamDetail(QVariantMap query);
    static QCoro::Task<std::optional<TeamDertailEntity>> userTeamDetailNew(QVariantMap query);
    static QCoro::Task<std::optional<YesProfitEntity>> userTeamYejiDetail(QVariantMap query);
    static QCoro::Task<std::optional<TeamYesContributeInfoEntity>> getTeamYesContributeInfo(QVariantMap query);
    static QCoro::Task<std::optional<TeamOrderEntity>> getUserMemberOrderDataNew(QVariantMap query, bool isShowLoading);
    static QCoro::Task<std::optional<AiCurrentListItemData>> getAiCurrentList(QVariantMap query);
    static QCoro::Task<std::optional<AiRegularListItemData>> aiRegularList(QVariantMap query);
    static QCoro::Task<std::optional<QList<AiRegularSelectBeanData>>> getSelectListData(QVariantMap query);
    static QCoro::Task<std::optional<Type1VipLevelEntity>> getinvitevip(QString uid);
    static QCoro::Task<std::optional<MyTeamUserMemberInfoData>> getMemberData(QVariantMap query);
    static QCoro::Task<std::optional<MyTeamPieChartData>> getPieChartData(QVariantMap query);
    static QCoro::Task<std::optional<MyTeamMemberPieChat2Data>> getMemberPieChartData(QVariantMap query);
    static QCoro::Task<std::optional<MyTeamBarChart2Data>> getBarChartData(QVariantMap query);
    static QCoro::Task<std::optional<MyTeamLineChart2Data>> getLineChartData(QVariantMap query);
    static QCoro::Task<QList<TeamVipConfigEntity>> getVipConfigList();
    static QCoro::Task<std::optional<VipLevelNoticeData>> getVipLevelNotice();
    static QCoro::Task<std::optional<LevelStatisticsData>> getLevelStatistics(QVariantMap query);
    static QCoro::Task<std::optional<InvestSummaryByAllUserData>> getInvestSummaryByAllUser();
    static QCoro::Task<std::optional<MyTeamIncomeAnalysisData>> getIncomeAnalysisData(QVariantMap query);
    static QCoro::Task<std::optional<QList<PartitionData>>> partitioned(QVariantMap query);
    static QCoro::Task<std::optional<QJsonObject>> sendComment(QVariantMap body);
    /// The team-invitation figures towards a level.
    static QCoro::Task<std::optional<MyTeamInviteDetailData>> getInviteDetail(qint64 level, bool isShowLoading);
    /// The direct-referral figures: "directUserNum" and "totalDirectUserNum".
    static QCoro::Task<std::optional<QJsonObject>> getDirectDetail();
};

#include "features/ai/repository/ai_repository.h"

#include "common/network/api_client.h"

namespace {

QCoro::Task<ApiClient::Data> teamGet(QString path, bool overlay, QVariantMap query)
{
    ApiClient::GetOptions o;
    o.isShowLoading = overlay;
    o.queryParameters = std::move(query);
    co_return co_await ApiClient::instance().get(std::move(path), std::move(o));
}

} // namespace

using namespace ai_frame;

QCoro::Task<std::optional<TeamProfitListEntity>> AiRepository::teamProfitList(QVariantMap query)
{
    co_return recordOf<TeamProfitListEntity>(co_await teamGet(teamProfitListPath, false, query));
}

QCoro::Task<std::optional<bool>> AiRepository::teamProfitIsLeader(QVariantMap query)
{
    const ApiClient::Data data = co_await teamGet(teamProfitIsLeaderPath, false, query);
    if (!data)
        co_return std::nullopt;
    co_return valueOf(data).value_or(false);
}

QCoro::Task<std::optional<TeamProfitGetInfoEntity>> AiRepository::teamProfitGetInfo(QVariantMap query)
{
    co_return recordOf<TeamProfitGetInfoEntity>(co_await teamGet(teamProfitGetInfoPath, false, query));
}

QCoro::Task<std::optional<TeamProfitUserEntity>> AiRepository::teamProfitUser(QVariantMap query)
{
    co_return recordOf<TeamProfitUserEntity>(co_await teamGet(teamProfitUserPath, false, query));
}

QCoro::Task<std::optional<QList<TeamProfitUserTotalEntity>>> AiRepository::teamProfitUserTotal(QVariantMap query)
{
    co_return listOf<TeamProfitUserTotalEntity>(co_await teamGet(teamProfitUserTotalPath, false, query));
}

QCoro::Task<std::optional<TeamProfitUserDetailEntity>> AiRepository::teamProfitUserDetail(QVariantMap query)
{
    co_return recordOf<TeamProfitUserDetailEntity>(co_await teamGet(teamProfitUserDetailPath, false, query));
}

QCoro::Task<std::optional<TeamYestRptInfoEntity>> AiRepository::getTeamYestRptInfo(QVariantMap query)
{
    co_return recordOf<TeamYestRptInfoEntity>(co_await teamGet(teamYestRptInfoPath, false, query));
}

QCoro::Task<std::optional<TeamYestRptPageEntity>> AiRepository::getTeamYestRptPage(bool isShowLoading, QVariantMap query)
{
    co_return recordOf<TeamYestRptPageEntity>(co_await teamGet(teamYestRptPagePath, isShowLoading, query));
}

QCoro::Task<std::optional<QJsonObject>> AiRepository::teamYestSharePage()
{
    co_return co_await teamGet(teamYestSharePath, false, QVariantMap());
}

QCoro::Task<std::optional<TopUserPerformanceStatsEntity>> AiRepository::topUserPerformanceStats(QVariantMap query)
{
    co_return recordOf<TopUserPerformanceStatsEntity>(co_await teamGet(topUserPerformancePath, false, query));
}

QCoro::Task<std::optional<QList<NewOrdersDistributionItemsDistribution>>> AiRepository::newOrdersDistribution(QVariantMap query)
{
    co_return listOf<NewOrdersDistributionItemsDistribution>(co_await teamGet(newOrdersDistributionPath, false, query));
}

QCoro::Task<std::optional<NewOrdersDetailEntity>> AiRepository::newOrdersDetail(bool isShowLoading, QVariantMap query)
{
    co_return recordOf<NewOrdersDetailEntity>(co_await teamGet(newOrdersDetailPath, isShowLoading, query));
}

QCoro::Task<std::optional<NewOrdersDetailEntity>> AiRepository::expireOrdersDetail(bool isShowLoading, QVariantMap query)
{
    co_return recordOf<NewOrdersDetailEntity>(co_await teamGet(expireOrdersDetailPath, isShowLoading, query));
}

QCoro::Task<std::optional<MyTeamMemberRelationData>> AiRepository::getMemberRelation(QVariantMap query)
{
    co_return recordOf<MyTeamMemberRelationData>(co_await teamGet(memberRelationPath, false, query));
}

QCoro::Task<std::optional<MyTeamUserInfoData>> AiRepository::getUserDetail(QVariantMap query)
{
    co_return recordOf<MyTeamUserInfoData>(co_await teamGet(memberOrderAmountPath, false, query));
}

QCoro::Task<bool> AiRepository::updateNick(qint64 targetUid, QString remark)
{
    ApiClient::PostOptions o;
    o.isShowLoading = false;
    o.queryParameters = {{QStringLiteral("targetUid"), targetUid}, {QStringLiteral("remark"), remark}};
    const ApiClient::Data data = co_await ApiClient::instance().post(updateNickPath, std::move(o));
    co_return data.has_value();
}

QCoro::Task<std::optional<MyTeamUserProfitInfoData>> AiRepository::getTeamUserProfitInfo(qint64 userId)
{
    QVariantMap query;
    query.insert(QStringLiteral("user-id"), QString::number(userId));
    co_return recordOf<MyTeamUserProfitInfoData>(co_await teamGet(teamUserProfitInfoPath, false, query));
}

QCoro::Task<std::optional<MyTeamMemberBeanData>> AiRepository::getTeamMembers(bool isShowLoading, QVariantMap query)
{
    co_return recordOf<MyTeamMemberBeanData>(co_await teamGet(teamMembersPath, isShowLoading, query));
}

QCoro::Task<std::optional<TeamOrderEntity>> AiRepository::getTeamOrders(bool isShowLoading, QVariantMap query)
{
    co_return recordOf<TeamOrderEntity>(co_await teamGet(teamOrdersPath, isShowLoading, query));
}

QCoro::Task<std::optional<QJsonObject>> AiRepository::getTeamVipConfig(int level)
{
    QVariantMap query;
    query.insert(QStringLiteral("level"), QString::number(level));
    co_return co_await teamGet(vipConfigPath + QLatin1Char('/') + QString::number(level), true, query);
}

QCoro::Task<std::optional<QJsonObject>> AiRepository::getTeamPerformanceInfo()
{
    co_return co_await teamGet(teamPerformancePath, true, {});
}

QCoro::Task<std::optional<QJsonObject>> AiRepository::getEdgePoolOverview()
{
    co_return co_await teamGet(edgePoolOverviewPath, false, {});
}

QCoro::Task<std::optional<bool>> AiRepository::getEdgePoolIsOpen()
{
    co_return valueOf(co_await teamGet(edgePoolIsOpenPath, false, {}));
}

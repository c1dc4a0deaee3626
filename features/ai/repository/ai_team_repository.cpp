/*
 * Fetches team data from the service and shapes it into typed results. A method pairs a path with
 * the caller's query and, for some requests, an order list from the top of the file; getData
 * fetches the answer, then recordOf, listOf or valueOf converts it, while a few methods hand back
 * the raw JSON object. Results are mostly optionals that callers must check before reading.
 * updateNick differs: it posts through ApiClient directly and answers with a plain bool.
 */
#include "features/ai/repository/ai_repository.h"

#include "common/network/api_client.h"
#include "platform/core/url_path.h"

using namespace ai_frame;

namespace {
// The team service reads its query names in these orders.
const QStringList kTeamPeriodOrder{QStringLiteral("startTime"), QStringLiteral("endTime")};
// A QVariantMap iterates in key order, whatever order the caller inserted in: these three would
// come out as dataDate, pageNo, pageSize. The list carries the wanted order separately from the
// values.
const QStringList kTeamRptPageOrder{QStringLiteral("pageNo"), QStringLiteral("pageSize"), QStringLiteral("dataDate")};
// Shared by newOrdersDetail and expireOrdersDetail, so a change here alters both requests.
// pageSize stands before pageNo, the reverse of the list above.
const QStringList kTeamOrdersOrder{QStringLiteral("pageSize"), QStringLiteral("pageNo"), QStringLiteral("productId"),
                                   QStringLiteral("orderId"), QStringLiteral("userId"), QStringLiteral("sort"),
                                   QStringLiteral("datetime")};
// The page number is called pageNum here but pageNo in the two lists above, so a query map built
// for one of those does not fit this request unchanged.
const QStringList kTeamMembersOrder{QStringLiteral("startTime"), QStringLiteral("endTime"), QStringLiteral("referralType"),
                                    QStringLiteral("level"), QStringLiteral("username"), QStringLiteral("pageNum"),
                                    QStringLiteral("pageSize")};
const QStringList kTeamOrderListOrder{QStringLiteral("keyword"),  QStringLiteral("since"),     QStringLiteral("productId"),
                                      QStringLiteral("pageSize"), QStringLiteral("startTime"), QStringLiteral("endTime")};
} // namespace

// The query is taken by value, so it lives in the coroutine frame and stays valid across the
// co_await even when the caller's own map is gone.
QCoro::Task<std::optional<TeamProfitListEntity>> AiRepository::teamProfitList(QVariantMap query)
{
    co_return recordOf<TeamProfitListEntity>(co_await getData(teamProfitListPath, false, query, kTeamPeriodOrder));
}

QCoro::Task<std::optional<bool>> AiRepository::teamProfitIsLeader(QVariantMap query)
{
    const ApiClient::Data data = co_await getData(teamProfitIsLeaderPath, false, query, kTeamPeriodOrder);
    // Keeps three outcomes apart from two: no data gives an empty optional, meaning unknown, while
    // data without a readable flag falls through to value_or and counts as "not a leader".
    if (!data)
        co_return std::nullopt;
    co_return valueOf(data).value_or(false);
}

QCoro::Task<std::optional<TeamProfitGetInfoEntity>> AiRepository::teamProfitGetInfo(QVariantMap query)
{
    co_return recordOf<TeamProfitGetInfoEntity>(co_await getData(teamProfitGetInfoPath, false, query, kTeamPeriodOrder));
}

QCoro::Task<std::optional<TeamProfitUserEntity>> AiRepository::teamProfitUser(QVariantMap query)
{
    co_return recordOf<TeamProfitUserEntity>(co_await getData(teamProfitUserPath, false, query, kTeamPeriodOrder));
}

QCoro::Task<std::optional<QList<TeamProfitUserTotalEntity>>> AiRepository::teamProfitUserTotal(QVariantMap query)
{
    co_return listOf<TeamProfitUserTotalEntity>(co_await getData(teamProfitUserTotalPath, false, query, kTeamPeriodOrder));
}

QCoro::Task<std::optional<TeamProfitUserDetailEntity>> AiRepository::teamProfitUserDetail(QVariantMap query)
{
    co_return recordOf<TeamProfitUserDetailEntity>(co_await getData(teamProfitUserDetailPath, false, query, kTeamPeriodOrder));
}

QCoro::Task<std::optional<TeamYestRptInfoEntity>> AiRepository::getTeamYestRptInfo(QVariantMap query)
{
    // Passes no order list, so getData falls back on its default for that argument.
    co_return recordOf<TeamYestRptInfoEntity>(co_await getData(teamYestRptInfoPath, false, query));
}

QCoro::Task<std::optional<TeamYestRptPageEntity>> AiRepository::getTeamYestRptPage(bool isShowLoading, QVariantMap query)
{
    co_return recordOf<TeamYestRptPageEntity>(co_await getData(teamYestRptPagePath, isShowLoading, query, kTeamRptPageOrder));
}

QCoro::Task<std::optional<QJsonObject>> AiRepository::teamYestSharePage()
{
    co_return co_await getData(teamYestSharePath, false, QVariantMap());
}

QCoro::Task<std::optional<TopUserPerformanceStatsEntity>> AiRepository::topUserPerformanceStats(QVariantMap query)
{
    co_return recordOf<TopUserPerformanceStatsEntity>(co_await getData(topUserPerformancePath, false, query));
}

QCoro::Task<std::optional<QList<NewOrdersDistributionItemsDistribution>>> AiRepository::newOrdersDistribution(QVariantMap query)
{
    co_return listOf<NewOrdersDistributionItemsDistribution>(co_await getData(newOrdersDistributionPath, false, query));
}

QCoro::Task<std::optional<NewOrdersDetailEntity>> AiRepository::newOrdersDetail(bool isShowLoading, QVariantMap query)
{
    co_return recordOf<NewOrdersDetailEntity>(co_await getData(newOrdersDetailPath, isShowLoading, query, kTeamOrdersOrder));
}

// Differs from newOrdersDetail only in the path; both parse into the same entity, so a field
// change there touches both results.
QCoro::Task<std::optional<NewOrdersDetailEntity>> AiRepository::expireOrdersDetail(bool isShowLoading, QVariantMap query)
{
    co_return recordOf<NewOrdersDetailEntity>(co_await getData(expireOrdersDetailPath, isShowLoading, query, kTeamOrdersOrder));
}

QCoro::Task<std::optional<MyTeamMemberRelationData>> AiRepository::getMemberRelation(QVariantMap query)
{
    co_return recordOf<MyTeamMemberRelationData>(co_await getData(memberRelationPath, false, query));
}

QCoro::Task<std::optional<MyTeamUserInfoData>> AiRepository::getUserDetail(QVariantMap query)
{
    co_return recordOf<MyTeamUserInfoData>(co_await getData(memberOrderAmountPath, false, query));
}

// Success means only that the post came back with data; its content is not looked at.
QCoro::Task<bool> AiRepository::updateNick(qint64 targetUid, QString remark)
{
    ApiClient::PostOptions o = ApiClient::PostOptions::withoutLoading();
    o.queryParameters = {{QStringLiteral("targetUid"), targetUid}, {QStringLiteral("remark"), remark}};
    // The order is spelled out next to the values, so a parameter added above needs its place here
    // too.
    o.queryOrder << QStringLiteral("targetUid") << QStringLiteral("remark");
    const ApiClient::Data data = co_await ApiClient::instance().post(updateNickPath, std::move(o));
    co_return data.has_value();
}

QCoro::Task<std::optional<MyTeamUserProfitInfoData>> AiRepository::getTeamUserProfitInfo(QString userId)
{
    QVariantMap query;
    // This key is hyphenated, unlike the userId in the order list for the order details.
    query.insert(QStringLiteral("user-id"), userId);
    co_return recordOf<MyTeamUserProfitInfoData>(co_await getData(teamUserProfitInfoPath, false, query));
}

QCoro::Task<std::optional<MyTeamMemberBeanData>> AiRepository::getTeamMembers(bool isShowLoading, QVariantMap query)
{
    co_return recordOf<MyTeamMemberBeanData>(co_await getData(teamMembersPath, isShowLoading, query, kTeamMembersOrder));
}

QCoro::Task<std::optional<TeamOrderEntity>> AiRepository::getTeamOrders(bool isShowLoading, QVariantMap query)
{
    co_return recordOf<TeamOrderEntity>(co_await getData(teamOrdersPath, isShowLoading, query, kTeamOrderListOrder));
}

QCoro::Task<std::optional<QJsonObject>> AiRepository::getTeamVipConfig(QString level)
{
    const std::optional<QString> segment = url_path::segment(level);
    // A level that yields no path segment ends the call here, before a request is sent.
    if (!segment)
        co_return std::nullopt;
    QVariantMap query;
    query.insert(QStringLiteral("level"), level);
    // The level travels twice: as the converted segment at the end of the path and unconverted in
    // the query. This is the one getData call here that fixes the loading flag to true.
    co_return co_await getData(vipConfigPath + QLatin1Char('/') + *segment, true, query);
}

QCoro::Task<std::optional<QJsonObject>> AiRepository::getTeamPerformanceInfo(bool isShowLoading)
{
    co_return co_await getData(teamPerformancePath, isShowLoading, {});
}

QCoro::Task<std::optional<QJsonObject>> AiRepository::getEdgePoolOverview()
{
    co_return co_await getData(edgePoolOverviewPath, false, {});
}

// Unlike teamProfitIsLeader, no default is applied, so an empty optional from valueOf reaches the
// caller and must not be read as "closed".
QCoro::Task<std::optional<bool>> AiRepository::getEdgePoolIsOpen()
{
    co_return valueOf(co_await getData(edgePoolIsOpenPath, false, {}));
}

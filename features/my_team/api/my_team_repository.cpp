#include "features/my_team/api/my_team_repository.h"

#include "common/network/api_client.h"
#include "features/ai/repository/ai_repository.h"
#include "platform/core/url_path.h"
#include "common/service/user_service.h"
#include "platform/get/get.h"

#include <QJsonArray>
#include <QLoggingCategory>

using namespace team_level;

Q_LOGGING_CATEGORY(lcMyTeamRepository, "ravu.myteam.repository")

namespace {

/// A GET's answer read by `read`; an answer the reader rejects counts as no answer.
template<class R>
QCoro::Task<std::optional<R>> getRead(QString path, bool overlay, QVariantMap query,
                                      std::optional<R> (*read)(const ApiClient::Data&), QStringList order)
{
    const ApiClient::Data data = co_await ai_frame::getData(path, overlay, std::move(query), std::move(order));
    try {
        co_return read(data);
    } catch (const RecordParseError& e) {
        qCWarning(lcMyTeamRepository) << "unreadable answer of" << path << e.what();
        co_return std::nullopt;
    }
}

/// The answer's record. A query map sorts its keys; the names in order go first, in the order the
/// callers build them.
template<class T>
QCoro::Task<std::optional<T>> getRecord(QString path, bool overlay, QVariantMap query = {}, QStringList order = {})
{
    return getRead<T>(std::move(path), overlay, std::move(query), &ai_frame::recordOf<T>, std::move(order));
}

/// Every entry of the answer's "data" list, each an object; nothing when there is no list.
template<class T>
QCoro::Task<std::optional<QList<T>>> getList(QString path, bool overlay, QVariantMap query = {}, QStringList order = {})
{
    return getRead<QList<T>>(std::move(path), overlay, std::move(query), &ai_frame::listOf<T>, std::move(order));
}

const QStringList kPeriodOrder{QStringLiteral("startTime"), QStringLiteral("endTime")};
const QStringList kMemberOrdersOrder{QStringLiteral("keyword"), QStringLiteral("since"), QStringLiteral("userId")};
const QStringList kAiCurrentOrder{QStringLiteral("userId"), QStringLiteral("currency")};
const QStringList kAiRegularOrder{QStringLiteral("userId"), QStringLiteral("pageSize"), QStringLiteral("productId")};
const QStringList kPartitionedOrder{QStringLiteral("date"), QStringLiteral("commissionTypes")};

} // namespace

QCoro::Task<std::optional<TeamDertailEntity>> MyTeamRepository::userTeamDetail(QVariantMap query)
{
    return getRecord<TeamDertailEntity>(userTeamDetailPath, true, std::move(query));
}

QCoro::Task<std::optional<TeamDertailEntity>> MyTeamRepository::userTeamDetailNew(QVariantMap query)
{
    return getRecord<TeamDertailEntity>(userTeamDetailNewPath, true, std::move(query));
}

QCoro::Task<std::optional<YesProfitEntity>> MyTeamRepository::userTeamYejiDetail(QVariantMap query)
{
    return getRecord<YesProfitEntity>(userTeamYejiDetailPath, true, std::move(query));
}

QCoro::Task<std::optional<TeamYesContributeInfoEntity>> MyTeamRepository::getTeamYesContributeInfo(QVariantMap query)
{
    return getRecord<TeamYesContributeInfoEntity>(teamYesContributeInfoPath, true, std::move(query));
}

QCoro::Task<std::optional<TeamOrderEntity>> MyTeamRepository::getUserMemberOrderDataNew(QVariantMap query, bool isShowLoading)
{
    return getRecord<TeamOrderEntity>(memberOrderNewPath, isShowLoading, std::move(query), kMemberOrdersOrder);
}

QCoro::Task<std::optional<AiCurrentListItemData>> MyTeamRepository::getAiCurrentList(QVariantMap query)
{
    return getRecord<AiCurrentListItemData>(aiCurrentListPath, true, std::move(query), kAiCurrentOrder);
}

QCoro::Task<std::optional<AiRegularListItemData>> MyTeamRepository::aiRegularList(QVariantMap query)
{
    return getRecord<AiRegularListItemData>(aiRegularListPath, true, std::move(query), kAiRegularOrder);
}

QCoro::Task<std::optional<QList<AiRegularSelectBeanData>>> MyTeamRepository::getSelectListData(QVariantMap query)
{
    return getList<AiRegularSelectBeanData>(selectListPath, false, std::move(query));
}

QCoro::Task<std::optional<Type1VipLevelEntity>> MyTeamRepository::getinvitevip(QString uid)
{
    const auto id = url_path::segment(uid);
    if (!id)
        co_return std::nullopt;
    const QString path = inviteVipPath + QLatin1Char('/') + *id;
    co_return co_await getRecord<Type1VipLevelEntity>(path, false);
}

QCoro::Task<std::optional<MyTeamUserMemberInfoData>> MyTeamRepository::getMemberData(QVariantMap query)
{
    return getRecord<MyTeamUserMemberInfoData>(memberDataPath, false, std::move(query));
}

QCoro::Task<std::optional<MyTeamPieChartData>> MyTeamRepository::getPieChartData(QVariantMap query)
{
    return getRecord<MyTeamPieChartData>(distributionPath, false, std::move(query), kPeriodOrder);
}

QCoro::Task<std::optional<MyTeamMemberPieChat2Data>> MyTeamRepository::getMemberPieChartData(QVariantMap query)
{
    return getRecord<MyTeamMemberPieChat2Data>(distributionPath, true, std::move(query), kPeriodOrder);
}

QCoro::Task<std::optional<MyTeamBarChart2Data>> MyTeamRepository::getBarChartData(QVariantMap query)
{
    return getRecord<MyTeamBarChart2Data>(dailyTrendPath, true, std::move(query), kPeriodOrder);
}

QCoro::Task<std::optional<MyTeamLineChart2Data>> MyTeamRepository::getLineChartData(QVariantMap query)
{
    return getRecord<MyTeamLineChart2Data>(totalTrendPath, false, std::move(query), kPeriodOrder);
}

QCoro::Task<std::optional<MyTeamUserProfitInfoData>> MyTeamRepository::getUserIncomeInfoData(QVariantMap query)
{
    co_return co_await AiRepository::getTeamUserProfitInfo(query.value(QStringLiteral("user-id")).toString());
}

QCoro::Task<std::optional<MyTeamMemberBeanData>> MyTeamRepository::getUserMemberData(QVariantMap query, bool isShowLoading)
{
    co_return co_await AiRepository::getTeamMembers(isShowLoading, std::move(query));
}

QCoro::Task<std::optional<TeamOrderEntity>> MyTeamRepository::getUserMemberOrderData(QVariantMap query, bool isShowLoading)
{
    co_return co_await AiRepository::getTeamOrders(isShowLoading, std::move(query));
}

QCoro::Task<std::optional<TeamPerformanceInfoEntity>> MyTeamRepository::getTeamPerformanceInfo(bool isShowLoading)
{
    co_return ai_frame::recordOf<TeamPerformanceInfoEntity>(co_await AiRepository::getTeamPerformanceInfo(isShowLoading));
}

QCoro::Task<std::optional<TeamVipConfigEntity>> MyTeamRepository::getTeamVipConfig(QVariantMap query)
{
    // The level names the path and still travels in the query with the rest of the map.
    const QVariant level = query.value(QStringLiteral("level"));
    const auto segment = url_path::segment(level.isNull() ? QStringLiteral("null") : level.toString());
    if (!segment)
        co_return std::nullopt;
    co_return co_await getRecord<TeamVipConfigEntity>(AiRepository::vipConfigPath + QLatin1Char('/') + *segment, true,
                                                      std::move(query));
}

QCoro::Task<std::optional<ProductListEntity>> MyTeamRepository::getAiProductList()
{
    co_return co_await AiRepository::getAiProductList(true);
}

QCoro::Task<QList<TeamVipConfigEntity>> MyTeamRepository::getVipConfigList()
{
    const ApiClient::Data data = co_await ai_frame::getData(vipConfigListPath, false);
    QList<TeamVipConfigEntity> out;
    if (!data)
        co_return out;
    const QJsonValue v = data->value(QLatin1String("data"));
    if (!v.isArray()) {
        if (!ai_kind::isNone(v))
            qCWarning(lcMyTeamRepository) << "unreadable answer of" << vipConfigListPath;
        co_return out;
    }
    try {
        for (const QJsonValue& e : v.toArray())
            if (e.isObject())
                out.append(TeamVipConfigEntity::fromJson(e.toObject()));
    } catch (const RecordParseError& e) {
        qCWarning(lcMyTeamRepository) << "unreadable answer of" << vipConfigListPath << e.what();
        out.clear();
    }
    co_return out;
}

QCoro::Task<std::optional<VipLevelNoticeData>> MyTeamRepository::getVipLevelNotice()
{
    // A notice that does not read reaches the caller as a failure (RecordParseError), not as "no notice".
    const ApiClient::Data data = co_await ai_frame::getData(levelNoticePath, false, {});
    co_return ai_frame::recordOf<VipLevelNoticeData>(data);
}

QCoro::Task<std::optional<LevelStatisticsData>> MyTeamRepository::getLevelStatistics(QVariantMap query)
{
    return getRecord<LevelStatisticsData>(levelStatisticsPath, true, std::move(query));
}

QCoro::Task<std::optional<InvestSummaryByAllUserData>> MyTeamRepository::getInvestSummaryByAllUser()
{
    return getRecord<InvestSummaryByAllUserData>(investSummaryPath, false);
}

QCoro::Task<std::optional<MyTeamIncomeAnalysisData>> MyTeamRepository::getIncomeAnalysisData(QVariantMap query)
{
    return getRecord<MyTeamIncomeAnalysisData>(incomeAnalysisPath, true, std::move(query));
}

QCoro::Task<std::optional<QList<PartitionData>>> MyTeamRepository::partitioned(QVariantMap query)
{
    return getList<PartitionData>(partitionedPath, false, std::move(query), kPartitionedOrder);
}

QCoro::Task<std::optional<QJsonObject>> MyTeamRepository::sendComment(QVariantMap body)
{
    UserService* users = Get::tryFind<UserService>();
    const std::optional<qint64> uid = users ? users->userInfo().userId() : std::nullopt;
    ApiClient::PostOptions o;
    o.isShowLoading = true;
    o.headers = HttpHeaders{{QByteArrayLiteral("user_id"), uid ? QByteArray::number(*uid) : QByteArray()}};
    o.data = QJsonValue(QJsonObject::fromVariantMap(body));
    co_return co_await ApiClient::instance().post(reviewsSavePath, std::move(o));
}

QCoro::Task<std::optional<MyTeamInviteDetailData>> MyTeamRepository::getInviteDetail(qint64 level, bool isShowLoading)
{
    QVariantMap query;
    query.insert(QStringLiteral("level"), level);
    const ApiClient::Data data = co_await ai_frame::getData(inviteDetailPath, isShowLoading, std::move(query));
    if (!data)
        co_return std::nullopt;
    co_return MyTeamInviteDetailData::fromJson(*data);
}

QCoro::Task<std::optional<QJsonObject>> MyTeamRepository::getDirectDetail()
{
    co_return co_await ai_frame::getData(directDetailPath, true);
}

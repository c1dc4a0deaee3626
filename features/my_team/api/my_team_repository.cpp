#include "features/my_team/api/my_team_repository.h"

#include "common/network/api_client.h"
#include "platform/core/url_path.h"
#include "common/service/user_service.h"
#include "platform/get/get.h"

#include <QJsonArray>
#include <QLoggingCategory>

using namespace team_level;

Q_LOGGING_CATEGORY(lcMyTeamRepository, "ravu.myteam.repository")

namespace {

QCoro::Task<ApiClient::Data> teamGet(QString path, bool overlay, QVariantMap query = {})
{
    ApiClient::GetOptions o;
    o.isShowLoading = overlay;
    o.queryParameters = std::move(query);
    co_return co_await ApiClient::instance().get(std::move(path), std::move(o));
}

/// The record in the data map; an answer the reader rejects counts as no answer.
template<class T>
std::optional<T> readRecord(const ApiClient::Data& data, const QString& path)
{
    if (!data)
        return std::nullopt;
    try {
        return T::fromJson(*data);
    } catch (const RecordParseError& e) {
        qCWarning(lcMyTeamRepository) << "unreadable answer of" << path << e.what();
        return std::nullopt;
    }
}

/// Every entry of the "data" list, each an object; nothing when there is no list or one is unreadable.
template<class T>
std::optional<QList<T>> readList(const ApiClient::Data& data, const QString& path)
{
    if (!data)
        return std::nullopt;
    const QJsonValue v = data->value(QLatin1String("data"));
    if (!v.isArray())
        return std::nullopt;
    QList<T> out;
    try {
        for (const QJsonValue& e : v.toArray()) {
            if (!e.isObject())
                throw AiFormatError("team list: an entry is not an object");
            out.append(T::fromJson(e.toObject()));
        }
    } catch (const RecordParseError& e) {
        qCWarning(lcMyTeamRepository) << "unreadable answer of" << path << e.what();
        return std::nullopt;
    }
    return out;
}

/// A missing level is sent as "null", as the server expects.
std::optional<QString> segment(const QVariant& v)
{
    return url_path::segment(v.isValid() && !v.isNull() ? v.toString() : QStringLiteral("null"));
}

} // namespace

QCoro::Task<std::optional<TeamDertailEntity>> MyTeamRepository::userTeamDetail(QVariantMap query)
{
    co_return readRecord<TeamDertailEntity>(co_await teamGet(userTeamDetailPath, true, query), userTeamDetailPath);
}

QCoro::Task<std::optional<TeamDertailEntity>> MyTeamRepository::userTeamDetailNew(QVariantMap query)
{
    co_return readRecord<TeamDertailEntity>(co_await teamGet(userTeamDetailNewPath, true, query), userTeamDetailNewPath);
}

QCoro::Task<std::optional<YesProfitEntity>> MyTeamRepository::userTeamYejiDetail(QVariantMap query)
{
    co_return readRecord<YesProfitEntity>(co_await teamGet(userTeamYejiDetailPath, true, query), userTeamYejiDetailPath);
}

QCoro::Task<std::optional<TeamYesContributeInfoEntity>> MyTeamRepository::getTeamYesContributeInfo(QVariantMap query)
{
    co_return readRecord<TeamYesContributeInfoEntity>(co_await teamGet(teamYesContributeInfoPath, true, query), teamYesContributeInfoPath);
}

QCoro::Task<std::optional<MyTeamUserProfitInfoData>> MyTeamRepository::getUserIncomeInfoData(QVariantMap query)
{
    co_return readRecord<MyTeamUserProfitInfoData>(co_await teamGet(userIncomeInfoPath, false, query), userIncomeInfoPath);
}

QCoro::Task<std::optional<MyTeamMemberBeanData>> MyTeamRepository::getUserMemberData(QVariantMap query, bool isShowLoading)
{
    co_return readRecord<MyTeamMemberBeanData>(co_await teamGet(userMemberPath, isShowLoading, query), userMemberPath);
}

QCoro::Task<std::optional<TeamOrderEntity>> MyTeamRepository::getUserMemberOrderData(QVariantMap query, bool isShowLoading)
{
    co_return readRecord<TeamOrderEntity>(co_await teamGet(memberOrderPath, isShowLoading, query), memberOrderPath);
}

QCoro::Task<std::optional<TeamOrderEntity>> MyTeamRepository::getUserMemberOrderDataNew(QVariantMap query, bool isShowLoading)
{
    co_return readRecord<TeamOrderEntity>(co_await teamGet(memberOrderNewPath, isShowLoading, query), memberOrderNewPath);
}

QCoro::Task<std::optional<AiCurrentListItemData>> MyTeamRepository::getAiCurrentList(QVariantMap query)
{
    co_return readRecord<AiCurrentListItemData>(co_await teamGet(aiCurrentListPath, true, query), aiCurrentListPath);
}

QCoro::Task<std::optional<AiRegularListItemData>> MyTeamRepository::aiRegularList(QVariantMap query)
{
    co_return readRecord<AiRegularListItemData>(co_await teamGet(aiRegularListPath, true, query), aiRegularListPath);
}

QCoro::Task<std::optional<QList<AiRegularSelectBeanData>>> MyTeamRepository::getSelectListData(QVariantMap query)
{
    co_return readList<AiRegularSelectBeanData>(co_await teamGet(selectListPath, false, query), selectListPath);
}

QCoro::Task<std::optional<Type1VipLevelEntity>> MyTeamRepository::getinvitevip(QString uid)
{
    const auto id = url_path::segment(uid);
    if (!id)
        co_return std::nullopt;
    const QString path = inviteVipPath + QLatin1Char('/') + *id;
    co_return readRecord<Type1VipLevelEntity>(co_await teamGet(path, false), path);
}

QCoro::Task<std::optional<MyTeamUserMemberInfoData>> MyTeamRepository::getMemberData(QVariantMap query)
{
    co_return readRecord<MyTeamUserMemberInfoData>(co_await teamGet(memberDataPath, false, query), memberDataPath);
}

QCoro::Task<std::optional<MyTeamPieChartData>> MyTeamRepository::getPieChartData(QVariantMap query)
{
    co_return readRecord<MyTeamPieChartData>(co_await teamGet(distributionPath, false, query), distributionPath);
}

QCoro::Task<std::optional<MyTeamMemberPieChat2Data>> MyTeamRepository::getMemberPieChartData(QVariantMap query)
{
    co_return readRecord<MyTeamMemberPieChat2Data>(co_await teamGet(distributionPath, true, query), distributionPath);
}

QCoro::Task<std::optional<MyTeamBarChart2Data>> MyTeamRepository::getBarChartData(QVariantMap query)
{
    co_return readRecord<MyTeamBarChart2Data>(co_await teamGet(dailyTrendPath, true, query), dailyTrendPath);
}

QCoro::Task<std::optional<MyTeamLineChart2Data>> MyTeamRepository::getLineChartData(QVariantMap query)
{
    co_return readRecord<MyTeamLineChart2Data>(co_await teamGet(totalTrendPath, false, query), totalTrendPath);
}

QCoro::Task<std::optional<TeamPerformanceInfoEntity>> MyTeamRepository::getTeamPerformanceInfo(bool isShowLoading)
{
    co_return readRecord<TeamPerformanceInfoEntity>(co_await teamGet(performanceInfoPath, isShowLoading), performanceInfoPath);
}

QCoro::Task<QList<TeamVipConfigEntity>> MyTeamRepository::getVipConfigList()
{
    const ApiClient::Data data = co_await teamGet(vipConfigListPath, false);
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

QCoro::Task<std::optional<TeamVipConfigEntity>> MyTeamRepository::getTeamVipConfig(QVariantMap query)
{
    const auto level = segment(query.value(QStringLiteral("level")));
    if (!level)
        co_return std::nullopt;
    const QString path = vipConfigPath + QLatin1Char('/') + *level;
    co_return readRecord<TeamVipConfigEntity>(co_await teamGet(path, true, query), path);
}

QCoro::Task<std::optional<VipLevelNoticeData>> MyTeamRepository::getVipLevelNotice()
{
    co_return readRecord<VipLevelNoticeData>(co_await teamGet(levelNoticePath, false), levelNoticePath);
}

QCoro::Task<std::optional<LevelStatisticsData>> MyTeamRepository::getLevelStatistics(QVariantMap query)
{
    co_return readRecord<LevelStatisticsData>(co_await teamGet(levelStatisticsPath, true, query), levelStatisticsPath);
}

QCoro::Task<std::optional<InvestSummaryByAllUserData>> MyTeamRepository::getInvestSummaryByAllUser()
{
    co_return readRecord<InvestSummaryByAllUserData>(co_await teamGet(investSummaryPath, false), investSummaryPath);
}

QCoro::Task<std::optional<MyTeamIncomeAnalysisData>> MyTeamRepository::getIncomeAnalysisData(QVariantMap query)
{
    co_return readRecord<MyTeamIncomeAnalysisData>(co_await teamGet(incomeAnalysisPath, true, query), incomeAnalysisPath);
}

QCoro::Task<std::optional<QList<PartitionData>>> MyTeamRepository::partitioned(QVariantMap query)
{
    co_return readList<PartitionData>(co_await teamGet(partitionedPath, false, query), partitionedPath);
}

QCoro::Task<std::optional<ProductListEntity>> MyTeamRepository::getAiProductList()
{
    co_return readRecord<ProductListEntity>(co_await teamGet(productListPath, true), productListPath);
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
    const ApiClient::Data data = co_await teamGet(inviteDetailPath, isShowLoading, std::move(query));
    if (!data)
        co_return std::nullopt;
    co_return MyTeamInviteDetailData::fromJson(*data);
}

QCoro::Task<std::optional<QJsonObject>> MyTeamRepository::getDirectDetail()
{
    co_return co_await teamGet(directDetailPath, true);
}

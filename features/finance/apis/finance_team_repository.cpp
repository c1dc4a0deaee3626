/*
 * Fetches the team figures, member search and team staking orders, and stores a nickname for a
 * user. The getters only name a path, a query and a reader; the read template does the request,
 * the failure test and the parsing for them. A failed request and an unreadable answer both come
 * out as nothing, the second with a warning. changeUserSign is the one post and gives a plain
 * bool.
 */
#include "features/finance/apis/finance_team_repository.h"

#include "common/network/api_client.h"
#include "platform/core/ordered_json.h"

#include <QLoggingCategory>

// Declared again because finance_answer.h is not included here; the definition is in
// finance_common_repository.cpp.
Q_DECLARE_LOGGING_CATEGORY(lcFinance)

namespace {

using Query = QList<QPair<QString, QVariant>>;

/// The query goes out in the order given: the back end reads it so.
template <class T, class Read>
QCoro::Task<std::optional<T>> read(QString path, Query query, bool overlay, Read reader)
{
    // Path, query and reader are parameters by value on purpose. The getters return this task
    // without awaiting it, so their own locals and temporaries are gone while the request is
    // pending, and references to them would dangle.
    ApiClient::GetOptions o;
    o.isShowLoading = overlay;
    for (const auto& [name, value] : query) {
        // The values go in by name and queryOrder records the sequence, so both must be filled for
        // each pair. The member search, for example, goes out as page, pageSize, type, condition.
        o.queryParameters.insert(name, value);
        o.queryOrder << name;
    }
    // path is copied, not moved, because the warning below still needs it.
    const auto data = co_await ApiClient::instance().get(path, std::move(o));
    if (!data)
        co_return std::nullopt;
    try {
        // The reader has to run inside the try, so that a format error becomes nothing instead of
        // reaching the page.
        co_return reader(*data);
    } catch (const FinanceFormatError& e) {
        qCWarning(lcFinance) << "team answer unreadable:" << path << e.what();
        co_return std::nullopt;
    }
}

} // namespace

QCoro::Task<std::optional<FinanceTeamOverviewModel>> FinanceTeamRepository::getTeamOverview()
{
    // Not a coroutine itself: it hands on the task that read made, so awaiting it awaits the
    // request.
    return read<FinanceTeamOverviewModel>(QStringLiteral("/v1/earn/team/overview"), {}, true,
                                          &FinanceTeamOverviewModel::fromJson);
}

QCoro::Task<std::optional<FinanceTeamLevelModel>> FinanceTeamRepository::getTeamLevel()
{
    return read<FinanceTeamLevelModel>(QStringLiteral("/v1/earn/team/level"), {}, true, &FinanceTeamLevelModel::fromJson);
}

QCoro::Task<std::optional<FinanceTeamYesterdayStatisticModel>> FinanceTeamRepository::getTeamYesterdayStatistic()
{
    return read<FinanceTeamYesterdayStatisticModel>(QStringLiteral("/v1/earn/team/statistics/yesterday"), {}, true,
                                                    &FinanceTeamYesterdayStatisticModel::fromJson);
}

QCoro::Task<std::optional<FinanceTeamSearchModel>> FinanceTeamRepository::searchTeamMember(QString condition, int page,
                                                                                           int type)
{
    return read<FinanceTeamSearchModel>(
        QStringLiteral("/v1/earn/team/referral/search"),
        {{"page", page}, {"pageSize", pageSize}, {"type", type}, {"condition", condition}}, false,
        &FinanceTeamSearchModel::fromJson);
}

QCoro::Task<std::optional<FinanceTeamStakingInfoModel>> FinanceTeamRepository::teamStakingInfo(int page, int type,
                                                                                               qint64 uid)
{
    return read<FinanceTeamStakingInfoModel>(QStringLiteral("/v1/earn/team/staking/info/team"),
                                             {{"uid", uid}, {"type", type}, {"page", page}}, true,
                                             &FinanceTeamStakingInfoModel::fromJson);
}

QCoro::Task<std::optional<Page<FinanceTeamStakingContentModel>>> FinanceTeamRepository::searchTeamStakingOrders(
    QString coin, int completeStatus, QString endTime, int page, int productType, QString startTime, QString status)
{
    return read<Page<FinanceTeamStakingContentModel>>(
        QStringLiteral("/v1/earn/team/staking/order"),
        {{"page", page},
         {"completeStatus", completeStatus},
         {"status", status},
         {"startTime", startTime},
         {"endTime", endTime},
         {"coin", coin},
         {"productType", productType}},
        false, [](const QJsonObject& json) {
            // Page::fromJson also needs a reader for its records, so it cannot be passed directly
            // as the others are; the lambda supplies that second argument.
            return Page<FinanceTeamStakingContentModel>::fromJson(json, &FinanceTeamStakingContentModel::fromJson);
        });
}

QCoro::Task<std::optional<FinanceTeamStakingUserInfoModel>> FinanceTeamRepository::teamStakingUserInfo(qint64 userId)
{
    // The id is an integer, so its text can go into the path without the segment check that text
    // ids need.
    return read<FinanceTeamStakingUserInfoModel>(QStringLiteral("/v1/earn/team/staking/info/user/")
                                                     + QString::number(userId),
                                                 {}, true, &FinanceTeamStakingUserInfoModel::fromJson);
}

QCoro::Task<bool> FinanceTeamRepository::changeUserSign(QString nickname, qint64 userId)
{
    ApiClient::PostOptions o;
    OrderedJson body = OrderedJson::object();
    // userId is added first and the body sent as text, since a QJsonObject would put nickname
    // ahead of it.
    body["userId"] = userId;
    body["nickname"] = nickname.toStdString();
    o.data = QJsonValue(dumpCompactString(body));
    const auto data = co_await ApiClient::instance().post(QStringLiteral("/v1/earn/team/remark"), std::move(o));
    if (!data)
        co_return false;
    // Only a JSON true under the key counts as done: {"data": true} gives true, while {"data":
    // "true"}, {"data": 1} and a missing key give false. A failed request gives false too, so the
    // result alone does not tell the two apart.
    const QJsonValue v = data->value(QLatin1String("data"));
    co_return v.isBool() && v.toBool();
}

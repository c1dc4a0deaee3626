/*
 * Asks the server for the reward pool's data and hands the JSON on unparsed. fetchAll creates its
 * four tasks first, then collects their answers into one struct, where an empty optional marks a
 * part that did not arrive. The two record lists go through the same paged helper and differ only
 * in their path.
 */
#include "features/my_team/api/svip_reward_pool_repository.h"

#include "common/network/api_client.h"
#include "features/ai/repository/ai_repository.h"
#include "features/my_team/api/my_team_repository.h"

namespace {

QCoro::Task<std::optional<QJsonObject>> page(QString path, int pageIndex)
{
    QVariantMap query;
    query.insert(QStringLiteral("pageIndex"), pageIndex);
    query.insert(QStringLiteral("pageSize"), SvipRewardPoolRepository::pageSize);
    // The path is a by-value parameter, so the coroutine frame owns it and no caller's string has
    // to outlive the request.
    co_return co_await ApiClient::instance().get(std::move(path), ApiClient::GetOptions::withoutLoading(std::move(query)));
}

} // namespace

QCoro::Task<SvipRewardPoolData> SvipRewardPoolRepository::fetchAll()
{
    // Tasks start on creation: the four requests are on the wire before the first await.
    auto overview = getEdgePoolOverview();
    auto in = getEdgePoolSettleIn(1);
    auto out = getEdgePoolSettleOut(1);
    // The pool applies without a notice, even one that does not read.
    auto notice = ai_frame::quietly(MyTeamRepository::getVipLevelNotice());
    // The awaits stand in a fixed order, yet the answers may arrive in any.
    SvipRewardPoolData data;
    data.overview = co_await overview;
    data.settleIn = co_await in;
    data.settleOut = co_await out;
    data.vipLevelNotice = co_await notice;
    co_return data;
}

QCoro::Task<std::optional<QJsonObject>> SvipRewardPoolRepository::getEdgePoolOverview()
{
    co_return co_await ApiClient::instance().get(overviewPath, ApiClient::GetOptions::withoutLoading());
}

QCoro::Task<std::optional<QJsonObject>> SvipRewardPoolRepository::getEdgePoolSettleIn(int pageIndex)
{
    co_return co_await page(settleInPath, pageIndex);
}

QCoro::Task<std::optional<QJsonObject>> SvipRewardPoolRepository::getEdgePoolSettleOut(int pageIndex)
{
    co_return co_await page(settleOutPath, pageIndex);
}

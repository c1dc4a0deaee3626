/*
 * Sends the binary-options requests and turns the JSON answers into model objects. The config is
 * fetched through ApiClient directly, while order calls go through the signed-in helpers. Reads
 * give nullopt when no data comes back; placing an order gives an error value instead, so the
 * caller can tell why. Both order lists share _getOptionsOrderList() and differ only in the
 * statuses they ask for.
 */
#include "features/trade/options/apis/options_repository.h"

#include "common/network/api_client.h"
#include "common/network/signed_in_request.h"
#include "common/service/user_service.h"
#include "platform/get/get.h"

#include <QJsonArray>

QCoro::Task<std::optional<QList<OptionsConfig>>> OptionsRepository::getOptionsConfig()
{
    const auto data = co_await ApiClient::instance().get(configPath, ApiClient::GetOptions::withoutLoading());
    if (!data || !data->value(QStringLiteral("data")).isArray())
        co_return std::nullopt;
    QList<OptionsConfig> out;
    // Entries that are not objects are skipped, so a list without a usable entry still gives an
    // empty list, not nullopt.
    for (const QJsonValue& v : data->value(QStringLiteral("data")).toArray())
        if (v.isObject())
            out.append(OptionsConfig::fromJson(v.toObject()));
    co_return out;
}

QCoro::Task<RepoResult<OptionsOrder>> OptionsRepository::createOptionsOrder(OptionsCreateOrderReq req)
{
    // Shared with the error callback, which is given it to fill while this coroutine waits; it is
    // read only after the post has come back without data.
    auto failure = std::make_shared<RepoError>();
    ApiClient::PostOptions options;
    options.data = req.toJson();
    options.isShowLoading = true;
    options.errorCallback = RepoError::keptIn(failure);
    const auto data = co_await signedInPost(orderPath, std::move(options));
    if (!data)
        co_return *failure;
    OptionsOrder order = OptionsOrder::fromJson(*data);
    // Answered as placed but without the order: it may be placed all the same.
    if (order.id <= 0)
        co_return RepoError::ofUnreadableAnswer(orderPath);
    co_return order;
}

QCoro::Task<std::optional<OptionsOrder>> OptionsRepository::getOptionsOrder(qint64 id)
{
    const ApiClient::GetOptions options = ApiClient::GetOptions::withoutLoading({{QStringLiteral("id"), id}});
    const auto data = co_await signedInGet(oneOrderPath, options);
    // An empty object counts as no order, so no OptionsOrder is built from missing fields.
    if (!data || data->isEmpty())
        co_return std::nullopt;
    co_return OptionsOrder::fromJson(*data);
}

QCoro::Task<std::optional<OptionsOrderLists>> OptionsRepository::getOptionsPositionHistoryList(std::optional<qint64> fromId)
{
    return _getOptionsOrderList(fromId, QStringLiteral("0,1"));
}

QCoro::Task<std::optional<OptionsOrderLists>> OptionsRepository::getOptionsOrderHistoryList(std::optional<qint64> fromId)
{
    return _getOptionsOrderList(fromId, QStringLiteral("2"));
}

QCoro::Task<std::optional<OptionsOrderLists>> OptionsRepository::_getOptionsOrderList(std::optional<qint64> fromId, QString statuses)
{
    ApiClient::GetOptions options = ApiClient::GetOptions::withoutLoading(
        {{QStringLiteral("orderStatus"), statuses}, {QStringLiteral("limit"), pageSize}});
    options.queryOrder = {QStringLiteral("orderStatus"), QStringLiteral("limit"), QStringLiteral("fromId")};
    // Without a fromId the parameter is not added at all, though queryOrder still lists it.
    if (fromId)
        options.queryParameters.insert(QStringLiteral("fromId"), *fromId);
    const auto data = co_await signedInGet(pagePath, options);
    if (!data)
        co_return std::nullopt;
    co_return OptionsOrderLists::fromJson(*data);
}

/*
 * Fetches the home shortcuts through the API client and unpacks the nested JSON into items, all or
 * nothing. The caller gets either the complete list or nullopt, and an exception from the request
 * does not reach it.
 */
#include "features/home/repository/function_repository.h"

#include "common/network/api_client.h"

#include <QJsonArray>
#include <QJsonValue>

FunctionRepository& FunctionRepository::instance()
{
    static FunctionRepository repository;
    return repository;
}

QCoro::Task<std::optional<QList<HomeFunctionItem>>> FunctionRepository::getFunctionList()
{
    const QVariantMap query{{QStringLiteral("version"), QStringLiteral("new")}};
    // The client says a failed request itself; the overlay stays off.
    ApiClient::Data data;
    try {
        data = co_await ApiClient::instance().get(QStringLiteral("/v1/app/public/vajra-district/list"),
                                                  ApiClient::GetOptions::withoutLoading(query));
    } catch (...) {
        co_return std::nullopt;
    }
    if (!data)
        co_return std::nullopt;
    const QJsonValue list = data->value(QStringLiteral("data"));
    if (!list.isArray() || list.toArray().isEmpty())
        co_return std::nullopt;
    // Only the first element's list is read. A "sonList" that is an empty array still gives a
    // present, empty list, whereas an empty "data" array gives nullopt.
    const QJsonValue sons = list.toArray().first().toObject().value(QStringLiteral("sonList"));
    if (!sons.isArray())
        co_return std::nullopt;
    QList<HomeFunctionItem> out;
    for (const QJsonValue& v : sons.toArray()) {
        if (!v.isObject())
            co_return std::nullopt;
        out.append(HomeFunctionItem::fromJson(v.toObject()));
    }
    co_return out;
}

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
    ApiClient::GetOptions options;
    options.isShowLoading = false;
    options.queryParameters.insert(QStringLiteral("version"), QStringLiteral("new"));
    options.errorCallback = [](const ApiException&) { return true; };
    const auto data = co_await ApiClient::instance().get(QStringLiteral("/v1/app/public/vajra-district/list"), options);
    if (!data)
        co_return std::nullopt;
    const QJsonValue list = data->value(QStringLiteral("data"));
    if (!list.isArray() || list.toArray().isEmpty())
        co_return std::nullopt;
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

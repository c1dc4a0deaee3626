#include "features/home/repository/function_repository.h"

#include "common/network/api_client.h"

#include <QJsonValue>

namespace {

FunctionRepository*& installed()
{
    static FunctionRepository* repository = nullptr;
    return repository;
}

QString text(const QJsonValue& value)
{
    if (value.isString())
        return value.toString();
    if (value.isDouble())
        return QString::number(value.toDouble(), 'g', 17);
    if (value.isBool())
        return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    return {};
}

} // namespace

ZendeskLinkModel ZendeskLinkModel::fromJson(const QJsonObject& json)
{
    return ZendeskLinkModel{text(json.value(QStringLiteral("host"))), text(json.value(QStringLiteral("path")))};
}

FunctionRepository& FunctionRepository::instance()
{
    static FunctionRepository real;
    return installed() ? *installed() : real;
}

void FunctionRepository::setInstance(FunctionRepository* repository)
{
    installed() = repository;
}

QCoro::Task<std::optional<ZendeskLinkModel>> FunctionRepository::getZendeskLink(QString businessType)
{
    ApiClient::GetOptions options;
    options.isShowLoading = false;
    if (!businessType.isEmpty())
        options.queryParameters.insert(QStringLiteral("businessType"), businessType);
    const auto data = co_await ApiClient::instance().get(QStringLiteral("/v1/app/public/app/ddns/switch"), options);
    if (!data)
        co_return std::nullopt;
    const QJsonValue payload = data->value(QStringLiteral("data"));
    if (!payload.isObject())
        co_return std::nullopt;
    co_return ZendeskLinkModel::fromJson(payload.toObject());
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

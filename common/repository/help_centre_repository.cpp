#include "common/repository/help_centre_repository.h"

#include "common/network/api_client.h"
#include "common/utils/safe_convert.h"

#include <QJsonValue>
#include <utility>

namespace {

HelpCentreRepository*& installed()
{
    static HelpCentreRepository* repository = nullptr;
    return repository;
}

} // namespace

ZendeskLinkModel ZendeskLinkModel::fromJson(const QJsonObject& json)
{
    return ZendeskLinkModel{::toString(json.value(QStringLiteral("host"))), ::toString(json.value(QStringLiteral("path")))};
}

HelpCentreRepository& HelpCentreRepository::instance()
{
    static HelpCentreRepository real;
    return installed() ? *installed() : real;
}

HelpCentreRepository* HelpCentreRepository::setInstance(HelpCentreRepository* repository)
{
    return std::exchange(installed(), repository);
}

QCoro::Task<std::optional<ZendeskLinkModel>> HelpCentreRepository::getZendeskLink(QString businessType)
{
    ApiClient::GetOptions options = ApiClient::GetOptions::withoutLoading();
    if (!businessType.isEmpty())
        options.queryParameters.insert(QStringLiteral("businessType"), businessType);
    const auto data = co_await ApiClient::instance().get(QStringLiteral("/v1/app/public/app/ddns/switch"), options);
    // The client hands over the envelope's data object itself; a null data arrives as an empty map.
    if (!data || data->isEmpty())
        co_return std::nullopt;
    co_return ZendeskLinkModel::fromJson(*data);
}

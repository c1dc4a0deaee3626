#include "features/account/apis/notice_config_repository.h"

#include "common/network/api_client.h"
#include "common/network/submit_failure.h"

QCoro::Task<std::optional<QList<NoticeConfigDTO>>> NoticeConfigRepository::getNotificationConfig()
{
    const auto data = co_await ApiClient::instance().get(QStringLiteral("/v1/message/private/user-notice-config/list"),
                                                         ApiClient::GetOptions::withoutLoading());
    if (!data || !data->value(QStringLiteral("data")).isArray())
        co_return std::nullopt;
    co_return NoticeConfigDTO::listFromJson(data->value(QStringLiteral("data")).toArray());
}

QCoro::Task<bool> NoticeConfigRepository::setNotificationConfig(NoticeConfigDTO dto)
{
    ApiClient::PutOptions o;
    o.isShowLoading = true;
    o.data = QJsonValue(dto.toJson());
    const auto data = co_await ApiClient::instance().put(QStringLiteral("/v1/message/private/user-notice-config"),
                                                         std::move(o));
    co_return data.has_value();
}

QCoro::Task<QString> NoticeConfigRepository::getNotificationLanguages()
{
    const auto data = co_await ApiClient::instance().get(QStringLiteral("/v1/message/private/user-lang"),
                                                         ApiClient::GetOptions::withoutLoading());
    const QJsonValue lang = data ? data->value(QStringLiteral("lang")) : QJsonValue();
    co_return lang.isString() && !lang.toString().isEmpty() ? lang.toString() : QStringLiteral("en");
}

QCoro::Task<std::optional<QJsonObject>> NoticeConfigRepository::setNotificationLanguage(QString code)
{
    ApiClient::PutOptions o =
        ApiClient::PutOptions::withoutLoading(QJsonValue(QJsonObject{{QStringLiteral("lang"), code}}));
    // The chat start-up sends the same path in the background, so it stays off the submit list.
    o.errorCallback = submit_failure::sayAsSubmit;
    co_return co_await ApiClient::instance().put(QStringLiteral("/v1/message/private/user-lang"), std::move(o));
}

#include "features/account/apis/notice_config_repository.h"

#include "common/network/api_client.h"
#include "common/network/submit_failure.h"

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

/*
 * Each call builds its request, awaits one reply and reduces it to a small result, so callers test
 * for an empty value, false or a default. setRead and checkUserId also turn exceptions from the
 * request into false; the other calls let them pass to the awaiting caller. Most requests go
 * straight to the shared ApiClient, while checkUserId uses quietGet. Nothing is kept between
 * calls: getMessageCategories asks UserService for the account each time.
 */
#include "features/message/apis/message_repository.h"

#include "common/network/api_client.h"
#include "common/network/quiet_get.h"
#include "common/service/user_service.h"
#include "platform/get/get.h"

#include <QJsonArray>

QCoro::Task<std::optional<MessageModel>> MessageRepository::getMessageList(pulltorefresh::PagingParams params)
{
    ApiClient::GetOptions o;
    // The parameters and their order come from the same params object and travel together.
    o.queryParameters = params.toQuery();
    o.queryOrder = params.queryOrder();
    o.isShowLoading = true;
    const ApiClient::Data data = co_await ApiClient::instance().get(QStringLiteral("/v1/message/public/letter-notice/listPro"), std::move(o));
    if (!data)
        co_return std::nullopt;
    co_return MessageModel::fromJson(*data);
}

QCoro::Task<std::optional<MessageCategoryModel>> MessageRepository::getMessageCategories()
{
    ApiClient::GetOptions o = ApiClient::GetOptions::withoutLoading();
    UserService* user = Get::tryFind<UserService>();
    // The service may not be registered, so the pointer is tested first. Signed out, the request
    // goes without an accountId rather than with an empty one.
    if (user && user->isLogin())
        o.queryParameters.insert(QStringLiteral("accountId"), user->getAccountId());
    const ApiClient::Data data = co_await ApiClient::instance().get(QStringLiteral("/v1/message/public/letter-notice/group"), std::move(o));
    if (!data)
        co_return std::nullopt;
    co_return MessageCategoryModel::fromJson(*data);
}

QCoro::Task<bool> MessageRepository::setRead(std::optional<QString> userLetterId)
{
    QString path = QStringLiteral("/v1/message/private/user-letter/read");
    ApiClient::PutOptions o;
    o.isShowLoading = true;
    if (userLetterId) {
        // The id goes into both the query and the body. Encoding keeps it one value: "a&b" becomes
        // "a%26b", where a bare "&" would start another parameter.
        path += QStringLiteral("?userLetterId=") + QString::fromLatin1(QUrl::toPercentEncoding(*userLetterId));
        o.data = QJsonValue(QJsonObject{{"userLetterId", *userLetterId}});
    } else {
        // The body is an empty object here, and the path carries no query; together they ask for
        // all letters.
        o.data = QJsonValue(QJsonObject());
    }
    try {
        const ApiClient::Data data = co_await ApiClient::instance().put(path, std::move(o));
        co_return data.has_value();
    } catch (...) {
        co_return false;
    }
}

QCoro::Task<QString> MessageRepository::getNotificationLanguages()
{
    const ApiClient::Data data = co_await ApiClient::instance().get(QStringLiteral("/v1/message/private/user-lang"),
                                                                    ApiClient::GetOptions::withoutLoading());
    // A missing key reads as an undefined value, which is no string, so it takes the same path as
    // a failed request.
    if (!data || !data->value(QLatin1String("lang")).isString())
        co_return QStringLiteral("en");
    co_return data->value(QLatin1String("lang")).toString();
}

QCoro::Task<std::optional<QJsonObject>> MessageRepository::setNotificationLanguage(QString lang, ApiErrorCallback onError)
{
    ApiClient::PutOptions o = ApiClient::PutOptions::withoutLoading(QJsonValue(QJsonObject{{"lang", lang}}));
    o.errorCallback = std::move(onError);
    const ApiClient::Data data = co_await ApiClient::instance().put(QStringLiteral("/v1/message/private/user-lang"), std::move(o));
    // The reply is handed on unchanged: an empty optional means failure, and an empty object is
    // still a success.
    co_return data;
}


QCoro::Task<QString> MessageRepository::getUserSig()
{
    const ApiClient::Data data = co_await ApiClient::instance().get(QStringLiteral("/v1/public/im/message/user/sig"),
                                                                    ApiClient::GetOptions::withoutLoading());
    if (!data || !data->value(QLatin1String("data")).isString())
        co_return QString();
    co_return data->value(QLatin1String("data")).toString();
}

QCoro::Task<std::optional<QJsonObject>> MessageRepository::createGroup(QStringList memberList, QString name)
{
    ApiClient::PostOptions o;
    o.isShowLoading = true;
    o.data = QJsonValue(QJsonObject{{"memberList", QJsonArray::fromStringList(memberList)}, {"name", name}});
    const ApiClient::Data data = co_await ApiClient::instance().post(QStringLiteral("/v1/public/im/group/create"), std::move(o));
    co_return data;
}

QCoro::Task<bool> MessageRepository::checkUserId(QString text)
{
    // The chat layer sits below the account screens, so it makes the user check itself.
    const QVariantMap query{{QStringLiteral("name"), text}};
    try {
        const ApiClient::Data data = co_await quietGet(QStringLiteral("/v1/user/check/checkUserInfo"), query);
        if (!data)
            co_return false;
        const QJsonValue id = data->value(QLatin1String("userId"));
        // The id may come as text or as a number, so a number is written out before comparing:
        // 20000001 matches "20000001". A missing id or another type gives an empty string.
        const QString found = id.isString() ? id.toString() : id.isDouble() ? QString::number(id.toInteger()) : QString();
        // The empty check keeps an empty search text from matching a reply that has no id. The
        // comparison is on text, so "007" does not match 7.
        co_return !found.isEmpty() && found == text;
    } catch (...) {
        co_return false;
    }
}

QCoro::Task<std::optional<QList<NoticeConfigDTO>>> MessageRepository::getNotificationConfig()
{
    const auto data = co_await ApiClient::instance().get(QStringLiteral("/v1/message/private/user-notice-config/list"),
                                                         ApiClient::GetOptions::withoutLoading());
    // An empty array passes this test, so "no entries" stays apart from "no usable answer".
    if (!data || !data->value(QStringLiteral("data")).isArray())
        co_return std::nullopt;
    co_return NoticeConfigDTO::listFromJson(data->value(QStringLiteral("data")).toArray());
}

QCoro::Task<bool> MessageRepository::setNotificationConfig(NoticeConfigDTO dto)
{
    ApiClient::PutOptions o;
    o.isShowLoading = true;
    // A QJsonObject sorts its keys, so the body is made from the ordered form and written out
    // before it is sent.
    o.data = dumpCompact(dto.toOrderedJson());
    const auto data = co_await ApiClient::instance().put(QStringLiteral("/v1/message/private/user-notice-config"),
                                                         std::move(o));
    co_return data.has_value();
}

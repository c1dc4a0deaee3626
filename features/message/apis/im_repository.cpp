/*
 * Each call fills its options, awaits the shared ApiClient and turns the reply into a typed
 * result; when no data comes back it ends early with an empty result. The chat bot record is read
 * through a static table of field readers. checkPhonesRegister differs from the rest: it sends the
 * numbers as Base64, unwraps a Base64 answer that holds JSON, and throws on text it cannot decode.
 * No state is kept between calls.
 */
#include "features/message/apis/im_repository.h"

#include "common/utils/json_record.h"
#include "common/network/api_client.h"

#include "common/log/logger.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <stdexcept>

namespace {

/// The entry's type as a whole number or its text; anything else (a fraction, beyond int) is 0.
int chatBotType(const QJsonValue& v)
{
    // A type of 1 or "1" gives 1, while 1.5 ends as 0, the same value a default ImChatBotInfo has.
    return json_record::intIfFits(json_record::integerOrTextValue(v)).value_or(0);
}

// Ties each JSON key to its member. The type goes through chatBotType because it may arrive as a
// number or as text.
const json_record::Fields<ImChatBotInfo> chatBotFields{
    json_record::string("customerName", &ImChatBotInfo::customerName),
    json_record::string("imAgentId", &ImChatBotInfo::imAgentId),
    json_record::custom("type", &ImChatBotInfo::type, &chatBotType),
    json_record::string("suffix", &ImChatBotInfo::suffix)};

} // namespace

ImChatBotInfo ImChatBotInfo::fromJson(const QJsonObject& json)
{
    return chatBotFields.read(json);
}

QCoro::Task<std::optional<ImChatBotInfo>> IMRepository::getImChatBotInfo(bool isShowLoading)
{
    ApiClient::GetOptions o;
    o.isShowLoading = isShowLoading;
    const ApiClient::Data data = co_await ApiClient::instance().get(QStringLiteral("/v1/public/im/chat-bot"), std::move(o));
    if (!data)
        co_return std::nullopt;
    co_return ImChatBotInfo::fromJson(*data);
}

QCoro::Task<std::optional<OfficialInfo>> IMRepository::getOfficialInfo()
{
    const ApiClient::Data data = co_await ApiClient::instance().get(QStringLiteral("/v1/public/im/common/official_info"),
                                                                    ApiClient::GetOptions::withoutLoading());
    if (!data)
        co_return std::nullopt;
    co_return OfficialInfo::fromJson(*data);
}

// The strings are taken by value because the coroutine can suspend while the caller's own
// arguments go away.
QCoro::Task<QString> IMRepository::inviteGroupGenerate(QString uid, QString groupId, qint64 timestamp)
{
    ApiClient::GetOptions o;
    o.isShowLoading = true;
    // With uid 7, groupId g1 and timestamp 1700 the value is "?uid=7&groupId=g1&timestamp=1700".
    // It is passed as one query parameter, not as three of the request's own.
    o.queryParameters = {{QStringLiteral("originUrl"), QStringLiteral("?uid=%1&groupId=%2&timestamp=%3").arg(uid, groupId).arg(timestamp)}};
    const ApiClient::Data data = co_await ApiClient::instance().get(QStringLiteral("/v1/public/im/sl/generate"), std::move(o));
    if (!data)
        co_return QString();
    const QJsonValue link = data->value(QLatin1String("data"));
    // A success without a link is as good as a failure here: nothing to share.
    co_return link.isString() ? link.toString() : QString();
}

QCoro::Task<QString> IMRepository::inviteGroupJoin(QString shortUrl, ApiErrorCallback errorCallback)
{
    ApiClient::GetOptions o;
    o.isShowLoading = true;
    o.errorCallback = std::move(errorCallback);
    o.queryParameters = {{QStringLiteral("shortUrl"), shortUrl}};
    const ApiClient::Data data = co_await ApiClient::instance().get(QStringLiteral("/v1/public/im/sl/decode"), std::move(o));
    if (!data)
        co_return QString();
    co_return QString::fromUtf8(QJsonDocument(*data).toJson(QJsonDocument::Compact));
}

// Callers must tell three outcomes apart: an empty array when the request failed or its "data" is
// not a string, nothing for a JSON null, and an exception for undecodable text.
QCoro::Task<std::optional<QJsonArray>> IMRepository::checkPhonesRegister(QString phones)
{
    // The joined list is encoded as a whole, commas included: "1,2" becomes "MSwy".
    const QString encoded = QString::fromLatin1(phones.toUtf8().toBase64());
    // The address book's numbers stay out of the log, encoded or not.
    logger.d(QStringLiteral("检查注册请求: %1 numbers").arg(phones.isEmpty() ? 0 : phones.count(QLatin1Char(',')) + 1));
    ApiClient::PostOptions o =
        ApiClient::PostOptions::withoutLoading(QJsonValue(QJsonObject{{QStringLiteral("mobiles"), encoded}}));
    const ApiClient::Data data = co_await ApiClient::instance().post(QStringLiteral("/v1/user/check/register"), std::move(o));
    if (!data)
        co_return QJsonArray();
    const QJsonValue text = data->value(QLatin1String("data"));
    if (!text.isString())
        co_return QJsonArray();
    // The abort option makes a stray character an error; by default Qt skips it and would decode
    // the remaining characters into wrong bytes. A character outside Latin-1 becomes "?" first,
    // which is no Base64 character either.
    const auto decoded = QByteArray::fromBase64Encoding(text.toString().toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded)
        throw std::runtime_error("registration answer is not Base64");
    // Must come before the parse: QJsonDocument accepts only an object or an array at the top
    // level, so a bare null would be reported as a parse error.
    if (decoded.decoded.trimmed() == "null")
        co_return std::nullopt;
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(decoded.decoded, &error);
    if (error.error != QJsonParseError::NoError)
        throw std::runtime_error("registration answer is not JSON");
    logger.d(QStringLiteral("检查注册结果: %1 entries").arg(doc.array().size()));
    // An object parses without error but is no list. array() is empty for it, so the log line
    // above shows 0 entries before this throws.
    if (!doc.isArray())
        throw std::runtime_error("registration answer is not a list");
    co_return doc.array();
}

QCoro::Task<std::optional<QList<ImGroupNotificationListEntity>>>
IMRepository::getImGroupNotification(QString groupId, QString size, std::shared_ptr<CancelToken> cancelToken)
{
    ApiClient::GetOptions o;
    o.isShowLoading = true;
    o.cancelToken = std::move(cancelToken);
    o.queryParameters = {{QStringLiteral("groupId"), groupId}, {QStringLiteral("size"), size}};
    const ApiClient::Data data = co_await ApiClient::instance().get(groupNotificationPath, o);
    if (!data)
        co_return std::nullopt;
    co_return json_record::records<ImGroupNotificationListEntity>(*data, "data");
}

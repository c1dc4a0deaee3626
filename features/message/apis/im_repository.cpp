#include "features/message/apis/im_repository.h"

#include "common/network/api_client.h"

#include <QJsonArray>

namespace {

QString text(const QJsonValue& v)
{
    return v.isString() ? v.toString() : QString();
}

} // namespace

ImChatBotInfo ImChatBotInfo::fromJson(const QJsonObject& json)
{
    ImChatBotInfo i;
    i.customerName = text(json.value(QLatin1String("customerName")));
    i.imAgentId = text(json.value(QLatin1String("imAgentId")));
    const QJsonValue t = json.value(QLatin1String("type"));
    if (t.isDouble())
        i.type = t.toInt();
    else if (t.isString())
        i.type = t.toString().trimmed().toInt();
    i.suffix = text(json.value(QLatin1String("suffix")));
    return i;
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
    ApiClient::GetOptions o;
    o.isShowLoading = false;
    const ApiClient::Data data = co_await ApiClient::instance().get(QStringLiteral("/v1/public/im/common/official_info"), std::move(o));
    if (!data)
        co_return std::nullopt;
    co_return OfficialInfo::fromJson(*data);
}

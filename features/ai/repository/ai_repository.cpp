#include "features/ai/repository/ai_repository.h"

#include "common/network/api_client.h"
#include "common/service/user_service.h"
#include "platform/get/get.h"

QCoro::Task<std::optional<QString>> AiRepository::getUserInviteFather()
{
    UserService* user = Get::tryFind<UserService>();
    ApiClient::GetOptions o;
    o.isShowLoading = false;
    o.queryParameters = {{QStringLiteral("userId"), user ? user->getUserId() : 0}};
    const ApiClient::Data data = co_await ApiClient::instance().get(inviteFatherPath, o);
    if (!data)
        co_return std::nullopt;
    const QJsonValue code = data->value(QStringLiteral("fatherInvCode"));
    co_return code.isString() ? code.toString() : QString();
}

QCoro::Task<std::optional<QList<ProductListItems>>> AiRepository::getAiProductList(bool showLoading)
{
    ApiClient::GetOptions o;
    o.isShowLoading = showLoading;
    const ApiClient::Data data = co_await ApiClient::instance().get(productListPath, o);
    if (!data)
        co_return std::nullopt;
    co_return ai_models::productsFromPayload(QJsonValue(*data));
}

QCoro::Task<std::optional<AiAccountInfo>> AiRepository::getAiAccountInfo()
{
    ApiClient::GetOptions o;
    o.isShowLoading = false;
    const ApiClient::Data data = co_await ApiClient::instance().get(accountInfoPath, o);
    if (!data)
        co_return std::nullopt;
    co_return AiAccountInfo::fromJson(*data);
}

QCoro::Task<bool> AiRepository::openAiAccount()
{
    ApiClient::PostOptions o;
    o.isShowLoading = false;
    const ApiClient::Data data = co_await ApiClient::instance().post(accountOpenPath, o);
    co_return data.has_value();
}

QCoro::Task<std::optional<QList<AIOrderSummaryModel>>> AiRepository::getOrderSummary()
{
    ApiClient::GetOptions o;
    o.isShowLoading = false;
    const ApiClient::Data data = co_await ApiClient::instance().get(orderSummaryPath, o);
    if (!data)
        co_return std::nullopt;
    co_return ai_models::ordersFromSummary(QJsonValue(*data));
}

QCoro::Task<std::optional<QList<ImGroupNotificationListEntity>>>
AiRepository::getImGroupNotification(QString groupId, QString size, std::shared_ptr<CancelToken> cancelToken)
{
    ApiClient::GetOptions o;
    o.isShowLoading = true;
    o.cancelToken = std::move(cancelToken);
    o.queryParameters = {{QStringLiteral("groupId"), groupId}, {QStringLiteral("size"), size}};
    const ApiClient::Data data = co_await ApiClient::instance().get(groupNotificationPath, o);
    if (!data)
        co_return std::nullopt;
    const QJsonValue list = data->value(QStringLiteral("data"));
    if (!list.isArray())
        co_return std::nullopt;
    QList<ImGroupNotificationListEntity> out;
    for (const QJsonValue& v : list.toArray())
        if (v.isObject())
            out.append(ImGroupNotificationListEntity::fromJson(v.toObject()));
    co_return out;
}

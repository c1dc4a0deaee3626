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

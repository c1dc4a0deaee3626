/*
 * Fetches the signed-in user's AI balances and turns the answer into an entity with one asset per
 * object of its list, keeping absent or wrongly typed fields empty instead of zero.
 */
#include "features/ai/models/ai_balances_entity.h"

#include "common/network/api_client.h"
#include "common/service/user_service.h"
#include "features/ai/repository/ai_repository.h"
#include "platform/get/get.h"

#include <QJsonArray>

namespace {
// Only a JSON string counts: an amount sent as the number 1.5 gives nothing.
std::optional<QString> textOf(const QJsonObject& json, const char* key)
{
    const QJsonValue v = json.value(QLatin1String(key));
    return v.isString() ? std::optional<QString>(v.toString()) : std::nullopt;
}
} // namespace

AiBalancesAssets AiBalancesAssets::fromJson(const QJsonObject& json)
{
    AiBalancesAssets a;
    a.currency = textOf(json, "currency");
    const QJsonValue id = json.value(QLatin1String("currencyId"));
    // An id sent as the text "5" leaves the field empty.
    if (id.isDouble())
        a.currencyId = qint64(id.toDouble());
    a.frozenAmount = textOf(json, "frozenAmount");
    a.availableAmount = textOf(json, "availableAmount");
    a.totalAmount = textOf(json, "totalAmount");
    a.convertBtcAmount = textOf(json, "convertBtcAmount");
    a.convertUsdtAmount = textOf(json, "convertUsdtAmount");
    a.convertAvailableUsdtAmount = textOf(json, "convertAvailableUsdtAmount");
    return a;
}

AiBalancesEntity AiBalancesEntity::fromJson(const QJsonObject& json)
{
    AiBalancesEntity e;
    // A missing or non-array list becomes an empty array, so the entity then has no assets.
    for (const QJsonValue& v : json.value(QLatin1String("assets")).toArray())
        if (v.isObject())
            e.assets.append(AiBalancesAssets::fromJson(v.toObject()));
    return e;
}

QCoro::Task<std::optional<AiBalancesEntity>> AiRepository::getAiBalances()
{
    UserService* user = Get::tryFind<UserService>();
    if (!user || !user->isLogin())
        co_return std::nullopt;
    ApiClient::GetOptions options;
    options.isShowLoading = false;
    const auto data = co_await ApiClient::instance().get(balancesPath, std::move(options));
    // No answer and an empty object both give nothing, unlike an object with other keys but no
    // assets, which gives an empty entity.
    if (!data || data->isEmpty())
        co_return std::nullopt;
    co_return AiBalancesEntity::fromJson(*data);
}

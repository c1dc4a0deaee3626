#include "features/finance/apis/finance_common_repository.h"

#include "common/network/api_client.h"
#include "common/service/user_service.h"
#include "platform/get/get.h"

#include <QJsonArray>

FinanceTransBalanceModel FinanceTransBalanceModel::fromJson(const QJsonObject& json)
{
    const auto text = [&](const char* key) {
        const QJsonValue v = json.value(QLatin1String(key));
        return v.isString() ? std::optional<QString>(v.toString()) : std::nullopt;
    };
    return FinanceTransBalanceModel{text("coin"), text("values"), text("amount")};
}

QCoro::Task<std::optional<QList<FinanceTransBalanceModel>>>
FinanceCommonRepository::fetchFinanceTransCoinBalanceList(QString assetType)
{
    UserService* user = Get::tryFind<UserService>();
    if (!user || !user->isLogin())
        co_return std::nullopt;
    ApiClient::PostOptions options;
    options.isShowLoading = false;
    options.data = QJsonValue(QJsonObject{{"coin", QString()}, {"assetType", assetType}});
    const auto data = co_await ApiClient::instance().post(balanceListPath, std::move(options));
    if (!data || !data->value(QLatin1String("data")).isArray())
        co_return std::nullopt;
    QList<FinanceTransBalanceModel> out;
    for (const QJsonValue& v : data->value(QLatin1String("data")).toArray())
        if (v.isObject())
            out.append(FinanceTransBalanceModel::fromJson(v.toObject()));
    co_return out;
}

#include "features/finance/apis/finance_bonus_repository.h"

#include "common/network/api_client.h"
#include "features/finance/models/finance_json.h"

#include <QJsonArray>
#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcFinance)

QCoro::Task<std::optional<QList<FinanceBonusModel>>> FinanceBonusRepository::fetchBonus(FinanceBonusStatus status)
{
    ApiClient::GetOptions o = ApiClient::GetOptions::withoutLoading();
    if (status != FinanceBonusStatus::all)
        o.queryParameters = {{QStringLiteral("status"), int(status)}};
    const auto data = co_await ApiClient::instance().get(QStringLiteral("/v1/earn/stakCoupon/myCoupon"), std::move(o));
    if (!data || !data->value(QLatin1String("data")).isArray())
        co_return std::nullopt;
    QList<FinanceBonusModel> out;
    try {
        for (const QJsonValue& v : data->value(QLatin1String("data")).toArray())
            out.append(FinanceBonusModel::fromJson(v.toObject()));
    } catch (const FinanceFormatError& e) {
        qCWarning(lcFinance) << "bonus list unreadable:" << e.what();
        co_return std::nullopt;
    }
    co_return out;
}

QCoro::Task<std::optional<ApiResponse>> FinanceBonusRepository::claimBonus(QString code)
{
    ApiClient::RawPostOptions o;
    o.errorCallback = hideApiError;
    const QJsonValue body(QJsonObject{{"code", code}});
    co_return co_await ApiClient::instance().rawPost(QStringLiteral("/v1/earn/stakCoupon/receiveCoupon"), body, true,
                                                     std::move(o));
}

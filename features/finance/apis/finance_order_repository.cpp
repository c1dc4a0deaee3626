#include "features/finance/apis/finance_order_repository.h"

#include "common/network/api_client.h"
#include "platform/core/url_path.h"
#include "features/finance/models/finance_json.h"

#include <QJsonArray>
#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcFinance)

QCoro::Task<std::optional<QList<FinanceOrderModel>>> FinanceOrderRepository::fetchOrderList(QString coin,
                                                                                           int completeStatus,
                                                                                           QString endTime, int page,
                                                                                           QString startTime,
                                                                                           QString status,
                                                                                           int productType)
{
    const QJsonObject body{{"coin", coin},
                           {"productType", productType},
                           {"completeStatus", completeStatus},
                           {"endTime", endTime},
                           {"page", page},
                           {"pageSize", pageSize},
                           {"startTime", startTime},
                           {"status", status}};
    ApiClient::PostOptions o = ApiClient::PostOptions::withoutLoading(QJsonValue(body));
    const auto data = co_await ApiClient::instance().post(QStringLiteral("/v1/earn/order/queryPage"), std::move(o));
    if (!data || !data->value(QLatin1String("records")).isArray())
        co_return std::nullopt;
    QList<FinanceOrderModel> out;
    try {
        for (const QJsonValue& v : data->value(QLatin1String("records")).toArray())
            out.append(FinanceOrderModel::fromJson(v.toObject()));
    } catch (const FinanceFormatError& e) {
        qCWarning(lcFinance) << "order page unreadable:" << e.what();
        co_return std::nullopt;
    }
    co_return out;
}

QCoro::Task<std::optional<FinanceOrderModel>> FinanceOrderRepository::fetchOrderDetail(QString orderId)
{
    const auto id = url_path::segment(orderId);
    if (!id)
        co_return std::nullopt;
    const auto data = co_await ApiClient::instance().get(QStringLiteral("/v1/earn/order/detail/") + *id,
                                                         ApiClient::GetOptions::withoutLoading());
    if (!data)
        co_return std::nullopt;
    try {
        co_return FinanceOrderModel::fromJson(*data);
    } catch (const FinanceFormatError& e) {
        qCWarning(lcFinance) << "order detail unreadable:" << e.what();
        co_return std::nullopt;
    }
}

QCoro::Task<std::optional<QList<FinanceOrderIncomeModel>>> FinanceOrderRepository::fetchOrderIncomeList(QString orderId)
{
    const auto id = url_path::segment(orderId);
    if (!id)
        co_return std::nullopt;
    const auto data = co_await ApiClient::instance().get(QStringLiteral("/v1/earn/order/detail/income/") + *id,
                                                         ApiClient::GetOptions::withoutLoading());
    if (!data || !data->value(QLatin1String("data")).isArray())
        co_return std::nullopt;
    QList<FinanceOrderIncomeModel> out;
    for (const QJsonValue& v : data->value(QLatin1String("data")).toArray())
        out.append(FinanceOrderIncomeModel::fromJson(v.toObject()));
    co_return out;
}

QCoro::Task<std::optional<ApiResponse>> FinanceOrderRepository::financeOrderReOrder(QString orderId)
{
    const QJsonValue body(QJsonObject{{"orderId", orderId}});
    co_return co_await ApiClient::instance().rawPost(QStringLiteral("/v1/earn/order/renew"), body, true);
}

QCoro::Task<std::optional<ApiResponse>> FinanceOrderRepository::fetchFinanceOrderRecycle(QString orderId)
{
    const QJsonValue body(QJsonObject{{"orderId", orderId}});
    co_return co_await ApiClient::instance().rawPost(QStringLiteral("/v1/earn/order/recycle"), body, true);
}

QCoro::Task<std::optional<ApiResponse>> FinanceOrderRepository::fetchFinanceOrderAutoReOrder(bool autoMake, QString orderId)
{
    const QJsonValue body(QJsonObject{{"orderId", orderId}, {"autoMake", autoMake}});
    co_return co_await ApiClient::instance().rawPost(QStringLiteral("/v1/earn/order/update/auto-make"), body, true);
}

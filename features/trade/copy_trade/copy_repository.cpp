#include "features/trade/copy_trade/copy_repository.h"

#include "common/market/http_request.h"

#include <QJsonArray>

namespace {
QCoro::Task<std::optional<QList<CopyTradeOrderModel>>> fetch(QString path, QVariantMap query,
                                                             std::optional<QString> symbol)
{
    query.insert(QStringLiteral("type"), 2);
    if (symbol)
        query.insert(QStringLiteral("symbol"), *symbol);
    Request::GetArgs args;
    args.queryParameters = std::move(query);
    const Request::Response r = co_await Request::instance().get(std::move(path), args);
    co_return CopySpotRepository::ordersOf(r);
}
} // namespace

std::optional<QList<CopyTradeOrderModel>> CopySpotRepository::ordersOf(const std::optional<QJsonValue>& data)
{
    if (!data || !data->isArray())
        return std::nullopt;
    QList<CopyTradeOrderModel> out;
    for (const QJsonValue& v : data->toArray()) {
        if (v.isObject())
            out.append(CopyTradeOrderModel::fromSpotMap(v.toObject()));
    }
    return out;
}

QCoro::Task<std::optional<QList<CopyTradeOrderModel>>> CopySpotRepository::getLeaderOrderList(std::optional<QString> symbol)
{
    return fetch(spotBase + QStringLiteral("copy-trade/order/leader-order-list"), {}, std::move(symbol));
}

QCoro::Task<std::optional<QList<CopyTradeOrderModel>>> CopySpotRepository::getFollowerOrderList(std::optional<QString> symbol)
{
    return fetch(spotBase + QStringLiteral("copy-trade/order/follower-order-list"), {}, std::move(symbol));
}

QCoro::Task<std::optional<QList<CopyTradeOrderModel>>> CopySpotRepository::getPublicLeaderOrderPage(qint64 leaderAccountId,
                                                                                                  std::optional<QString> symbol)
{
    return fetch(spotBase + QStringLiteral("public/copy-trade/order/leader-order-page"),
                 {{QStringLiteral("leaderAccountId"), QString::number(leaderAccountId)}}, std::move(symbol));
}

std::unique_ptr<CopyRepository> getTypeRepository()
{
    return std::make_unique<CopySpotRepository>();
}

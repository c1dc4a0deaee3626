#include "common/service/market_data/market_repositories.h"

#include "common/network/api_client.h"
#include "common/service/user_service.h"
#include "platform/get/get.h"

#include <QJsonArray>

namespace {

QCoro::Task<ApiClient::Data> quietGet(QString path, QVariantMap query = {}, ApiErrorCallback onError = {})
{
    ApiClient::GetOptions options;
    options.isShowLoading = false;
    options.queryParameters = std::move(query);
    options.errorCallback = std::move(onError);
    QCoro::Task<ApiClient::Data> request = ApiClient::instance().get(std::move(path), options);
    co_return co_await request;
}

// A list answer arrives wrapped under "data".
std::optional<QList<QJsonObject>> listOf(const ApiClient::Data& data)
{
    if (!data || !data->value(QStringLiteral("data")).isArray())
        return std::nullopt;
    QList<QJsonObject> out;
    for (const QJsonValue& v : data->value(QStringLiteral("data")).toArray())
        out.append(v.toObject());
    return out;
}

std::optional<QStringList> textsOf(const ApiClient::Data& data)
{
    if (!data || !data->value(QStringLiteral("data")).isArray())
        return std::nullopt;
    QStringList out;
    for (const QJsonValue& v : data->value(QStringLiteral("data")).toArray())
        out.append(v.isString() ? v.toString() : v.toVariant().toString());
    return out;
}

bool signedIn()
{
    UserService* user = Get::tryFind<UserService>();
    return user && user->isLogin();
}

} // namespace

QCoro::Task<std::optional<QList<QJsonObject>>> SpotMarketRepository::getSpotTickerList()
{
    QCoro::Task<ApiClient::Data> request = quietGet(QStringLiteral("/v1/spot/market/public/ticker/24h"));
    co_return listOf(co_await request);
}

QCoro::Task<std::optional<QList<QJsonObject>>> SpotMarketRepository::getSpotSymbolList()
{
    QCoro::Task<ApiClient::Data> request = quietGet(QStringLiteral("/v1/spot/market/public/symbol"));
    const ApiClient::Data data = co_await request;
    if (!data)
        co_return std::nullopt;
    QList<QJsonObject> out;
    for (const QJsonValue& v : data->value(QStringLiteral("symbols")).toArray())
        out.append(v.toObject());
    co_return out;
}

QCoro::Task<std::optional<QList<QJsonObject>>> SpotMarketRepository::getSpotMarketPlateList()
{
    QCoro::Task<ApiClient::Data> request = quietGet(QStringLiteral("/v1/spot/market/public/plate"));
    co_return listOf(co_await request);
}

QCoro::Task<std::optional<QList<TopSymbolModel>>> SpotMarketRepository::getMarketTopSymbols(MarketTopType type)
{
    const QString name = type == MarketTopType::HOT ? QStringLiteral("HOT") : QStringLiteral("NEWEST");
    QCoro::Task<ApiClient::Data> request = quietGet(QStringLiteral("/v1/spot/market/public/top/market-top-symbol"),
                                                   {{QStringLiteral("marketTopType"), name}});
    const ApiClient::Data data = co_await request;
    const auto list = listOf(data);
    if (!list)
        co_return std::nullopt;
    QList<TopSymbolModel> out;
    for (const QJsonObject& o : *list)
        out.append(TopSymbolModel::fromJson(o));
    co_return out;
}

QCoro::Task<std::optional<QStringList>> SpotMarketRepository::getSpotStarSymbols()
{
    if (!signedIn())
        co_return std::nullopt;
    QCoro::Task<ApiClient::Data> request = quietGet(QStringLiteral("/v1/spot/account/symbol-star/list"));
    co_return textsOf(co_await request);
}

QCoro::Task<std::optional<QList<QJsonObject>>> FutureMarketRepository::getFutureTickerList()
{
    QCoro::Task<ApiClient::Data> request = quietGet(QStringLiteral("/v1/future-u/market/public/q/tickers"));
    co_return listOf(co_await request);
}

QCoro::Task<std::optional<QList<QJsonObject>>> FutureMarketRepository::getFutureSymbolList()
{
    QCoro::Task<ApiClient::Data> request = quietGet(QStringLiteral("/v1/future-u/market/public/symbol/list"));
    co_return listOf(co_await request);
}

QCoro::Task<std::optional<QList<QJsonObject>>> FutureMarketRepository::getFutureMarketPlateList()
{
    QCoro::Task<ApiClient::Data> request = quietGet(QStringLiteral("/v1/future-u/market/public/plate/list"));
    co_return listOf(co_await request);
}

QCoro::Task<std::optional<QStringList>> FutureMarketRepository::getFutureStarSymbols()
{
    if (!signedIn())
        co_return QStringList();
    QCoro::Task<ApiClient::Data> request = quietGet(QStringLiteral("/v1/future-u/user/user/collection/list"), {},
                                        [](const ApiException&) { return true; });
    co_return textsOf(co_await request);
}

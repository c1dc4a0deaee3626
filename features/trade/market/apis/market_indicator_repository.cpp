/*
 * Requests the market-wide indicators over HTTP and turns the JSON answers into models. The five
 * request methods share one path: each awaits fetch with the last part of its address, passes a
 * missing answer on as nullopt, and otherwise gives the object to its model's parser. Callers
 * reach them through instance(), which looks for an installed replacement on every call, so a swap
 * takes effect from the next call on.
 */
#include "features/trade/market/apis/market_indicator_repository.h"

#include "common/network/api_client.h"
#include "common/utils/json_record.h"
#include <utility>

namespace {

// The one slot that instance() reads and setInstance() writes; null means that no replacement is
// installed.
MarketIndicatorRepository*& installedIndicatorRepository()
{
    static MarketIndicatorRepository* r = nullptr;
    return r;
}

const QString kMarketPath = QStringLiteral("/v1/spot/market/public/market/");

/// The envelope's data (an empty map is an answer: a null data); nothing after a failure, which
/// the client has already reported.
QCoro::Task<std::optional<QJsonObject>> fetch(QString name, QVariantMap query = {})
{
    // Name and query are by-value parameters, so they live in the coroutine's own frame while the
    // request is pending. "btc-dominance" becomes /v1/spot/market/public/market/btc-dominance.
    co_return co_await ApiClient::instance().get(kMarketPath + name, ApiClient::GetOptions::withoutLoading(std::move(query)));
}

} // namespace

MarketIndicatorRepository& MarketIndicatorRepository::instance()
{
    static MarketIndicatorRepository real;
    // The installed object is only pointed to, not owned, so it must live until it is replaced.
    return installedIndicatorRepository() ? *installedIndicatorRepository() : real;
}

MarketIndicatorRepository* MarketIndicatorRepository::setInstance(MarketIndicatorRepository* repository)
{
    return std::exchange(installedIndicatorRepository(), repository);
}

QCoro::Task<std::optional<QList<MarketBtcDominanceItem>>> MarketIndicatorRepository::getMarketBtcDominance()
{
    const auto data = co_await fetch(QStringLiteral("btc-dominance"));
    // Tests whether there was an answer, not whether it has content: an empty object still goes to
    // the parser.
    if (!data)
        co_return std::nullopt;
    co_return json_record::records<MarketBtcDominanceItem>(*data, "data", json_record::NonObject::readEmpty);
}

QCoro::Task<std::optional<MarketFearGreedIndex>> MarketIndicatorRepository::getMarketFearGreedIndex()
{
    const auto data = co_await fetch(QStringLiteral("fear-greed-index"));
    if (!data)
        co_return std::nullopt;
    co_return MarketFearGreedIndex::fromJson(*data);
}

QCoro::Task<std::optional<MarketGainersLosersRange>> MarketIndicatorRepository::getMarketGainersLosersRange()
{
    const auto data = co_await fetch(QStringLiteral("gainers-losers-range"));
    if (!data)
        co_return std::nullopt;
    co_return MarketGainersLosersRange::fromJson(*data);
}

QCoro::Task<std::optional<MarketCapVolumeEntity>> MarketIndicatorRepository::getMarketCapVolume()
{
    const auto data = co_await fetch(QStringLiteral("market-cap-volume"));
    if (!data)
        co_return std::nullopt;
    co_return MarketCapVolumeEntity::fromJson(*data);
}

QCoro::Task<std::optional<MarketEthFlowModel>> MarketIndicatorRepository::getEthMarketData(QString period, QString type)
{
    // Both values are sent as given, empty strings included.
    QVariantMap query{{QStringLiteral("period"), period}, {QStringLiteral("type"), type}};
    const auto data = co_await fetch(QStringLiteral("etf-flow"), std::move(query));
    if (!data)
        co_return std::nullopt;
    co_return MarketEthFlowModel::fromJson(*data);
}

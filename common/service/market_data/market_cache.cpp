/*
 * Reads spot symbols and tickers from KeyValueStorage when a value is there, else from JSON
 * resources built into the app; the coin list comes from a resource alone. Stored and packaged
 * lists both become a list of JSON objects, so the code after that does not depend on the origin.
 */
#include "common/service/market_data/market_cache.h"

#include "common/log/logger.h"
#include "common/utils/storage/key_value_storage.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>

QList<TokenModel> MarketCache::getTokenList()
{
    QList<TokenModel> out;
    QFile file(tokenListAsset);
    if (!file.open(QIODevice::ReadOnly))
        return out;
    // A missing key or a value of another type turns into an empty object or array at each step,
    // so malformed JSON ends as an empty list without an exception.
    const QJsonValue list = QJsonDocument::fromJson(file.readAll())
                                .object()
                                .value(QStringLiteral("data"))
                                .toObject()
                                .value(QStringLiteral("currencies"));
    try {
        for (const QJsonValue& v : list.toArray())
            out << TokenModel::fromJson(v.toObject());
    } catch (const std::exception& e) {
        logger.e(QStringLiteral("packaged token list unreadable: ") + QString::fromUtf8(e.what()));
        // Drops the records read before the failure, so the caller gets the whole list or none of
        // it.
        out.clear();
    }
    return out;
}

namespace {

// A packaged copy, when the app ships one: "data" then the path's keys.
QJsonArray packaged(const QString& asset, const QString& key)
{
    QFile file(QStringLiteral(":/") + asset);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QJsonValue data = QJsonDocument::fromJson(file.readAll()).object().value(QStringLiteral("data"));
    // With an empty key "data" itself is the array, as for the tickers; otherwise the array lies
    // under that key inside "data", as for "symbols".
    return key.isEmpty() ? data.toArray() : data.toObject().value(key).toArray();
}

QList<QJsonObject> objects(const QJsonArray& array)
{
    QList<QJsonObject> out;
    for (const QJsonValue& v : array)
        if (v.isObject())
            out.append(v.toObject());
    return out;
}

} // namespace

QList<QJsonObject> MarketCache::getSpotSymbolList()
{
    if (auto stored = KeyValueStorage::instance().getJsonList(spotSymbolListKey))
        return *stored;
    return objects(packaged(QStringLiteral("assets/json/spot_market_symbol_list_1205.json"), QStringLiteral("symbols")));
}

void MarketCache::saveSpotSymbolList(const QList<QJsonObject>& symbols)
{
    KeyValueStorage::instance().putObjList(spotSymbolListKey, symbols);
}

QList<SpotSymbolTicker> MarketCache::getSpotTickerList()
{
    QList<QJsonObject> list;
    if (auto stored = KeyValueStorage::instance().getJsonList(spotTickerListKey))
        list = *stored;
    else
        list = objects(packaged(QStringLiteral("assets/json/spot_market_tickers_24h_1205.json"), QString()));
    QList<SpotSymbolTicker> out;
    // Exceptions from fromJson are not caught here; SpotMarketDataSource::refresh catches them
    // around its call.
    for (const QJsonObject& o : list)
        out.append(SpotSymbolTicker::fromJson(o));
    return out;
}

void MarketCache::saveSpotTickerList(const std::optional<QList<QJsonObject>>& tickers)
{
    // No value and an empty list differ: the first removes the key, so the next read falls back on
    // the packaged tickers, while the second is stored.
    if (!tickers) {
        KeyValueStorage::instance().remove(spotTickerListKey);
        return;
    }
    KeyValueStorage::instance().putObjList(spotTickerListKey, *tickers);
}

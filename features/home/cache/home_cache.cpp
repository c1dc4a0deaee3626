#include "features/home/cache/home_cache.h"

#include "common/log/logger.h"
#include "common/utils/storage/key_value_storage.h"
#include "features/ai/models/ai_records.h"
#include "platform/core/ordered_json.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>

namespace {

QString stored(const QString& key)
{
    return KeyValueStorage::instance().getString(key);
}

void storeJson(const QString& key, const QJsonValue& value)
{
    const QByteArray text = value.isArray() ? QJsonDocument(value.toArray()).toJson(QJsonDocument::Compact)
                                            : QJsonDocument(value.toObject()).toJson(QJsonDocument::Compact);
    KeyValueStorage::instance().putString(key, QString::fromUtf8(text));
}

/// The stored array; throws when the text is not a JSON array.
QJsonArray storedArray(const QString& text)
{
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(text.toUtf8(), &error);
    if (error.error != QJsonParseError::NoError || !doc.isArray())
        throw std::runtime_error("stored list is not a JSON array");
    return doc.array();
}

QJsonObject storedObject(const QString& text)
{
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(text.toUtf8(), &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject())
        throw std::runtime_error("stored entry is not a JSON object");
    return doc.object();
}

QJsonValue packagedData(const QString& asset)
{
    QFile file(QStringLiteral(":/") + asset);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QJsonDocument::fromJson(file.readAll()).object().value(QStringLiteral("data"));
}

template<class T>
QList<T> mapAll(const QJsonArray& array)
{
    QList<T> out;
    for (const QJsonValue& v : array) {
        if (!v.isObject())
            throw std::runtime_error("list element is not an object");
        out.append(T::fromJson(v.toObject()));
    }
    return out;
}

template<class T>
QJsonArray writeAll(const QList<T>& list)
{
    QJsonArray out;
    for (const T& t : list)
        out.append(t.toJson());
    return out;
}

/// Records written with their keys in order (a QJsonObject would sort them).
template<class T>
void storeOrdered(const QString& key, const QList<T>& list)
{
    OrderedJson out = OrderedJson::array();
    for (const T& t : list)
        out.push_back(t.toJson());
    KeyValueStorage::instance().putString(key, QString::fromUtf8(dumpCompact(out)));
}

/// Banner template items keep the record's key order in the stored text; a missing list removes it.
void storeBannersOrRemove(const QString& key, const std::optional<QList<HomeBannerItem>>& list)
{
    if (!list) {
        KeyValueStorage::instance().remove(key);
        return;
    }
    OrderedJson out = OrderedJson::array();
    for (const HomeBannerItem& item : *list)
        out.push_back(item.toOrderedJson());
    KeyValueStorage::instance().putString(key, QString::fromUtf8(dumpCompact(out)));
}

/// A missing list removes the stored one.
template<class T>
void storeOrRemove(const QString& key, const std::optional<QList<T>>& list)
{
    if (!list)
        KeyValueStorage::instance().remove(key);
    else
        storeJson(key, writeAll(*list));
}

QList<TopSymbolModel> topSymbols(const QString& key, const QString& asset)
{
    const QString text = stored(key);
    if (!text.isEmpty())
        return mapAll<TopSymbolModel>(storedArray(text));
    if (asset.isEmpty())
        return {};
    return mapAll<TopSymbolModel>(packagedData(asset).toArray());
}

} // namespace

QList<HomeFunctionItem> HomeCache::getFunctionList()
{
    const QString text = stored(functionListKey);
    if (!text.isEmpty())
        return mapAll<HomeFunctionItem>(storedArray(text));
    const QJsonArray data = packagedData(QStringLiteral("assets/json/kingkong_zone_1205.json")).toArray();
    if (data.isEmpty())
        return {};
    return mapAll<HomeFunctionItem>(data.first().toObject().value(QStringLiteral("sonList")).toArray());
}

void HomeCache::saveFunctionList(const QList<HomeFunctionItem>& list)
{
    storeJson(functionListKey, writeAll(list));
}

QList<HomeBannerItem> HomeCache::getHomeBannerTopList()
{
    const QString text = stored(homeBannerTopListKey);
    try {
        if (!text.isEmpty())
            return mapAll<HomeBannerItem>(storedArray(text));
        return mapAll<HomeBannerItem>(packagedData(QStringLiteral("assets/json/home_banner_new_1205.json")).toArray());
    } catch (const std::exception& e) {
        logger.w(QStringLiteral("home: stored top banners unreadable: ") + QString::fromUtf8(e.what()));
        return {};
    }
}

void HomeCache::saveHomeBannerTopList(const std::optional<QList<HomeBannerItem>>& list)
{
    storeBannersOrRemove(homeBannerTopListKey, list);
}

QList<HomeBannerItem> HomeCache::getHomeBannerList()
{
    const QString text = stored(homeBannerListKey);
    if (text.isEmpty())
        return {};
    try {
        return mapAll<HomeBannerItem>(storedArray(text));
    } catch (const std::exception& e) {
        logger.w(QStringLiteral("home: stored help banners unreadable: ") + QString::fromUtf8(e.what()));
        return {};
    }
}

void HomeCache::saveHomeBannerList(const std::optional<QList<HomeBannerItem>>& list)
{
    storeBannersOrRemove(homeBannerListKey, list);
}

QList<BannerModel> HomeCache::getBannerList()
{
    const QString text = stored(bannerListKey);
    if (text.isEmpty())
        return {};
    return mapAll<BannerModel>(storedArray(text));
}

void HomeCache::saveBannerList(const QList<BannerModel>& list)
{
    storeJson(bannerListKey, writeAll(list));
}

std::optional<QJsonObject> HomeCache::getAiProductList()
{
    const QString text = stored(aiProductListKey);
    try {
        if (!text.isEmpty())
            return storedObject(text);
        const QJsonValue data = packagedData(QStringLiteral("assets/json/ai_invest_product_list_1205.json"));
        if (data.isObject())
            return data.toObject();
        return std::nullopt;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

void HomeCache::saveAiProductList(const QJsonObject& record)
{
    // The record's own writer keeps "pageCount", "totalCount" and "items" in order (an object sorts them).
    if (record.value(QLatin1String("items")).isArray()) {
        const OrderedJson ordered = ProductListEntity::fromJson(record, AiReadMode::lenient).toOrderedJson();
        KeyValueStorage::instance().putString(aiProductListKey, QString::fromUtf8(dumpCompact(ordered)));
        return;
    }
    storeJson(aiProductListKey, record);
}

QList<TopSymbolModel> HomeCache::getMarketTopSymbols()
{
    return topSymbols(marketTopSymbolsKey, QStringLiteral("assets/json/market_top_symbol_1205.json"));
}

void HomeCache::saveMarketTopSymbols(const QList<TopSymbolModel>& list)
{
    storeOrdered(marketTopSymbolsKey, list);
}

QList<TopSymbolModel> HomeCache::getNewMarketTopSymbols()
{
    return topSymbols(newMarketTopSymbolsKey, QString());
}

void HomeCache::saveNewMarketTopSymbols(const QList<TopSymbolModel>& list)
{
    storeOrdered(newMarketTopSymbolsKey, list);
}

QList<TopSymbolModel> HomeCache::getHotMarketTopSymbols()
{
    return topSymbols(hotMarketTopSymbolsKey, QString());
}

void HomeCache::saveHotMarketTopSymbols(const QList<TopSymbolModel>& list)
{
    storeOrdered(hotMarketTopSymbolsKey, list);
}

QList<MarketBtcDominanceItem> HomeCache::getMarketBtcDominance()
{
    const QString text = stored(marketBtcDominanceKey);
    if (text.isEmpty())
        return {};
    try {
        return mapAll<MarketBtcDominanceItem>(storedArray(text));
    } catch (const std::exception&) {
        return {};
    }
}

void HomeCache::saveMarketBtcDominance(const QList<MarketBtcDominanceItem>& list)
{
    QJsonArray out;
    for (const MarketBtcDominanceItem& d : list)
        out.append(QJsonObject{{"symbolName", d.symbolName ? QJsonValue(*d.symbolName) : QJsonValue()},
                               {"totalMarketCapPercent",
                                d.totalMarketCapPercent ? QJsonValue(*d.totalMarketCapPercent) : QJsonValue()}});
    storeJson(marketBtcDominanceKey, out);
}

std::optional<MarketFearGreedIndex> HomeCache::getMarketFearGreedIndex()
{
    const QString text = stored(marketFearGreedIndexKey);
    if (text.isEmpty())
        return std::nullopt;
    try {
        return MarketFearGreedIndex::fromJson(storedObject(text));
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

void HomeCache::saveMarketFearGreedIndex(const MarketFearGreedIndex& index)
{
    storeJson(marketFearGreedIndexKey,
              QJsonObject{{"value", index.value ? QJsonValue(*index.value) : QJsonValue()},
                          {"valueClassification",
                           index.valueClassification ? QJsonValue(*index.valueClassification) : QJsonValue()}});
}

std::optional<QList<BalanceFundBalanceTotalHistoryItem>> HomeCache::getBalanceFundBalanceTotalHistory()
{
    const QString text = stored(balanceHistoryKey);
    if (text.isEmpty())
        return std::nullopt;
    return mapAll<BalanceFundBalanceTotalHistoryItem>(storedArray(text));
}

void HomeCache::saveBalanceFundBalanceTotalHistory(const QList<BalanceFundBalanceTotalHistoryItem>& list)
{
    storeOrdered(balanceHistoryKey, list);
}

QList<FlashNewsModel> HomeCache::getFlashNewsModel()
{
    const QString text = stored(flashNewsKey);
    const QJsonArray items = text.isEmpty()
                                 ? packagedData(QStringLiteral("assets/json/news_insight_list_1205.json")).toObject().value(QLatin1String("items")).toArray()
                                 : storedArray(text);
    QList<FlashNewsModel> out;
    for (const QJsonValue& v : items)
        if (v.isObject())
            out.append(FlashNewsModel::fromJson(v.toObject()));
    return out;
}

void HomeCache::saveFlashNewsModel(const std::optional<QList<FlashNewsModel>>& items)
{
    if (items)
        storeOrdered(flashNewsKey, *items);
    else
        KeyValueStorage::instance().remove(flashNewsKey);
}

/*
 * Keeps the last total balance of a user as compact JSON text in the key-value store; reads and
 * writes build the same per-user key and turn the text to and from TotalAssetsBalance.
 */
#include "features/asset/cache/asset_cache.h"

#include "common/utils/storage/key_value_storage.h"
#include "platform/core/ordered_json.h"

#include <QJsonDocument>
#include <QJsonObject>

QString AssetCache::totalAssetBalanceKeyFor(qint64 userId)
{
    return QString::number(userId) + QLatin1Char('.') + totalAssetBalanceKey;
}

std::optional<TotalAssetsBalance> AssetCache::getTotalAssetBalance(qint64 userId)
{
    if (userId == 0)
        return std::nullopt;
    const std::optional<QJsonObject> stored =
        parseJsonObject(KeyValueStorage::instance().getString(totalAssetBalanceKeyFor(userId)).toUtf8());
    if (!stored)
        return std::nullopt;
    return TotalAssetsBalance::fromJson(*stored);
}

void AssetCache::saveTotalAssetBalance(qint64 userId, const TotalAssetsBalance& balance)
{
    // Id 0 stands for nobody signed in, so no entry is ever written under it.
    if (userId == 0)
        return;
    KeyValueStorage::instance().putString(totalAssetBalanceKeyFor(userId),
                                          dumpCompactString(balance.toJson()));
}

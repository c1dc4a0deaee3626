#include "features/asset/cache/asset_cache.h"

#include "common/utils/storage/key_value_storage.h"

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
    const QString text = KeyValueStorage::instance().getString(totalAssetBalanceKeyFor(userId));
    if (text.isEmpty())
        return std::nullopt;
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(text.toUtf8(), &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject())
        return std::nullopt;
    return TotalAssetsBalance::fromJson(doc.object());
}

void AssetCache::saveTotalAssetBalance(qint64 userId, const TotalAssetsBalance& balance)
{
    if (userId == 0)
        return;
    KeyValueStorage::instance().putString(totalAssetBalanceKeyFor(userId),
                                          QString::fromUtf8(QJsonDocument(balance.toJson()).toJson(QJsonDocument::Compact)));
}

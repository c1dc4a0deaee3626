#pragma once
// The assets' cached figures, so the next start shows them before the network answers.
#include "features/asset/models/account_balance_models.h"

#include <QString>
#include <optional>

class AssetCache
{
public:
    /// The last total balance, kept per user id ("<id>.TotalAssetBalance") so one account's figures
    /// never show for another; the unkeyed entry of older builds is never read.
    static inline const QString totalAssetBalanceKey = QStringLiteral("TotalAssetBalance");
    static QString totalAssetBalanceKeyFor(qint64 userId);
    /// Nothing for user 0, an empty text or one that is not a JSON map.
    static std::optional<TotalAssetsBalance> getTotalAssetBalance(qint64 userId);
    static void saveTotalAssetBalance(qint64 userId, const TotalAssetsBalance& balance);
};

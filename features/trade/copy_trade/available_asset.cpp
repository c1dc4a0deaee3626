#include "features/trade/copy_trade/available_asset.h"

AvailableAsset AvailableAsset::fromBalances(const QList<SpotHttpBalance>& balances)
{
    AvailableAsset out;
    for (const SpotHttpBalance& b : balances) {
        const QJsonValue currency = b.json.value(QLatin1String("currency"));
        if (!currency.isString() || currency.toString().isEmpty())
            continue;
        const QString c = currency.toString(), amount = b.availableAmount();
        out.assets.insert(c, Available{c, amount, c, amount});
    }
    return out;
}

QHash<QString, QString> AvailableAsset::amounts() const
{
    QHash<QString, QString> out;
    for (auto it = assets.constBegin(); it != assets.constEnd(); ++it)
        out.insert(it.key(), it->available);
    return out;
}

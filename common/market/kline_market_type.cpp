#include "common/market/kline_market_type.h"

#include "l10n/lt.h"

#include <QStringList>

namespace {
const QStringList kWire{QStringLiteral("SPOT"), QStringLiteral("9"), QStringLiteral("2"),
                        QStringLiteral("3"),    QStringLiteral("4"), QStringLiteral("5"),
                        QStringLiteral("6"),    QStringLiteral("7"), QStringLiteral("8")};
}

QString klineMarketTypeWire(KlineMarketType type)
{
    return kWire.at(int(type));
}

std::optional<KlineMarketType> klineMarketTypeFromWire(const QString& text)
{
    const qsizetype i = kWire.indexOf(text);
    return i < 0 ? std::nullopt : std::optional<KlineMarketType>(KlineMarketType(i));
}

std::optional<KlineMarketType> klineMarketTypeFromRoute(const QString& text)
{
    if (text == QLatin1String("1"))
        return KlineMarketType::spot;
    return klineMarketTypeFromWire(text);
}

bool isSimulated(KlineMarketType type)
{
    return type == KlineMarketType::simUType || type == KlineMarketType::simCType;
}

QString regularPriceUnit(KlineMarketType type)
{
    const bool coin = type == KlineMarketType::cType || type == KlineMarketType::deCType ||
                      type == KlineMarketType::simCType;
    return coin ? QStringLiteral("USD") : QStringLiteral("USDT");
}

QString appLocalKey(KlineMarketType type, qint64 userId)
{
    return QStringLiteral("kFuturesAmountType-") + klineMarketTypeWire(type) + u'-' + QString::number(userId);
}

QString getSliderViewShowName(KlineMarketType type, const QString& symbol, const std::optional<QString>& spotDisplayName,
                              const std::optional<QString>& contractType, const std::optional<QString>& pair,
                              const std::optional<QString>& enName)
{
    if (type == KlineMarketType::spot || type == KlineMarketType::margin) {
        if (spotDisplayName && !spotDisplayName->isEmpty())
            return *spotDisplayName;
        QString s = symbol;
        const qsizetype at = s.indexOf(u'_');
        if (at >= 0)
            s.replace(at, 1, u'/');
        return s.toUpper();
    }
    auto noUnderscore = [](QString s) {
        const qsizetype at = s.indexOf(u'_');
        if (at >= 0)
            s.remove(at, 1);
        return s.toUpper();
    };
    const QString kind = contractType.value_or(QString()).toUpper();
    if (!contractType || kind == QLatin1String("PERPETUAL"))
        return noUnderscore(symbol);
    if (kind == QLatin1String("PREDICT"))
        return enName.value_or(QString());
    return noUnderscore(pair.value_or(QString()));
}

QString getPerpetualName(bool hasContract, const std::optional<QString>& contractType,
                         const std::optional<QString>& enName, const std::optional<QString>& pair)
{
    if (!hasContract)
        return {};
    const QString kind = contractType.value_or(QString()).toUpper();
    if (kind == QLatin1String("PERPETUAL"))
        return Lt::of().flutter_futures_contract_swap();
    if (kind == QLatin1String("PREDICT"))
        return Lt::of().flutter_futures_forecast();
    QString name = enName.value_or(QString());
    if (name.size() > 8)
        name = name.left(name.size() - 6) + name.mid(name.size() - 4);
    const QString prefix = pair.value_or(QString()) + u' ';
    const qsizetype at = name.indexOf(prefix);
    if (at >= 0)
        name.remove(at, prefix.size());
    return name;
}

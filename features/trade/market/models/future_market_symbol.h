#pragma once
// A futures contract as the market lists show it: the contract's configuration from the public
// symbol list plus the ticker figures copied onto it, with the display texts of every list.
#include "features/trade/common/models/spot_symbol.h"

#include <QJsonObject>
#include <QList>
#include <QString>
#include <optional>

struct FutureSymbol
{
    std::optional<qint64> id;
    std::optional<QString> symbol, pair, contractType, baseCoin, quoteCoin, enName, cnName;
    std::optional<bool> isDisplay;
    std::optional<qint64> pricePrecision, quantityPrecision;
    std::optional<QList<QString>> labels;
    std::optional<QList<qint64>> plates;
    /// Every configuration key as received, for the keys not named above.
    QJsonObject config;

    std::optional<qint64> time;
    std::optional<QString> changeRate, open, close, high, low, amount, volume;

    QString closePrice() const;
    /// "BTCUSDT".
    QString displayPair() const { return baseCoin.value_or(QString()).toUpper() + quoteCoin.value_or(QString()).toUpper(); }
    bool isPerpetual() const { return contractType == QLatin1String("PERPETUAL"); }
    /// The localisation key of the short type name: "futures_perpetual" or "futures_delivery".
    QString displayContractTypeNameKey() const;
    QString displayChangePercent() const;
    ChangeTone displayChangeTone() const;
    /// "positive", "negative" or "emptyGrey".
    QString displayChangePercentColor() const;
    QString displayChangeIcon() const;
    QString displayVolume() const;
    bool isEmpty() const { return !id && !symbol; }

    /// Guarded keys are taken when typed right; minPrice, maxPrice, deliveryPrice, the remarks and
    /// the predict-event keys must be texts or null, labels and plates elements of their type.
    static FutureSymbol fromJson(const QJsonObject& json);
    QJsonObject toJson() const;

    friend bool operator==(const FutureSymbol& a, const FutureSymbol& b);
};

namespace FutureSymbolListExt {
const FutureSymbol* find(const QList<FutureSymbol>& list, const QString& name);
}

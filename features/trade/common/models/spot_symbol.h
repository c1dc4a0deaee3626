#pragma once
// A spot trading pair. An empty one (no id, no symbol) stands for "All Pairs" in the pair picker.
#include <QJsonObject>
#include <QMetaType>
#include <QString>
#include <optional>

struct SpotSymbol
{
    Q_GADGET
    Q_PROPERTY(QString symbol MEMBER symbol)
    Q_PROPERTY(QString baseCurrency MEMBER baseCurrency)
    Q_PROPERTY(QString quoteCurrency MEMBER quoteCurrency)
    Q_PROPERTY(QString pair READ pair)
    Q_PROPERTY(QString displayPair READ displayPair)

public:
    std::optional<qint64> id;
    QString symbol;
    QString baseCurrency;
    QString quoteCurrency;

    /// "BTCUSDT".
    QString pair() const { return baseCurrency.toUpper() + quoteCurrency.toUpper(); }
    /// "BTC/USDT".
    QString displayPair() const { return baseCurrency.toUpper() + QLatin1Char('/') + quoteCurrency.toUpper(); }
    bool isEmpty() const { return !id && symbol.isEmpty(); }

    static SpotSymbol fromJson(const QJsonObject& json);

    friend bool operator==(const SpotSymbol&, const SpotSymbol&) = default;
};

Q_DECLARE_METATYPE(SpotSymbol)

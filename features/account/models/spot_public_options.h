#pragma once
// The public option lists of the authenticator-reset questionnaire: coins and spot pairs.
#include <QJsonObject>
#include <QList>
#include <QString>

struct SpotCurrencyOption
{
    qint64 id = 0;
    QString currency;
    QString collectionName; // a second name, searched only
    static SpotCurrencyOption fromJson(const QJsonObject& json);
    /// The list under "data", or under "list" when "data" is absent or null; anything else is empty.
    static QList<SpotCurrencyOption> listFromApiMap(const QJsonObject& map);
};

struct SpotSymbolOption
{
    qint64 id = 0;
    QString symbol; // base and quote joined by "_"
    static SpotSymbolOption fromJson(const QJsonObject& json);
    static QList<SpotSymbolOption> listFromApiMap(const QJsonObject& map);
};

/// "btc_usdt" shows as "BTC/USDT"; "" stays "".
QString infoVerificationFormatSpotSymbol(const QString& symbol);

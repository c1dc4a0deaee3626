#pragma once
// 24-hour tickers as the spot and futures sockets (and the REST market lists) send them.
//
// Every figure is optional and taken only when the JSON holds it with the right type: prices,
// rates and volumes are decimal texts read straight into Decimal, times are integers. A figure of
// another type (a number where text is expected) stays absent; the other figures are still read.
#include "platform/core/ordered_json.h"
#include "platform/decimal/decimal.h"

#include <QJsonObject>
#include <QString>
#include <optional>

struct SpotSymbolTicker
{
    std::optional<QString> s;  ///< symbol
    std::optional<qint64> t;   ///< time of the ticker
    std::optional<Decimal> cv; ///< price change over 24 hours
    std::optional<Decimal> cr; ///< change rate over 24 hours (a ratio)
    std::optional<Decimal> o;  ///< open
    std::optional<Decimal> c;  ///< last (close)
    std::optional<Decimal> h;  ///< high
    std::optional<Decimal> l;  ///< low
    std::optional<Decimal> q;  ///< quote volume
    std::optional<Decimal> v;  ///< base volume

    static SpotSymbolTicker fromJson(const QJsonObject& json);
    /// All ten keys in the order above, absent figures as null; fromJson reads it back unchanged.
    OrderedJson toJson() const;

    bool operator==(const SpotSymbolTicker&) const = default;
};

struct FutureSymbolTicker
{
    std::optional<QString> s;  ///< symbol
    std::optional<qint64> t;   ///< time of the ticker
    std::optional<Decimal> r;  ///< change rate over 24 hours
    std::optional<Decimal> o;  ///< open
    std::optional<Decimal> c;  ///< last
    std::optional<Decimal> h;  ///< high
    std::optional<Decimal> l;  ///< low
    std::optional<Decimal> a;  ///< traded amount
    std::optional<Decimal> v;  ///< volume

    static FutureSymbolTicker fromJson(const QJsonObject& json);

    bool operator==(const FutureSymbolTicker&) const = default;
};

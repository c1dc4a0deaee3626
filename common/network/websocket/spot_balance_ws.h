#pragma once
// Records of the spot private and public socket events: the balance change the private socket
// delivers (SpotBalanceWs), the trade module's stricter reading of the same event (SpotBalance) and
// a leveraged token's net asset value (EtfNetAsset).
//
// Amounts stay decimal: the available amount is a Decimal; a double is offered only for display
// code that cannot take anything else.
#include "common/market/spot_order_enums.h"
#include "platform/decimal/decimal.h"

#include <QJsonObject>
#include <QString>
#include <optional>

/// The "data" of a "balance" frame, read leniently: a missing key gives the empty text, a number
/// its decimal text.
struct SpotBalanceWs
{
    QString c; ///< coin
    QString b; ///< balance
    QString f; ///< frozen amount

    static SpotBalanceWs fromJson(const QJsonObject& json);

    /// The balance; 0 when it is not a number.
    Decimal balance() const { return Decimal::fromString(b); }
    /// The frozen amount; 0 when it is not a number.
    Decimal frozen() const { return Decimal::fromString(f); }
    /// Balance minus frozen amount.
    Decimal available() const { return balance() - frozen(); }
};

/// The spot balance event as the trade module reads it. Every key may be absent (or null); a value
/// of another type than its own fails the reading.
struct SpotBalance
{
    std::optional<QString> coin;    ///< "c"
    std::optional<QString> balance; ///< "b"
    std::optional<QString> frozen;  ///< "f"
    /// "z" through its server key; absent when no kind matches.
    std::optional<BizType> bizType;
    std::optional<QString> s;       ///< "s", kept as given
    /// Balance minus frozen amount; absent or unreadable amounts count as 0.
    Decimal available;

    /// Nothing when a key holds a value of the wrong type (error, when given, names it).
    static std::optional<SpotBalance> fromJson(const QJsonObject& json, QString* error = nullptr);
};

/// A leveraged token's net asset value: symbol "s" and net value "n", each text or absent.
struct EtfNetAsset
{
    std::optional<QString> s;
    std::optional<QString> n;

    /// Nothing when a key holds a value of the wrong type.
    static std::optional<EtfNetAsset> fromJson(const QJsonObject& json, QString* error = nullptr);
};

#pragma once
// A futures position: the working record the state and the risk math read, and the socket form.
#include "common/market/futures_enums.h"

#include <QJsonObject>
#include <QString>
#include <optional>

struct FuturesPosition;

struct FuturesPositionModel
{
    QString contactMessage;
    bool autoMargin = false;
    QString closeOrderSize, entryPrice, isolatedMargin;
    qint64 leverage = 0;
    QString positionSide, positionSize, origQty, positionType, realizedProfit, symbol, openOrderMarginFrozen,
        availableCloseSize, openOrderSize, contractType;
    bool isEffective = false;
    QString profitId, triggerPriceType;
    double triggerProfitPrice = 0, triggerStopPrice = 0;
    QString specId;
    bool welfareAccount = false;

    /// Texts and flags must have their JSON type (else RecordParseError); leverage and the trigger
    /// prices are read from their text form, 0 when unparsable.
    static FuturesPositionModel fromMap(const QJsonObject& json);
    QJsonObject toMap() const;
    static FuturesPositionModel fromPosition(const FuturesPosition& p);

    friend bool operator==(const FuturesPositionModel&, const FuturesPositionModel&) = default;
};

/// A position event of the private socket: every field as sent, absent when omitted.
struct FuturesPosition
{
    std::optional<QString> contactMessage;
    std::optional<bool> autoMargin;
    std::optional<QString> closeOrderSize, entryPrice, isolatedMargin;
    std::optional<qint64> leverage;
    std::optional<QString> positionSide, positionSize, positionType, realizedProfit, symbol, openOrderMarginFrozen,
        availableCloseSize, openOrderSize, contractType;
    bool isEffective = false;
    std::optional<QString> profitId, triggerPriceType, triggerProfitPrice, triggerStopPrice, specId;
    std::optional<bool> welfareAccount;
    std::optional<QString> underlyingType;

    static FuturesPosition fromJson(const QJsonObject& json);
    QJsonObject toMap() const;
};

namespace FuturesPositionModelEx {
inline bool isIsolated(const FuturesPositionModel& p) { return p.positionType == QLatin1String("ISOLATED"); }
inline bool isLong(const FuturesPositionModel& p) { return p.positionSide == QLatin1String("LONG"); }
inline LongShortDirection longShortType(const FuturesPositionModel& p)
{
    return isLong(p) ? LongShortDirection::LONG : LongShortDirection::SHORT;
}
/// Notional value: size × par × entry (USDT-margined), (size × par) ÷ entry otherwise.
QString positionValue(const FuturesPositionModel& p, bool isUsdtMargined, const QString& par);
/// positionValue ÷ leverage.
QString startMargins(const FuturesPositionModel& p, bool isUsdtMargined, const QString& par);
QString showContractType(const FuturesPositionModel& p);
QString showContractName(const FuturesPositionModel& p);
/// The margin mode with the leverage, as the futures screens tag a position or order ("Isolated·10X").
QString marginModeTag(bool isolated, qint64 leverage);
inline QString marginModeTag(const FuturesPositionModel& p) { return marginModeTag(isIsolated(p), p.leverage); }
} // namespace FuturesPositionModelEx

/// A lead trader's order that the user follows. Numbers are read from their text form (0 when
/// missing or unparsable).
struct FuturesLeaderOrderModel
{
    double closeOrderSize = 0;
    qint64 closeTime = 0, id = 0;
    QString leaderNickname;
    qint64 openLeverage = 0;
    double openMargin = 0, openPrice = 0;
    qint64 openTime = 0, orderId = 0;
    QString positionSide;
    double positionSize = 0;
    QString positionType, symbolName;
    qint64 trackNo = 0;
    QString triggerPriceType;
    double triggerProfitPrice = 0, triggerStopPrice = 0;

    /// Texts must be texts (so must "avatar", which is not kept), else RecordParseError.
    static FuturesLeaderOrderModel fromMap(const QJsonObject& json);
    friend bool operator==(const FuturesLeaderOrderModel&, const FuturesLeaderOrderModel&) = default;
};

namespace FuturesLeaderOrderModelEx {
/// The followed order as a position, for the profit figures of the copy-trading pages.
FuturesPositionModel toPostionModel(const FuturesLeaderOrderModel& order);
} // namespace FuturesLeaderOrderModelEx

/// One opening or closing fill in the history of a followed position.
struct FuturesPositionBillModel
{
    QString closePositionSize, entryPrice;
    qint64 id = 0;
    QString openSide, positionSize;
    qint64 time = 0;

    static FuturesPositionBillModel fromMap(const QJsonObject& json);
    /// "ADD" opens; anything else closes.
    bool isOpening() const { return openSide == QLatin1String("ADD"); }
    friend bool operator==(const FuturesPositionBillModel&, const FuturesPositionBillModel&) = default;
};

#pragma once
// What an order row shows of a futures order, and whether an order arriving by socket enters or
// leaves an open-order list.
#include "features/trade/futures/global_state/futures_state.h"
#include "platform/decimal/decimal.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace FuturesOrderModelEx {
/// "positive" for a buy, else "negative" (the theme's rise and fall roles).
QString getSideColorRole(const FuturesOrderModel& o);
bool isCloseSide(const FuturesOrderModel& o);
/// "Limit/Open Long"; "Market/" when the pair names no side.
QString getTypeSideText(const FuturesOrderModel& o);
QStringList getTypeSideText2(const FuturesOrderModel& o);
/// An open state: the order belongs in an open list.
bool neeAdd(const FuturesOrderModel& o);
/// A state after which the order is no longer open (every terminal state).
bool needRemove(const FuturesOrderModel& o);

enum class OpenListKind { limitMarket, trigger, trailing, stopPL };
/// The open list after an order arrives: matched by id (trailing: trackId, TP/SL: profitId),
/// removed when its state has ended, replaced otherwise; a new open order goes first (TP/SL
/// arrivals in any open state).
QList<FuturesOrderModel> applyArrival(const QList<FuturesOrderModel>& list, const FuturesOrderModel& order,
                                      OpenListKind kind);
} // namespace FuturesOrderModelEx

namespace FuturesOrderModelExt {
/// The current price of the kind the order's trigger watches; 0 when none has arrived.
Decimal typePrice(const FuturesOrderModel& o, KlineMarketType market);
QString triggerPriceSideTitle(const FuturesOrderModel& o);
/// "Latest", "Mark" or "Index" for a trigger's price type ("LATEST_PRICE", ...); empty for another.
QString triggerPriceKindTitle(const QString& triggerPriceType);
/// A TP/SL leg's order price: the market-price text for a market order, else the price's shortest text.
QString delegatePriceText(const QString& orderType, double price);
/// "Mark≥65,000.50": the kind's short title, the direction and the price at the contract's
/// price precision; "--" without an activation.
QString activatePrice(const FuturesOrderModel& o, qint64 pricePrecision);
CoinSelectedPrice coinSelectedPrice(const FuturesOrderModel& o);
} // namespace FuturesOrderModelExt

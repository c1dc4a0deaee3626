#pragma once
// The small vocabularies of the futures core: quantity units, contract families, price kinds and
// the order form's choices. Each with a key()/fromKey() pair where the server or the store names it.
#include "common/market/kline_market_type.h"
#include "common/market/spot_market_config.h" // LongShortDirection

#include <QString>
#include <optional>

class QColor; // only the colour helper uses it; the socket readers build without Qt Gui

// RoundingMode (floor, ceil, round) is the app's; futures texts read floor as toward minus
// infinity and ceil as toward plus infinity (DecimalEx::rounding).
#include "common/extensions/number_format_extension.h"

/// The unit of the order form's quantity field. The integer is the stored code.
enum class UnitType { cont = 0, amount = 1, costValue = 2, nominalValue = 3, usdtCost = 4, usdtValue = 5 };

namespace UnitTypeEx {
/// The unit stored under code; any other code (or none) gives usdtValue.
UnitType fromInt(std::optional<qint64> code);
inline int code(UnitType t) { return int(t); }
/// Message key of the unit's name ("count", "futures_unit_cost_value", ...).
QString nameKey(UnitType t);
/// The localised name.
QString getName(UnitType t);
} // namespace UnitTypeEx

enum class FuturesType {
    uFuturesPerpetual,
    uFuturesDelivery,
    demoUFuturesPerpetual,
    uFuturesPrediction,
    coinFuturesPerpetual,
    coinFuturesDelivery,
    demoCoinFuturesPerpetual,
};

namespace FuturesTypeEx {
/// The family of a futures market kind; none for spot and margin.
std::optional<FuturesType> fromMarket(KlineMarketType market);
bool isUsdtMargined(FuturesType t);
bool isCoinMargined(FuturesType t);
bool isPrediction(FuturesType t);
} // namespace FuturesTypeEx

/// uType, deUType, forceType and simUType use the USDT-margined formulas.
bool isUsdtMarginedMarket(KlineMarketType market);

/// Opening or closing positions in the order form.
enum class PositionDirection { OPEN, CLOSE };

namespace PositionDirectionEx {
/// The mode of the open/close tab at value (0 open, 1 close); OPEN for any other value.
inline PositionDirection fromValue(int value) { return value == 1 ? PositionDirection::CLOSE : PositionDirection::OPEN; }
} // namespace PositionDirectionEx

/// The price a figure or a trigger refers to; NEW is the latest price.
enum class CoinSelectedPrice { MARK, NEW, INDEX };

namespace CoinSelectedPriceEx {
/// The one decoding of a stored price-kind code such as "kCoinSelectedPrice" (0 mark, 1 latest,
/// 2 index); none for any other code.
std::optional<CoinSelectedPrice> fromInt(std::optional<qint64> code);
int toInt(CoinSelectedPrice p);
/// "MARK_PRICE", "LATEST_PRICE", "INDEX_PRICE".
QString key(CoinSelectedPrice p);
/// The kind whose server key equals key exactly, or none.
std::optional<CoinSelectedPrice> fromType(const QString& key);
/// Message keys of the long and short titles ("mark", "latest", "index").
QString titleKey(CoinSelectedPrice p);
/// "Mark", "Latest", "Index" in the current language; the short title reads the same.
QString title(CoinSelectedPrice p);
QString shortTitle(CoinSelectedPrice p);
} // namespace CoinSelectedPriceEx

/// Order types of the futures form; the integer is the code.
enum class FuturesOrderType { MARKET = 0, LIMIT = 1, TRIGGER = 2, POST_ONLY = 3, TRACKING = 4 };

namespace FuturesOrderTypeEx {
/// "market_order", "limit_order", "futures_trigger", "futures_order_type_only", "futures_tracking".
QString showTextKey(FuturesOrderType t);
/// "Market Order", "Limit Order", ... in the current language.
QString showText(FuturesOrderType t);
} // namespace FuturesOrderTypeEx

/// The state of a futures order; the server value is the member's name.
enum class OrderState {
    NOT_TRIGGERED,
    TRIGGERING,
    TRIGGERED,
    PARTIALLY_CANCELED,
    USER_REVOCATION,
    PLATFORM_REVOCATION,
    NEW,
    PARTIALLY_FILLED,
    FILLED,
    CANCELED,
    REJECTED,
    EXPIRED,
    UNFINISHED,
    HISTORY,
    DELEGATION_FAILED,
};

namespace OrderStateEx {
QString value(OrderState s);
/// The member whose server value equals text exactly; UNFINISHED otherwise.
OrderState fromValue(const std::optional<QString>& text);
/// Message key of the title ("not_triggered", "cancelled", ...).
QString titleKey(OrderState s);
/// The title in the current language ("Not Filled", "Cancelled", ...).
QString title(OrderState s);
/// The title's colour: red #EF454A, teal #00ADCB or near-black #151517 in both themes, or the theme's
/// tertiary text colour (given, as textIconCommonTertiary) for the revoked states.
QColor titleColor(OrderState s, const QColor& tertiary);
/// A state after which the order is no longer open.
bool isTerminal(OrderState s);
} // namespace OrderStateEx

/// Time in force of limit orders ("GTC", "IOC", "FOK").
enum class AllCoinStrategyType { gtc, ioc, foc };

// An enum class has no static members: the lookups and texts of each vocabulary live beside it.
namespace AllCoinStrategyTypeEx {
/// The strategy with code (gtc 0, ioc 1, foc 2); none for any other code (callers then use gtc).
std::optional<AllCoinStrategyType> fromInt(int code);
/// "GTC", "IOC", "FOK".
QString label(AllCoinStrategyType t);
/// "Good-Til-Cancelled", "Immediate or Cancel", "Fill or Kill" in the current language.
QString intro(AllCoinStrategyType t);
} // namespace AllCoinStrategyTypeEx

/// How a trailing order's callback is given: a percentage retracement or a price distance.
enum class FuturesTrackType { ratio, distance };

namespace FuturesTrackTypeEx {
/// The callback type of requests: "PROPORTION" or "FIXED".
QString callbackType(FuturesTrackType t);
/// The message asking for the missing callback value.
QString noInputTips(FuturesTrackType t);
} // namespace FuturesTrackTypeEx

/// The style of the futures tab bars.
enum class FuturesTabBarStyle { indicatorBottomLineHead };

/// Tabs of the futures records page: open orders, order history, fund bills.
enum class HistoryPageType { current, history, capital };

/// The side chosen with the buy/sell buttons; longStore is long, the other short.
enum class StoreType { longStore, shortStore };

/// The price kind offered by the order form's take-profit/stop-loss inputs; the integer is the code.
enum class StopLossTriggerPrice { MARKED_TYPE = 0, LATEST_TYPE = 1, INDEX_TYPE = 2 };

/// The same kinds at the take-profit input; position k is the same kind in both.
enum class TakeProfitTriggerPrice { MARKED_TYPE = 0, LATEST_TYPE = 1, INDEX_TYPE = 2 };

namespace StopLossTriggerPriceEx {
/// "Mark Price", "Latest Price", "Index Price" in the current language.
QString title(StopLossTriggerPrice p);
} // namespace StopLossTriggerPriceEx

/// Margin type of one side.
enum class LeverageType { CROSS, ISOLATED };

/// "LONG" or "SHORT".
inline QString longShortKey(LongShortDirection d)
{
    return d == LongShortDirection::LONG ? QStringLiteral("LONG") : QStringLiteral("SHORT");
}

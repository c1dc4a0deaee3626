#pragma once
// What the K-line page and the mini K-line both feed their charts with: the stored indicator
// parameters, candles from the repository's records, axis prices, and the user's own marks (fills of
// the last 30 days and the five newest open orders). The loaders throw when a request fails; each
// chart keeps or clears its marks as it decides.
#include "candle_engine/entity/k_line_entity.h"
#include "candle_engine/entity/order_entity.h"
#include "candle_engine/utils/data_util.h"
#include "common/market/futures_enums.h"
#include "common/market/futures_symbol_model.h"
#include "common/market/kline_market_type.h"
#include "features/trade/common/apis/follow_delegates.h"
#include "features/trade/common/models/market_records.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QString>
#include <optional>
#include <utility>
#include <vector>

namespace KlineChartData {

/// The indicator parameters the user stored, as the calculator takes them.
IndicatorParams storedParams();
KLineList toCandles(const QList<KLineEntityData>& data);

/// An axis or marker price: the symbol's decimals with group separators ("1,234.50"); the shortest
/// digits when the decimals are not known.
QString formatPrice(double value, std::optional<int> precision);

/// A finite number from server text; none for anything else.
std::optional<double> readNumber(const std::optional<QString>& text);

/// From local midnight 30 days ago to 23:59:59 of today, in epoch milliseconds.
std::pair<qint64, qint64> fillsWindow();

/// Buy/sell marks of the pair's fills in the window; none when the answer holds no list.
/// asServed: take the rows as the server returned them, without checking their symbol again.
QCoro::Task<std::optional<std::vector<HistoryOrderEntity>>> spotFillMarks(QString bizType, QString symbol, bool asServed = false);
/// Buy/sell marks of the contract's filled and partly filled orders in the window.
QCoro::Task<std::optional<std::vector<HistoryOrderEntity>>> futuresFillMarks(KlineMarketType kind, QString symbol,
                                                                           bool asServed = false);

/// How open futures orders become price lines.
struct FuturesLineInputs
{
    KlineMarketType kind = KlineMarketType::uType;
    QString symbol;
    std::optional<FuturesSymbolModel> config;
    UnitType unit = UnitType::usdtValue;
    /// The orders as the server returned them, without checking their symbol again.
    bool asServed = false;
};
/// The five newest orders of the symbol (plain orders first, then by creation time): a conditional
/// order (type "ENTRUST") at its stop price, any other at its price; the quantity in the user's unit
/// at the order's own price, in contracts when it has none. Throws when a quantity to convert is not
/// a whole number of contracts: the load ends and the lines shown stay.
std::vector<CurrentOrderEntity> futuresOrderLines(const QList<FuturesOrder>& orders, const FuturesLineInputs& in);
/// The unfinished plain and conditional orders of the symbol, one request after the other, as lines.
QCoro::Task<std::vector<CurrentOrderEntity>> futuresOpenOrderLines(FuturesLineInputs in);

} // namespace KlineChartData

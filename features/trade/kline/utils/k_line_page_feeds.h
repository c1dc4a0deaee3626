#pragma once
// What the K-line pages do with their deliveries, kept apart from the pages so each rule is tested
// on its own: the latest trade on the last candle, the positions' unrealised profit, the symbols a
// route may name, the merge-step texts and the order-book rows recalculated off the UI thread.
#include "candle_engine/entity/k_line_entity.h"
#include "candle_engine/entity/order_entity.h"
#include "common/market/depth_models.h"
#include "common/market/futures_enums.h"
#include "common/market/futures_symbol_model.h"
#include "common/market/kline_market_type.h"
#include "features/trade/common/apis/depth_producer.h"
#include "features/trade/common/models/futures_position_model.h"

#include <QList>
#include <QObject>
#include <QString>
#include <functional>
#include <optional>
#include <vector>

/// One order-book row: the bid and ask levels at the same depth.
struct DepthItemWidgetModel
{
    std::optional<DepthItemModel> buy, sell;
};

/// One row of the latest trades: the price as sent, the quantity already in the shown unit.
struct TradeRecordWidgetModel
{
    std::optional<qint64> time;
    std::optional<QString> price;
    std::optional<QString> amount;
    std::optional<bool> isSell;
};

namespace KlinePageFeeds {

bool isSpotGroup(KlineMarketType t);

/// A trade moves the newest candle only while its time lies in [candle time, candle time + span):
/// the close becomes the price and the high and low widen to it. Returns whether it changed.
bool applyTradeToLastCandle(KLineList& candles, double price, qint64 tradeTime, std::optional<qint64> spanMs);

/// A live delivery repeats the held candles but the newest (which it may change, with one more after
/// it): then the held list takes the newest candles in place, the others keep their indicator values,
/// and it returns true. Any other delivery leaves the list alone and returns false.
bool takeNewestCandles(KLineList& held, const QList<KLineEntityData>& delivered);

/// A symbol from a route or link: lower case, accepted when the loaded configuration knows it or it
/// has the plain "base_quote" form; anything else gives none.
std::optional<QString> acceptedSymbol(const QString& text, KlineMarketType marketType);

/// 10^-exponent as decimal text ("0.0001", "1", "10"); "-" beyond what can be written.
QString depthStepText(int exponent);
/// The chooser's entries: 10^(i - precision) for i in [0, count).
QStringList depthStepTexts(int precision, int count);

/// What the positions' profit is computed from.
struct PnlInputs
{
    KlineMarketType marketType = KlineMarketType::uType;
    QString symbol;
    std::optional<FuturesSymbolModel> config;
    UnitType unit = UnitType::usdtValue;
    /// The stored "kCoinSelectedPrice" code as read (absent when nothing is stored).
    std::optional<qint64> priceCode;
    std::optional<Decimal> lastPrice, markPrice;
    QString labelText;
    /// The positions as the server returned them, without checking their symbol again.
    bool asServed = false;
};

/// A price text as an exact decimal; none for no text or one that is not a number.
std::optional<Decimal> decimalOf(const std::optional<QString>& text);

/// The price the profit is taken at: mark for a stored 0 or nothing, the latest price for the code
/// of the latest price (the shared decoding of the stored code).
std::optional<Decimal> referencePrice(const PnlInputs& in);

/// One chart mark per position of the symbol with its floored profit text; positions without an
/// entry price or size are left out.
std::vector<PositionEntity> positionEntities(const QList<FuturesPosition>& positions, const PnlInputs& in);
/// The same for the K-line pages, which give up on the whole list when a size to be converted is not
/// a whole number of contracts: nothing then, and the marks shown stay.
std::optional<std::vector<PositionEntity>> positionEntitiesOfWholeCounts(const QList<FuturesPosition>& positions,
                                                                         const PnlInputs& in);

/// "+" for zero or more, then the value floored at decimals.
QString profitText(const Decimal& profit, int decimals);

struct DepthRowsMessage
{
    KlineMarketType marketType = KlineMarketType::spot;
    std::optional<QString> lastPrice;
    QList<DepthItemModel> asks, bids;
    std::optional<FuturesSymbolModel> config;
    UnitType unit = UnitType::usdtValue;
    bool isChinese = false;
};

/// The rows, with futures amounts converted from contracts into the unit at the last price.
QList<DepthItemWidgetModel> recalculateDepthAmount(const DepthRowsMessage& message);

} // namespace KlinePageFeeds

/// Recalculates the order-book rows in a worker. Every run is numbered; a result older than the
/// rows already shown is dropped, so a slow early run never overwrites a later one.
class DepthRowsCalculator : public QObject
{
    Q_OBJECT

public:
    using Runner = std::function<void(std::function<QList<DepthItemWidgetModel>()> work,
                                      std::function<void(QList<DepthItemWidgetModel>)> done)>;

    explicit DepthRowsCalculator(QObject* parent = nullptr);
    ~DepthRowsCalculator() override;

    /// How a run is carried out; by default a worker thread with the result back on this thread.
    void setRunner(Runner runner) { _runner = std::move(runner); }
    void recalculate(KlinePageFeeds::DepthRowsMessage message);
    /// Forgets runs in flight (a symbol change).
    void reset() { _shown = ++_seq; }

Q_SIGNALS:
    void rowsReady(const QList<DepthItemWidgetModel>& rows);

private:
    Runner _runner;
    quint64 _seq = 0, _shown = 0;
    std::shared_ptr<int> _alive = std::make_shared<int>(0);
};

#pragma once
// What the mini chart (MiniKlineWidget) takes from the screens above trade/common: the look and
// candles every candle chart of the app shares, and a futures contract's candles, book, positions,
// orders and fills. The K-line screens install the one feed at start-up, so the spot and futures
// pages that show the chart need not reach up into them.
#include "candle_engine/chart_style.h"
#include "candle_engine/chart_translations.h"
#include "candle_engine/entity/k_line_entity.h"
#include "candle_engine/entity/order_entity.h"
#include "candle_engine/utils/data_util.h"
#include "common/market/depth_models.h"
#include "common/market/kline_market_type.h"
#include "features/trade/common/models/futures_position_model.h"
#include "platform/get/subscription.h"

#include <QColor>
#include <QCoro/QCoroTask>
#include <QList>
#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class DepthListener;
class DepthRepository;
class KChartWidget;
class KlineDelegate;
class KlineRepository;

class MiniKlineFeed
{
public:
    virtual ~MiniKlineFeed() = default;

    /// Makes feed the one every chart asks; returns true, so a source file can install it in a
    /// static initialiser.
    static bool setInstance(std::unique_ptr<MiniKlineFeed> feed);
    /// The installed feed; without one a chart has the app's plain look and a contract's chart
    /// stays empty.
    static const MiniKlineFeed& instance();

    // The chart's look and candles.
    virtual ChartTranslations translations() const = 0;
    virtual ChartColors colors(bool dark, const QColor& rise, const QColor& fall, const QColor& background) const = 0;
    /// The user's stored display choices and indicator settings.
    virtual void applyDisplaySettings(KChartWidget& chart) const = 0;
    virtual IndicatorParams indicatorParams() const = 0;
    virtual KLineList candles(const QList<KLineEntityData>& data) const = 0;
    virtual QString formatPrice(double value, std::optional<int> precision) const = 0;
    /// The user's buy/sell marks of the last 30 days (a pair's or a contract's); none when the
    /// answer holds no list. Throws when the request fails.
    virtual QCoro::Task<std::optional<std::vector<HistoryOrderEntity>>> fillMarks(KlineMarketType kind,
                                                                                  QString symbol) const = 0;

    // A futures contract's follows and records (a pair's live in trade/common).
    virtual std::unique_ptr<KlineRepository> contractCandles(KlineDelegate* delegate, KlineMarketType kind) const = 0;
    virtual std::unique_ptr<DepthRepository> contractDepth(DepthListener* listener, KlineMarketType kind) const = 0;
    virtual std::optional<int> contractPricePrecision(KlineMarketType kind, const QString& symbol) const = 0;
    /// Calls arrived each time a contract table of that margin arrives.
    virtual Subscription onContractTable(bool coinMargined, std::function<void()> arrived) const = 0;
    /// The signed-in user's positions of the contract. Throws when the request fails.
    virtual QCoro::Task<std::optional<QList<FuturesPosition>>> positions(KlineMarketType kind, QString symbol) const = 0;
    /// One chart line per position with its profit at the price the user chose (priceCode as stored).
    virtual std::vector<PositionEntity> positionLines(const QList<FuturesPosition>& positions, KlineMarketType kind,
                                                      const QString& symbol, std::optional<qint64> priceCode,
                                                      std::optional<double> lastPrice,
                                                      std::optional<double> markPrice) const = 0;
    /// The five newest open orders of the contract as price lines. Throws when a request fails.
    virtual QCoro::Task<std::vector<CurrentOrderEntity>> openOrderLines(KlineMarketType kind, QString symbol) const = 0;
};

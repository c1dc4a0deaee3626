// The K-line screens feed the mini chart of the spot, futures and option pages with their chart
// helpers and the futures API, which trade/common, where the chart lives, may not reach.
#include "features/trade/common/widgets/mini_kline_feed.h"

#include "common/market/futures_enums.h"
#include "features/trade/common/apis/config_repositories.h"
#include "features/trade/futures/apis/futures_data_center.h"
#include "features/trade/futures/apis/futures_depth_repository.h"
#include "features/trade/futures/apis/futures_kline_repository.h"
#include "features/trade/futures/apis/futures_repository.h"
#include "features/trade/futures/global_state/futures_state.h"
#include "features/trade/kline/utils/chart_setup.h"
#include "features/trade/kline/utils/k_line_chart_data.h"
#include "features/trade/kline/utils/k_line_page_feeds.h"
#include "l10n/lt_runtime.h"

#include <QLocale>

namespace {
// The config is looked up in the coin-margined table or the other one. A market kind with no
// futures family is looked up as not coin-margined.
std::optional<FuturesSymbolModel> contractConfig(KlineMarketType kind, const QString& symbol)
{
    const auto family = FuturesTypeEx::fromMarket(kind);
    return FuturesMarketConfigRepository::instance().getFuturesMarketConfig(
        family && FuturesTypeEx::isCoinMargined(*family), symbol);
}

// Carries the mini chart's requests to the K-line helpers and futures repositories. It has no
// fields: every call takes the market kind and symbol it needs, so one instance can serve several
// charts at once.
class KlineMiniChartFeed final : public MiniKlineFeed
{
public:
    ChartTranslations translations() const override { return klineChartTranslations(); }
    ChartColors colors(bool dark, const QColor& rise, const QColor& fall, const QColor& background) const override
    {
        return klineChartColors(dark, rise, fall, background);
    }
    void applyDisplaySettings(KChartWidget& chart) const override { applyKlineDisplaySettings(chart, true); }
    IndicatorParams indicatorParams() const override { return KlineChartData::storedParams(); }
    KLineList candles(const QList<KLineEntityData>& data) const override { return KlineChartData::toCandles(data); }
    QString formatPrice(double value, std::optional<int> precision) const override
    {
        return KlineChartData::formatPrice(value, precision);
    }
    QCoro::Task<std::optional<std::vector<HistoryOrderEntity>>> fillMarks(KlineMarketType kind,
                                                                          QString symbol) const override
    {
        // Within the spot group only margin asks for LEVER fills, and the rest ask for SPOT. Every
        // kind outside the group goes to the futures fills, which take the kind itself.
        if (KlinePageFeeds::isSpotGroup(kind))
            return KlineChartData::spotFillMarks(
                kind == KlineMarketType::margin ? QStringLiteral("LEVER") : QStringLiteral("SPOT"), symbol);
        return KlineChartData::futuresFillMarks(kind, symbol);
    }

    // The caller owns the returned repository, while the delegate goes in as a plain pointer.
    std::unique_ptr<KlineRepository> contractCandles(KlineDelegate* delegate, KlineMarketType kind) const override
    {
        return std::make_unique<FuturesKlineRepository>(delegate, kind);
    }
    std::unique_ptr<DepthRepository> contractDepth(DepthListener* listener, KlineMarketType kind) const override
    {
        return std::make_unique<FuturesDepthRepository>(listener, kind);
    }
    std::optional<int> contractPricePrecision(KlineMarketType kind, const QString& symbol) const override
    {
        const FuturesSymbolModel m = FuturesDataCenter::getSymbolModel(kind, symbol);
        // An empty symbol in the model is read as an unknown contract. The answer is then no
        // precision, not the number that model happens to hold.
        return m.symbol.isEmpty() ? std::nullopt : std::optional<int>(int(m.pricePrecision));
    }
    Subscription onContractTable(bool coinMargined, std::function<void()> arrived) const override
    {
        // Only the symbol list is selected, and the callback gets no state: it is just a signal
        // that the table can be read again.
        return futuresStateProvider(coinMargined ? KlineMarketType::cType : KlineMarketType::uType)
            .select(FuturesStateField::allSymbolList, [arrived = std::move(arrived)](const FuturesState&) { arrived(); });
    }
    // As this is a coroutine, the symbol is taken by value and the repository lives in its frame,
    // so both last until the awaited reply arrives.
    QCoro::Task<std::optional<QList<FuturesPosition>>> positions(KlineMarketType kind, QString symbol) const override
    {
        FuturesRepository repo(kind);
        co_return co_await repo.positionList(symbol);
    }
    // Uses the same calculation as the K-line pages, so a position shows the same profit in both
    // places for the same prices. The unit and contract config are read at each call; after either
    // changes, the lines have to be asked for again.
    std::vector<PositionEntity> positionLines(const QList<FuturesPosition>& positions, KlineMarketType kind,
                                              const QString& symbol, std::optional<qint64> priceCode,
                                              std::optional<double> lastPrice,
                                              std::optional<double> markPrice) const override
    {
        auto decimal = [](std::optional<double> v) {
            // The shortest text that reads back as the same double keeps binary noise out of the
            // decimal: 0.1 becomes 0.1, not 0.1000000000000000055. The 'f' format avoids
            // exponents. A missing price stays missing, since a zero would count as a real price
            // and give a false profit.
            return v ? std::optional<Decimal>(Decimal::fromString(QString::number(*v, 'f', QLocale::FloatingPointShortest)))
                     : std::nullopt;
        };
        KlinePageFeeds::PnlInputs in;
        in.marketType = kind;
        in.symbol = symbol;
        in.config = contractConfig(kind, symbol);
        in.unit = futuresStateProvider(kind).state().unitType;
        in.priceCode = priceCode;
        in.lastPrice = decimal(lastPrice);
        in.markPrice = decimal(markPrice);
        in.labelText = LtRuntime::textByKey(QStringLiteral("k_line_futures_pnl"));
        return KlinePageFeeds::positionEntities(positions, in);
    }
    // Config and unit are read at the call and moved into the helper with the kind and symbol. No
    // price goes in, unlike for the position lines.
    QCoro::Task<std::vector<CurrentOrderEntity>> openOrderLines(KlineMarketType kind, QString symbol) const override
    {
        KlineChartData::FuturesLineInputs in;
        in.kind = kind;
        in.symbol = symbol;
        in.config = contractConfig(kind, symbol);
        in.unit = futuresStateProvider(kind).state().unitType;
        return KlineChartData::futuresOpenOrderLines(std::move(in));
    }
};
} // namespace

// The initializer runs for its side effect, during static initialisation; nothing in this file
// reads the bool. Its order against statics in other files is not fixed, and a linker may drop
// this object from a static library if nothing refers to it.
static const bool kMiniKlineFeedInstalled = MiniKlineFeed::setInstance(std::make_unique<KlineMiniChartFeed>());

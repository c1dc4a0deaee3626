/*
 * Keeps the single feed that the mini charts ask for their look and contract data. A feed handed
 * to setInstance is stored in one process-wide slot, and instance reads that slot on each call.
 * While the slot is empty, callers get a built-in feed that answers with defaults, empty lists or
 * no value, so they need no null check.
 */
#include "features/trade/common/widgets/mini_kline_feed.h"

#include "features/trade/common/apis/depth_repository.h"
#include "features/trade/common/apis/kline_repository.h"

namespace {
// The feed of a binary without the K-line screens: plain captions and colours, no marks, and no
// contract data.
class NoMiniKlineFeed final : public MiniKlineFeed
{
public:
    ChartTranslations translations() const override { return {}; }
    ChartColors colors(bool dark, const QColor&, const QColor&, const QColor&) const override
    {
        return dark ? ChartColors::dark() : ChartColors::light();
    }
    void applyDisplaySettings(KChartWidget&) const override {}
    IndicatorParams indicatorParams() const override { return {}; }
    KLineList candles(const QList<KLineEntityData>&) const override { return {}; }
    QString formatPrice(double value, std::optional<int>) const override { return QString::number(value); }
    QCoro::Task<std::optional<std::vector<HistoryOrderEntity>>> fillMarks(KlineMarketType, QString) const override
    {
        // No value means that there is no list, which callers can tell from a list without
        // entries.
        co_return std::nullopt;
    }
    std::unique_ptr<KlineRepository> contractCandles(KlineDelegate*, KlineMarketType) const override { return {}; }
    std::unique_ptr<DepthRepository> contractDepth(DepthListener*, KlineMarketType) const override { return {}; }
    std::optional<int> contractPricePrecision(KlineMarketType, const QString&) const override { return std::nullopt; }
    Subscription onContractTable(bool, std::function<void()>) const override { return {}; }
    QCoro::Task<std::optional<QList<FuturesPosition>>> positions(KlineMarketType, QString) const override
    {
        co_return std::nullopt;
    }
    std::vector<PositionEntity> positionLines(const QList<FuturesPosition>&, KlineMarketType, const QString&,
                                              std::optional<qint64>, std::optional<double>,
                                              std::optional<double>) const override
    {
        return {};
    }
    QCoro::Task<std::vector<CurrentOrderEntity>> openOrderLines(KlineMarketType, QString) const override { co_return {}; }
};

std::unique_ptr<MiniKlineFeed>& miniKlineFeedSlot()
{
    // Built on first use, so a static initialiser in another source file can install a feed
    // whatever the order of initialisation.
    static std::unique_ptr<MiniKlineFeed> feed;
    return feed;
}
} // namespace

bool MiniKlineFeed::setInstance(std::unique_ptr<MiniKlineFeed> feed)
{
    // Takes ownership and destroys the feed installed before, so a reference obtained earlier from
    // instance must not be used after this.
    miniKlineFeedSlot() = std::move(feed);
    return true;
}

const MiniKlineFeed& MiniKlineFeed::instance()
{
    static const NoMiniKlineFeed none;
    if (const auto& feed = miniKlineFeedSlot())
        return *feed;
    return none;
}

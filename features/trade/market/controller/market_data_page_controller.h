#pragma once
// The market data tab: five market-wide indicators fetched together (on start and on each pull to
// refresh), the gainers-and-losers buckets with their totals and shares, and which of the three
// market-cap panels is shown. No timers, no sockets: the figures change only when loaded.
#include "common/base/base_controller.h"
#include "common/widgets/pulltorefresh/refresh_controller.h"
#include "features/trade/market/models/market_indicator_models.h"
#include "platform/decimal/decimal.h"

#include <QCoro/QCoroTask>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>
#include <optional>

/// One panel of the market-cap section: a single figure (total market cap, trade volume) with its
/// change, or the per-coin breakdown with its legend entries; both with the chart's series and times.
struct MarketCapPanel
{
    Q_GADGET
    QML_VALUE_TYPE(marketCapPanel)
    Q_PROPERTY(bool shown MEMBER shown)
    Q_PROPERTY(QString latestText MEMBER latestText)
    Q_PROPERTY(QString ratio MEMBER ratio)
    Q_PROPERTY(bool falling MEMBER falling)
    Q_PROPERTY(QVariantList entries MEMBER entries)
    Q_PROPERTY(QVariantList series MEMBER series)
    Q_PROPERTY(QStringList timeLabels MEMBER timeLabels)
    Q_PROPERTY(QString placeholder MEMBER placeholder)

public:
    /// A single figure came (the breakdown is always shown when chosen).
    bool shown = false;
    QString latestText, ratio;
    bool falling = false;
    /// The breakdown's legend: [{symbol, marketCapText, ratio, falling, color}].
    QVariantList entries;
    /// [{name, color, points}], one per line of the chart.
    QVariantList series;
    QStringList timeLabels;
    /// The widest value text, which sizes the value labels.
    QString placeholder;
};

class MarketDataPageController : public BaseController
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Found through the service locator")
    /// [{symbolName, percentText, weight, color}] in server order.
    Q_PROPERTY(QVariantList btcDominanceList READ btcDominanceVariant NOTIFY btcDominanceListChanged)
    /// [{x0: kind, x1: label, x2: count}] left to right.
    Q_PROPERTY(QVariantList gainersLosersChartData READ chartDataVariant NOTIFY gainersLosersChartDataChanged)
    Q_PROPERTY(double maxBucketCount READ maxBucketCount NOTIFY maxBucketCountChanged)
    Q_PROPERTY(QString gainersTotal READ gainersTotal NOTIFY totalsChanged)
    Q_PROPERTY(QString losersTotal READ losersTotal NOTIFY totalsChanged)
    Q_PROPERTY(double gainersShare READ gainersShare NOTIFY sharesChanged)
    Q_PROPERTY(double losersShare READ losersShare NOTIFY sharesChanged)
    Q_PROPERTY(double equalShare READ equalShare NOTIFY sharesChanged)
    Q_PROPERTY(bool hasFearGreedIndex READ hasFearGreedIndex NOTIFY fearGreedIndexChanged)
    Q_PROPERTY(int fearGreedValue READ fearGreedValue NOTIFY fearGreedIndexChanged)
    Q_PROPERTY(QString fearGreedClassification READ fearGreedClassification NOTIFY fearGreedIndexChanged)
    Q_PROPERTY(MarketCapPanel totalMarketCapPanel READ totalMarketCapPanel NOTIFY totalMarketCapInfoChanged)
    Q_PROPERTY(MarketCapPanel tradeVolumePanel READ tradeVolumePanel NOTIFY tradeVolumeInfoChanged)
    Q_PROPERTY(MarketCapPanel breakdownPanel READ breakdownPanel NOTIFY marketCapDetailItemsChanged)
    Q_PROPERTY(bool showTotalMarketCap READ showTotalMarketCap NOTIFY panelChanged)
    Q_PROPERTY(bool showMarketCapBreakdown READ showMarketCapBreakdown NOTIFY panelChanged)
    Q_PROPERTY(bool showTradingVolume READ showTradingVolume NOTIFY panelChanged)
    Q_PROPERTY(RefreshController* refreshController READ refreshController CONSTANT)

public:
    using Bucket = QVariantMap;

    explicit MarketDataPageController(QObject* parent = nullptr);

    void onInit() override;
    void onClose() override;

    /// Starts the five fetches without waiting for any; each applies its answer when it comes.
    Q_INVOKABLE void loadData();
    QCoro::Task<> getMarketBtcDominance();
    QCoro::Task<> getMarketFearGreedIndex();
    QCoro::Task<> getMarketGainersLosersRange();
    QCoro::Task<> getMarketCapVolume();
    QCoro::Task<> getEthMarketData();

    /// The dominance header's explanation, in the basic alert.
    Q_INVOKABLE void showDominanceTips();
    /// 0 total, 1 breakdown, 2 volume.
    Q_INVOKABLE void selectPanel(int panel);

    const QList<MarketBtcDominanceItem>& btcDominanceList() const { return _btcDominanceList; }
    const QList<Bucket>& gainersLosersChartData() const { return _chartData; }
    const std::optional<MarketFearGreedIndex>& fearGreedIndex() const { return _fearGreedIndex; }
    const MarketCapVolumeTotalMarketCap& totalMarketCapInfo() const { return _totalMarketCapInfo; }
    const QList<MarketCapVolumeMarketCapDetails>& marketCapDetailItems() const { return _marketCapDetailItems; }
    const MarketCapVolumeTradeVolume& tradeVolumeInfo() const { return _tradeVolumeInfo; }
    /// The last gainers/losers answer as it came, also one whose figures stopped half way.
    const MarketGainersLosersRange& gainersLosersRange() const { return _gainersLosersRange; }
    const std::optional<MarketEthFlowModel>& ethFlow() const { return _ethFlow; }

    QVariantList btcDominanceVariant() const;
    QVariantList chartDataVariant() const;
    double maxBucketCount() const { return _maxBucketCount; }
    QString gainersTotal() const { return _gainersTotal; }
    QString losersTotal() const { return _losersTotal; }
    double gainersShare() const { return _gainersShare; }
    double losersShare() const { return _losersShare; }
    double equalShare() const { return _equalShare; }
    bool hasFearGreedIndex() const { return _fearGreedIndex.has_value(); }
    /// The index as a whole number; 0 when absent or not an integer text ("45.5", "73.0").
    int fearGreedValue() const;
    QString fearGreedClassification() const;
    MarketCapPanel totalMarketCapPanel() const;
    MarketCapPanel tradeVolumePanel() const;
    MarketCapPanel breakdownPanel() const;
    bool showTotalMarketCap() const { return _showTotalMarketCap; }
    bool showMarketCapBreakdown() const { return _showMarketCapBreakdown; }
    bool showTradingVolume() const { return _showTradingVolume; }
    RefreshController* refreshController() const { return _refreshController; }

    /// A dominance bar segment's weight: tenths of a percent, cut (56.78 gives 567); 0 for no number.
    static int dominanceWeight(const std::optional<QString>& percent);
    /// part / total, exact when it ends, else cut after the fifth decimal.
    static double share(const Decimal& part, const Decimal& total);

Q_SIGNALS:
    void btcDominanceListChanged();
    void gainersLosersChartDataChanged();
    void maxBucketCountChanged();
    void totalsChanged();
    void sharesChanged();
    void fearGreedIndexChanged();
    void totalMarketCapInfoChanged();
    void tradeVolumeInfoChanged();
    void marketCapDetailItemsChanged();
    void panelChanged();

private:
    void applyGainersLosers(const MarketGainersLosersRange& range);

    QList<MarketBtcDominanceItem> _btcDominanceList;
    QList<Bucket> _chartData;
    std::optional<MarketFearGreedIndex> _fearGreedIndex;
    MarketCapVolumeTotalMarketCap _totalMarketCapInfo;
    QList<MarketCapVolumeMarketCapDetails> _marketCapDetailItems;
    MarketCapVolumeTradeVolume _tradeVolumeInfo;
    MarketGainersLosersRange _gainersLosersRange;
    double _maxBucketCount = 0;
    QString _gainersTotal = QStringLiteral("0.0");
    QString _losersTotal = QStringLiteral("0.0");
    double _gainersShare = 0.45;
    double _losersShare = 0.10;
    double _equalShare = 0.45;
    bool _showTotalMarketCap = true;
    bool _showMarketCapBreakdown = false;
    bool _showTradingVolume = false;
    RefreshController* _refreshController;
    std::optional<MarketEthFlowModel> _ethFlow;
    QString _ethFlowType = QStringLiteral("BTC");
    QString _ethFlowPeriod = QStringLiteral("NINETY_DAYS");
};

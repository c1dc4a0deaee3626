#pragma once
// The chart of one event-contract page: the U-margined futures K-line follow of the shown symbol in
// one of seven intervals, its deliveries (the first at once, later ones 800 ms after the latest),
// and the chart item it draws into with the entry lines its page gives. It holds no trade state:
// the symbol, the pause after a locale change, whether the page shows, the entry lines and the
// price precision come in through Host. The page's controller owns it and shows it to QML as its
// `chart` property. Quiet while hidden: no candles are followed and no timer runs.
//
//   _chart = new EventContractChart({.symbol = ..., .burstPaused = ..., .pageOnScreen = ...}, this);
//   _chart->load();            // a new symbol or a pull: the follow starts over, loading
//   _chart->pauseFollow();     // the page hidden: the follow stops
//   _chart->applyPending();    // shown again: what waited shows at once
//   _chart->resumeFollow();    // ... and the follow starts over, its snapshot shown at once
//   _chart->positionsChanged();  // the entry lines moved (positions or the index price)
//   _chart->close();           // with its page
#include "candle_engine/entity/order_entity.h"
#include "common/market/k_line_interval_enum.h"
#include "features/trade/common/apis/follow_delegates.h"
#include "platform/core/clock.h"
#include "platform/get/subscription.h"

#include <QColor>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class KChartWidget;
class KlineRepository;

class EventContractChart : public QObject, public KlineDelegate
{
    Q_OBJECT
    Q_PROPERTY(QStringList klineIntervalLabels READ klineIntervalLabels CONSTANT)
    Q_PROPERTY(int klineIntervalIndex READ klineIntervalIndex NOTIFY klineIntervalChanged)
    Q_PROPERTY(bool klineLoading READ klineLoading NOTIFY klineLoadingChanged)
    Q_PROPERTY(int klineCandleCount READ klineCandleCount NOTIFY klineDataChanged)
    Q_PROPERTY(int klinePositionCount READ klinePositionCount NOTIFY klinePositionsChanged)

public:
    static constexpr int klineThrottleMs = 800;
    static constexpr int klineIntervalDebounceMs = 220;

    /// What the chart asks of its page.
    struct Host
    {
        /// The shown symbol's key ("btc_usdt"); empty for none.
        std::function<QString()> symbol;
        /// Deliveries are dropped while true (the pause after a locale change).
        std::function<bool()> burstPaused;
        std::function<bool()> pageOnScreen;
        /// The entry line of each open position of the charted symbol.
        std::function<std::vector<PositionEntity>()> lines;
        /// The shown symbol's price precision (4 without one).
        std::function<int()> pricePrecision;
    };

    explicit EventContractChart(Host host, QObject* parent = nullptr);
    ~EventContractChart() override;

    static const QList<KlineInterval>& klineIntervals();
    QStringList klineIntervalLabels() const;
    KlineInterval klineInterval() const { return _klineInterval; }
    int klineIntervalIndex() const;
    bool klineLoading() const { return _klineLoading; }
    const QList<KLineEntityData>& klineData() const { return _klineData; }
    int klineCandleCount() const { return int(_klineData.size()); }
    int klinePositionCount() const;
    bool followPaused() const { return _klineFollowPaused; }

    Q_INVOKABLE void onKlineIntervalSelected(int index);
    /// A new interval: logged at once; quick taps across several load only the last, 220 ms later.
    void onKlineIntervalSelected(KlineInterval interval);
    /// The chart section's chart item: candles and entry lines from now on.
    Q_INVOKABLE void attachChart(QObject* chart);
    /// The theme's chart colours; the entry lines and their labels take the brand colour.
    Q_INVOKABLE void applyChartColors(bool dark, const QColor& rise, const QColor& fall, const QColor& background,
                                      const QColor& brand);

    /// The follow of the shown symbol starts over (none without a symbol: no candles, not loading).
    void load();
    /// Drops the coalesced delivery waiting for its 800 ms.
    void cancelThrottle();
    /// Hidden, the candles are not followed; shown again, the follow starts over and its snapshot
    /// (merged with the candles already held) shows at once.
    void pauseFollow();
    void resumeFollow();
    /// The delivery that waited while the page was hidden, at once.
    void applyPending();
    /// The entry lines moved with the positions; notify tells QML their count may have changed.
    void positionsChanged(bool notify = true);
    void close();

    void didReceiveKlineDatas(const QList<KLineEntityData>& candles, const QString& interval, const QString& symbol) override;
    void didReceiveHistoryKlineDatas(const QList<KLineEntityData>& candles, const QString& interval,
                                     const QString& symbol) override;
    void loadKlineDatasFailure() override;

Q_SIGNALS:
    void klineIntervalChanged();
    void klineLoadingChanged();
    void klineDataChanged();
    void klinePositionsChanged();

private:
    QString _symbol() const { return _host.symbol ? _host.symbol() : QString(); }
    bool _paused() const { return _host.burstPaused && _host.burstPaused(); }
    bool _onScreen() const { return !_host.pageOnScreen || _host.pageOnScreen(); }
    std::vector<PositionEntity> _lines() const { return _host.lines ? _host.lines() : std::vector<PositionEntity>{}; }
    void _receive(const QList<KLineEntityData>& candles, const QString& interval, const QString& symbol);
    void _applyPending(const QString& symbol, const QString& interval);
    void _push();
    /// The stored display choices under the event-contract style: positions always drawn.
    void _applyStyle();
    /// A settings load replaces the holders: follow the new ones.
    void _followSettings();

    Host _host;
    bool _closed = false;
    std::unique_ptr<KlineRepository> _klineRepo;
    KlineInterval _klineInterval = KlineInterval::minute3;
    bool _klineLoading = false;
    bool _awaitingFirstKline = false;
    /// The follow was stopped (or never started) while the page was hidden.
    bool _klineFollowPaused = false;
    QList<KLineEntityData> _klineData;
    std::optional<QList<KLineEntityData>> _pendingKlineList;
    Timer _klineThrottleTimer;
    Timer _klineIntervalDebounce;
    QPointer<KChartWidget> _chart;
    Subscription _holders, _params, _indicatorParams;
};

#pragma once
// Fills every indicator value of every candle from the candles' prices and volumes and the settings of
// the two styles. Each indicator is computed in its own guard, so a bad setting of one leaves the others
// computed.
//
// IndicatorCalculator also remembers the running averages of its last pass, so a live chart whose
// newest candle changed (or got one new candle) recomputes only the tail instead of the whole history.
#include "candle_engine/chart_style.h"
#include "candle_engine/entity/k_line_entity.h"

#include <QCoro/QCoroTask>
#include <optional>
#include <vector>

/// The numbers the calculation takes from the two styles.
struct IndicatorParams
{
    std::vector<int> ma;
    std::vector<int> ema;
    double sarStart = 0.02, sarMax = 0.2;
    int bollPeriod = 21, bollBandwidth = 2;
    int kdjPeriod = 9, kdjAvg1 = 3, kdjAvg2 = 3;
    int macdShort = 12, macdLong = 26, macdAvg = 9;
    std::vector<int> rsi;
    std::vector<int> wr;
    int stochPeriod = 14, stochK = 3, stochD = 3;

    static IndicatorParams from(const MainChartStyle& main, const SecondaryChartStyle& secondary);
    friend bool operator==(const IndicatorParams&, const IndicatorParams&) = default;
};

class IndicatorCalculator
{
public:
    /// Recomputes every indicator over the whole list.
    void calculate(KLineList& candles, const IndicatorParams& params);
    /// Recomputes only the newest candles when the list is the last one passed (its older candles
    /// still hold their values) with its newest candle changed or one candle added and the settings
    /// are the same; otherwise the whole list.
    void updateLast(KLineList& candles, const IndicatorParams& params);
    /// Whether the last call recomputed only the tail.
    bool lastWasIncremental() const { return _lastIncremental; }

    struct RunState
    {
        std::vector<double> maSums;
        bool sarRising = true;
        double sar = 0, sarAf = 0;
        double bollSum = 0;
        double vol5 = 0, vol10 = 0;
        double kPrev = 50, dPrev = 50;
        double fast = 0, slow = 0, dea = 0;
        std::vector<double> rsiGain, rsiMove;
    };

private:
    void run(KLineList& candles, const IndicatorParams& params, size_t from, RunState state);
    static bool carriesValues(const KLineEntity& candle);

    std::optional<IndicatorParams> _params;
    size_t _size = 0;
    std::optional<qint64> _firstTime;
    RunState _snapshot; // the running state just before the newest candle of the last pass
    bool _lastIncremental = false;
};

class DataUtil
{
public:
    /// Runs the pass on the next turn of the UI loop and completes with the same list.
    static QCoro::Task<KLineListPtr> resolveData(KLineListPtr candles, MainChartStyle mainStyle,
                                                 SecondaryChartStyle secondaryStyle);
    /// Runs the whole pass now.
    static void calculate(KLineList& candles, const MainChartStyle& mainStyle, const SecondaryChartStyle& secondaryStyle);
};

class StockRSIUtils
{
public:
    /// Writes stochRsiValue and stochRsiAverage of candles at index from on (every candle by default);
    /// writes nothing when the list is too short for the windows.
    static void stochRSI(KLineList& candles, int stochPeriod, int kValue, int dValue, size_t from = 0);
    /// Plain-average RSI of closes with the given length: one value per window of length differences.
    static std::vector<double> rsi(const std::vector<double>& closes, int length);
    /// Plain mean of every window of length values.
    static std::vector<double> ma(const std::vector<double>& values, int length);
};

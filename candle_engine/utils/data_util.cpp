/*
 * Computes the indicator values and writes them into the candles themselves.
 * IndicatorCalculator::run calls one function per indicator, each walking from index `from` to the
 * end. Those with running sums or averages share a RunState, and copy their part of it into a
 * snapshot just before they process the newest candle. updateLast can later resume from that
 * snapshot, so a changed newest candle replaces its old contribution instead of being counted
 * twice. StochRSI keeps no running state and rebuilds its series from a window of closes.
 */
#include "candle_engine/utils/data_util.h"

#include "platform/core/clock.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr double kMinPositive = std::numeric_limits<double>::denorm_min();
constexpr double kMaxFinite = std::numeric_limits<double>::max();

// Moves a running sum over the last `period` candles on to candle i; the mean once the window is full.
std::optional<double> windowMean(const KLineList& c, size_t i, size_t period, double KLineEntity::*field, double& sum)
{
    // The sum must already hold the candles before i, so this has to run exactly once per candle,
    // in order. With period 3, candle 3 is added and candle 0 dropped, leaving candles 1 to 3.
    sum += c[i].*field;
    if (i + 1 < period)
        return std::nullopt;
    if (i + 1 > period)
        sum -= c[i - period].*field;
    return sum / double(period);
}

template <class Fn>
void guarded(Fn&& fn)
{
    // One indicator's failure must not cost the others their values.
    try {
        fn();
    } catch (...) {
    }
}

void calcMA(KLineList& c, const std::vector<int>& periods, size_t from, IndicatorCalculator::RunState& st,
            IndicatorCalculator::RunState& snap)
{
    const size_t n = c.size();
    if (n == 0)
        return;
    // Keeps the sums carried in from a snapshot and only adds zeros for periods that have none, as
    // on a full pass.
    st.maSums.resize(periods.size(), 0);
    for (size_t i = from; i < n; ++i) {
        if (i + 1 == n)
            snap.maSums = st.maSums;
        // Refilled in place: a live chart recomputes often, and the lists keep their size.
        if (!c[i].maValues)
            c[i].maValues.emplace();
        std::vector<double>& values = *c[i].maValues;
        // A value of 0 stays wherever the window is not yet full or the period is not positive, so
        // entry k still belongs to period k.
        values.assign(periods.size(), 0.0);
        for (size_t k = 0; k < periods.size(); ++k) {
            const int p = periods[k];
            if (p <= 0)
                continue;
            if (const auto mean = windowMean(c, i, size_t(p), &KLineEntity::close, st.maSums[k]))
                values[k] = *mean;
        }
    }
}

void calcEMA(KLineList& c, const std::vector<int>& periods, size_t from)
{
    const size_t n = c.size();
    for (size_t i = from; i < n; ++i) {
        if (!c[i].emaValues)
            c[i].emaValues.emplace();
        std::vector<double>& values = *c[i].emaValues;
        values.assign(periods.size(), c[i].close);
        if (i > 0) {
            const auto& prev = c[i - 1].emaValues;
            for (size_t k = 0; k < periods.size(); ++k) {
                // Period 9 gives a weight of 0.2, so a previous value of 100 and a close of 110
                // make 102. The previous value is read from the candle before, which is why this
                // indicator needs no running state.
                const double a = 2.0 / (periods[k] + 1);
                const double last = (prev && k < prev->size()) ? (*prev)[k] : c[i].close;
                values[k] = a * c[i].close + (1 - a) * last;
            }
        }
    }
}

void calcSAR(KLineList& c, double a, double m, size_t from, IndicatorCalculator::RunState& st,
             IndicatorCalculator::RunState& snap)
{
    const size_t n = c.size();
    if (n <= 2) {
        for (auto& k : c) {
            k.sarValue = 0;
            k.sarRising = true;
        }
        return;
    }
    // Only a full pass seeds the trend, from the first two closes; a tail pass goes on with the
    // trend, value and step restored from the snapshot.
    if (from == 0) {
        st.sarRising = c[1].close > c[0].close;
        st.sar = st.sarRising ? c[0].low : c[0].high;
        st.sarAf = a;
    }
    for (size_t i = from; i < n; ++i) {
        if (i + 1 == n) {
            snap.sarRising = st.sarRising;
            snap.sar = st.sar;
            snap.sarAf = st.sarAf;
        }
        if (i > 0) {
            bool turned = false;
            // On a turn the value jumps to the extreme of up to four candles, i - 3 to i: the
            // highest high when the trend becomes falling, the lowest low when it becomes rising.
            // The step then restarts at `a`.
            const size_t lo = i >= 3 ? i - 3 : 0;
            if (st.sarRising && st.sar > c[i].close) {
                for (size_t j = lo; j <= i; ++j)
                    st.sar = std::max(st.sar, c[j].high);
                st.sarRising = false;
                turned = true;
            } else if (!st.sarRising && st.sar < c[i].close) {
                for (size_t j = lo; j <= i; ++j)
                    st.sar = std::min(st.sar, c[j].low);
                st.sarRising = true;
                turned = true;
            }
            if (turned)
                st.sarAf = a;
        }
        // The candle gets the value prepared by the one before it, or a turned one. The lines
        // after this prepare the next: from 100 towards 110 with a step of 0.02 gives 100.2.
        c[i].sarValue = st.sar;
        c[i].sarRising = st.sarRising;
        const KLineEntity& prev = c[i > 0 ? i - 1 : 0];
        const double ep = st.sarRising ? prev.high : prev.low;
        if ((st.sarRising && c[i].high > prev.high) || (!st.sarRising && c[i].low < prev.low))
            st.sarAf += a;
        st.sarAf = std::min(st.sarAf, m);
        st.sar = st.sar + st.sarAf * (ep - st.sar);
    }
}

void calcBOLL(KLineList& c, int period, int k, size_t from, IndicatorCalculator::RunState& st,
              IndicatorCalculator::RunState& snap)
{
    if (period < 2)
        return; // no deviation from fewer than two closes
    const size_t n = c.size();
    const size_t p = size_t(period);
    for (size_t i = from; i < n; ++i) {
        if (i + 1 == n)
            snap.bollSum = st.bollSum;
        c[i].bollAverage = windowMean(c, i, p, &KLineEntity::close, st.bollSum);
        if (i >= p) {
            // The window is full once i reaches the period, so the mean is present here and can be
            // dereferenced.
            const double avg = *c[i].bollAverage;
            double md = 0;
            for (size_t j = i + 1 - p; j <= i; ++j)
                md += (c[j].close - avg) * (c[j].close - avg);
            // Dividing by period - 1 is why periods below 2 return early. Closes 10 and 14 have
            // mean 12 and squared deviations adding up to 8, so with period 2 the deviation is
            // about 2.83, and a k of 2 puts the bands about 5.66 from the mean.
            const double sd = std::sqrt(md / (period - 1));
            c[i].bollMiddle = avg;
            c[i].bollUpper = avg + k * sd;
            c[i].bollLower = avg - k * sd;
        }
    }
}

void calcVolumeMA(KLineList& c, size_t from, IndicatorCalculator::RunState& st, IndicatorCalculator::RunState& snap)
{
    const size_t n = c.size();
    for (size_t i = from; i < n; ++i) {
        if (i + 1 == n) {
            snap.vol5 = st.vol5;
            snap.vol10 = st.vol10;
        }
        // Unlike the Bollinger average, a window that is not full is stored as 0 and not left
        // empty; the volume pane tests for that zero.
        c[i].volMa5 = windowMean(c, i, 5, &KLineEntity::vol, st.vol5).value_or(0);
        c[i].volMa10 = windowMean(c, i, 10, &KLineEntity::vol, st.vol10).value_or(0);
    }
}

double rsvAt(const KLineList& c, size_t i, size_t period)
{
    // Works on closes, not on highs and lows. In a window of 10, 14 and 13 the last close scores
    // (13 - 10) / (14 - 10) * 100 = 75. A window with equal closes would divide by zero and scores
    // 0.
    double hc = -kMaxFinite, lc = kMaxFinite;
    for (size_t j = i + 1 >= period ? i + 1 - period : 0; j <= i; ++j) {
        hc = std::max(hc, c[j].close);
        lc = std::min(lc, c[j].close);
    }
    return hc == lc ? 0.0 : (c[i].close - lc) / (hc - lc) * 100;
}

void calcKDJ(KLineList& c, int period, int m1, size_t from, IndicatorCalculator::RunState& st,
             IndicatorCalculator::RunState& snap)
{
    if (period <= 0 || m1 <= 0)
        return;
    const size_t n = c.size();
    const size_t p = size_t(period), w = size_t(m1);
    // Raw values from the first one any window of the tail reaches.
    const size_t base = from >= w ? from + 1 - w : 0;
    // rsv[0] belongs to candle `base`, hence the shifted indexes below. With from = 10 and m1 = 3,
    // base is 8, the oldest raw value that candle 10 averages.
    std::vector<double> rsv(n - std::min(base, n));
    for (size_t i = base; i < n; ++i)
        rsv[i - base] = rsvAt(c, i, p);
    for (size_t i = from; i < n; ++i) {
        if (i + 1 == n) {
            snap.kPrev = st.kPrev;
            snap.dPrev = st.dPrev;
        }
        if (i + 1 < p) {
            // Warm-up candles leave kPrev and dPrev alone, so the first full window starts from
            // the seeds of 50.
            c[i].kdjK = c[i].kdjD = c[i].kdjJ = 0;
            continue;
        }
        // The window stops at the first candle, so a length above the period still averages.
        const size_t lo = std::max(base, i + 1 >= w ? i + 1 - w : 0);
        double sum = 0;
        for (size_t j = lo; j <= i; ++j)
            sum += rsv[j - base];
        const double s = sum / double(i + 1 - lo);
        // Two thirds of the old value and one third of the new. With both previous values at 50
        // and an average of 80, K is 60, D about 53.3 and J about 73.3.
        const double k = (2 * st.kPrev + s) / 3;
        const double d = (2 * st.dPrev + k) / 3;
        c[i].kdjK = k;
        c[i].kdjD = d;
        c[i].kdjJ = 3 * k - 2 * d;
        st.kPrev = k;
        st.dPrev = d;
    }
}

void calcMACD(KLineList& c, int s, int l, int g, size_t from, IndicatorCalculator::RunState& st,
              IndicatorCalculator::RunState& snap)
{
    const size_t n = c.size();
    for (size_t i = from; i < n; ++i) {
        if (i + 1 == n) {
            snap.fast = st.fast;
            snap.slow = st.slow;
            snap.dea = st.dea;
        }
        const double close = c[i].close;
        if (i == 0) {
            // Starting both averages at the first close makes their difference 0 on that candle.
            st.fast = st.slow = close;
            st.dea = 0;
        } else {
            // An exponential average with weight 2 / (s + 1). With periods 12, 26 and 9, a first
            // close of 100 followed by 127 gives 104.15 and 102, so the difference is 2.15, the
            // signal 0.43 and the bar 3.45.
            st.fast = st.fast * (s - 1) / (s + 1) + 2 * close / (s + 1);
            st.slow = st.slow * (l - 1) / (l + 1) + 2 * close / (l + 1);
        }
        const double dif = st.fast - st.slow;
        st.dea = st.dea * (g - 1) / (g + 1) + 2 * dif / (g + 1);
        c[i].macdDif = dif;
        c[i].macdDea = st.dea;
        c[i].macdBar = 2 * (dif - st.dea);
    }
}

void calcRSI(KLineList& c, const std::vector<int>& periods, size_t from, IndicatorCalculator::RunState& st,
             IndicatorCalculator::RunState& snap)
{
    const size_t n = c.size();
    const size_t count = periods.size();
    st.rsiGain.resize(count, 0);
    st.rsiMove.resize(count, 0);
    for (size_t i = from; i < n; ++i) {
        if (i + 1 == n) {
            snap.rsiGain = st.rsiGain;
            snap.rsiMove = st.rsiMove;
        }
        if (!c[i].rsiValues || c[i].rsiValues->size() != count)
            c[i].rsiValues = std::vector<double>(count, 0.0);
        for (size_t k = 0; k < count; ++k) {
            const double p = periods[k];
            double value = 0;
            if (i == 0) {
                st.rsiGain[k] = st.rsiMove[k] = 0;
            } else {
                const double d = c[i].close - c[i - 1].close;
                st.rsiGain[k] = (std::max(d, 0.0) + (p - 1) * st.rsiGain[k]) / p;
                st.rsiMove[k] = (std::abs(d) + (p - 1) * st.rsiMove[k]) / p;
                // Gains are divided by total movement, so the result lies between 0 and 100. With
                // period 2, moves of +2 and then -1 leave a gain of 0.5 and a movement of 1, which
                // is 50. Prices that never moved give 0 / 0, stored as 0, as are the first 13
                // candles whatever the period.
                value = st.rsiGain[k] / st.rsiMove[k] * 100;
            }
            (*c[i].rsiValues)[k] = (i < 13 || !std::isfinite(value)) ? 0.0 : value;
        }
    }
}

void calcWR(KLineList& c, const std::vector<int>& periods, size_t from)
{
    const size_t n = c.size();
    const size_t count = periods.size();
    for (size_t i = from; i < n; ++i) {
        if (c[i].wrValues.size() != count)
            c[i].wrValues.assign(count, 0.0);
        for (size_t k = 0; k < count; ++k) {
            const int p = periods[k];
            if (p <= 0 || i + 1 < size_t(p)) {
                // A fixed placeholder for candles without enough history, or for a period that is
                // not positive.
                c[i].wrValues[k] = -10.0;
                continue;
            }
            double hh = kMinPositive, ll = kMaxFinite;
            for (size_t j = i >= size_t(p) ? i - size_t(p) : 0; j <= i; ++j) {
                hh = std::max(hh, c[j].high);
                ll = std::min(ll, c[j].low);
            }
            // Runs from 0 at the window's high to -100 at its low: high 20, low 10 and close 18
            // give -20. A window with one single price gives 0 / 0, and the value is then left
            // empty.
            const double r = -100 * (hh - c[i].close) / (hh - ll);
            c[i].wrValues[k] = std::isnan(r) ? std::optional<double>() : std::optional<double>(r);
        }
    }
}

void calcOBV(KLineList& c, size_t from)
{
    for (size_t i = from; i < c.size(); ++i) {
        if (i == 0) {
            c[i].obvValue = 0;
            continue;
        }
        const double prev = c[i - 1].obvValue.value_or(0);
        // Volume is counted in millions, so 2,500,000 moves the total by 2.5. An unchanged close
        // subtracts, just like a lower one.
        const double step = c[i].vol / 1000000.0;
        c[i].obvValue = c[i].close > c[i - 1].close ? prev + step : prev - step;
    }
}

std::vector<int> periodsOf(const std::vector<IndicatorLineSetting>& lines)
{
    // Keeps the order of the settings, so that value k on a candle belongs to line k.
    std::vector<int> out;
    out.reserve(lines.size());
    for (const IndicatorLineSetting& l : lines)
        out.push_back(l.period);
    return out;
}

} // namespace

IndicatorParams IndicatorParams::from(const MainChartStyle& main, const SecondaryChartStyle& secondary)
{
    IndicatorParams p;
    p.ma = periodsOf(main.maSettings);
    p.ema = periodsOf(main.emaSettings);
    p.sarStart = main.sarSetting.startValue;
    p.sarMax = main.sarSetting.maxValue;
    p.bollPeriod = main.bollSetting.period;
    p.bollBandwidth = main.bollSetting.bandwidth;
    p.kdjPeriod = secondary.kdjSetting.period;
    p.kdjAvg1 = secondary.kdjSetting.avgPeriod1;
    p.kdjAvg2 = secondary.kdjSetting.avgPeriod2;
    p.macdShort = secondary.macdSetting.shortPeriod;
    p.macdLong = secondary.macdSetting.longPeriod;
    p.macdAvg = secondary.macdSetting.avgPeriod;
    p.rsi = periodsOf(secondary.rsiSettings);
    p.wr = periodsOf(secondary.wrSettings);
    p.stochPeriod = secondary.stochRsiSetting.stochPeriod;
    p.stochK = secondary.stochRsiSetting.kValue;
    p.stochD = secondary.stochRsiSetting.dValue;
    return p;
}

// `st` must be the running state just before candle `from`: a fresh RunState for 0, otherwise the
// stored snapshot. The tail calculation is wrong with any other pairing.
void IndicatorCalculator::run(KLineList& c, const IndicatorParams& p, size_t from, RunState st)
{
    // Starting from the incoming state gives the snapshot defined contents even for an indicator
    // that returns early or throws before copying its part.
    RunState snap = st;
    guarded([&] { calcMA(c, p.ma, from, st, snap); });
    guarded([&] { calcEMA(c, p.ema, from); });
    guarded([&] { calcSAR(c, p.sarStart, p.sarMax, from, st, snap); });
    guarded([&] { calcBOLL(c, p.bollPeriod, p.bollBandwidth, from, st, snap); });
    guarded([&] { calcVolumeMA(c, from, st, snap); });
    guarded([&] { calcKDJ(c, p.kdjPeriod, p.kdjAvg1, from, st, snap); });
    guarded([&] { calcMACD(c, p.macdShort, p.macdLong, p.macdAvg, from, st, snap); });
    guarded([&] { calcRSI(c, p.rsi, from, st, snap); });
    guarded([&] { calcWR(c, p.wr, from); });
    guarded([&] { calcOBV(c, from); });
    guarded([&] { StockRSIUtils::stochRSI(c, p.stochPeriod, p.stochK, p.stochD, from); });
    // Recorded together with the snapshot, because updateLast compares the next list with these
    // before it resumes from it.
    _params = p;
    _size = c.size();
    _firstTime = c.empty() ? std::nullopt : c.front().time;
    _snapshot = std::move(snap);
}

void IndicatorCalculator::calculate(KLineList& candles, const IndicatorParams& params)
{
    _lastIncremental = false;
    run(candles, params, 0, RunState());
}

// The MA and EMA lists are created even when no periods are set, so an empty list still counts as
// present.
bool IndicatorCalculator::carriesValues(const KLineEntity& k)
{
    // Every pass writes these for every candle.
    return k.maValues && k.emaValues && k.macdDif && k.macdDea && k.obvValue;
}

void IndicatorCalculator::updateLast(KLineList& candles, const IndicatorParams& params)
{
    const size_t n = candles.size();
    // A host that converts each delivery anew hands over a list of the same candles with no values
    // in them: only a list that still carries the last pass's values may take the tail alone.
    const bool same = _params && *_params == params && n > 3 && (n == _size || n == _size + 1)
        && candles.front().time == _firstTime && carriesValues(candles[_size - 2]);
    // A tail pass needs more than three candles, so the last pass covered at least three: index
    // _size - 2 exists and calcSAR has gone past its short-list exit. The test looks at the size,
    // the first time and one older candle, so a caller that edits older prices in place must use
    // calculate().
    if (!same) {
        calculate(candles, params);
        return;
    }
    _lastIncremental = true;
    // Starts at the candle that was newest last time. After a pass over 100 candles, a list of 101
    // recomputes indexes 99 and 100, since 99 may have changed before 100 was added.
    run(candles, params, _size - 1, _snapshot);
}

void DataUtil::calculate(KLineList& candles, const MainChartStyle& mainStyle, const SecondaryChartStyle& secondaryStyle)
{
    // The calculator is a temporary, so no snapshot survives and each call is a full pass.
    IndicatorCalculator().calculate(candles, IndicatorParams::from(mainStyle, secondaryStyle));
}

QCoro::Task<KLineListPtr> DataUtil::resolveData(KLineListPtr candles, MainChartStyle mainStyle,
                                                SecondaryChartStyle secondaryStyle)
{
    // The styles are taken by value because the coroutine suspends here, and references to a
    // caller's objects might no longer be valid when it resumes.
    co_await Clock::instance().delay(0);
    if (candles)
        calculate(*candles, mainStyle, secondaryStyle);
    co_return candles;
}

std::vector<double> StockRSIUtils::ma(const std::vector<double>& values, int length)
{
    std::vector<double> out;
    if (length <= 0 || values.size() < size_t(length))
        return out;
    const size_t w = size_t(length);
    out.reserve(values.size() - w + 1);
    // Entry t averages values t to t + length - 1, so the last entry matches the newest value.
    // Five values with length 3 give three means.
    for (size_t t = 0; t + w <= values.size(); ++t) {
        double sum = 0;
        for (size_t j = t; j < t + w; ++j)
            sum += values[j];
        out.push_back(sum / length);
    }
    return out;
}

std::vector<double> StockRSIUtils::rsi(const std::vector<double>& closes, int length)
{
    if (closes.size() < 2)
        return {};
    std::vector<double> gains, losses;
    gains.reserve(closes.size() - 1);
    losses.reserve(closes.size() - 1);
    for (size_t t = 0; t + 1 < closes.size(); ++t) {
        const double d = closes[t + 1] - closes[t];
        gains.push_back(std::max(d, 0.0));
        losses.push_back(std::max(-d, 0.0));
    }
    const std::vector<double> g = ma(gains, length), l = ma(losses, length);
    std::vector<double> out(g.size());
    // An average gain of 3 against a loss of 1 gives 75. A window with gains and no losses divides
    // by zero, and the infinite ratio comes out as 100.
    for (size_t t = 0; t < g.size(); ++t)
        out[t] = 100 - 100 / (g[t] / l[t] + 1);
    return out;
}

void StockRSIUtils::stochRSI(KLineList& candles, int q, int u, int v, size_t from)
{
    const size_t n = candles.size();
    if (q <= 0 || u <= 0 || v <= 0 || n == 0 || from >= n)
        return;
    // Lengths of the RSI, stochastic, first and second average series; one below zero means the list is
    // too short and nothing is written.
    const long long rl = (long long)n - q, sl = rl - q + 1, fl = sl - u + 1, al = fl - v + 1;
    // Signed arithmetic lets a short list show up as a negative length instead of wrapping around.
    // With 14, 3 and 3, a list of 40 candles gives lengths 26, 13, 11 and 9.
    if (rl < 0 || sl < 0 || fl < 0 || al < 0)
        return;
    // The older candles keep their values only if an earlier pass wrote them: the tick that first
    // makes the list long enough fills every candle, as a full pass would.
    if (from > 0 && !candles[from - 1].stochRsiValue)
        from = 0;
    // Only the newest values are wanted from `from` on, and each depends on a window of closes: work
    // on that window alone.
    const size_t need = (n - from) + size_t(2 * q + u + v) + 2;
    // For one new candle in 100 with 14, 3 and 3, need is 37 and work starts at index 63; the
    // newest average itself reaches back over 32 closes.
    const size_t start = (from > 0 && n > need) ? n - need : 0;
    std::vector<double> closes;
    closes.reserve(n - start);
    for (size_t i = start; i < n; ++i)
        closes.push_back(candles[i].close);
    const std::vector<double> r = rsi(closes, q);
    std::vector<double> stoch;
    // Places the newest RSI of each window between that window's lowest and highest, on a scale of
    // 0 to 1: 60 in a range of 30 to 70 gives 0.75.
    for (size_t t = 0; t + size_t(q) <= r.size(); ++t) {
        const auto [mn, mx] = std::minmax_element(r.begin() + ptrdiff_t(t), r.begin() + ptrdiff_t(t) + q);
        stoch.push_back((r[t + size_t(q) - 1] - *mn) / (*mx - *mn));
    }
    const std::vector<double> first = ma(stoch, u);
    const std::vector<double> average = ma(first, v);
    // The series differ in length but all end at the newest candle, so they are matched from the
    // end, with j = 0 the newest. Candles that a series does not reach get 0, which still counts
    // as written when a later call checks the candle before `from`.
    for (size_t j = 0; j < n - from; ++j) {
        KLineEntity& k = candles[n - 1 - j];
        k.stochRsiValue = (j + 1 < stoch.size()) ? stoch[stoch.size() - 1 - j] : 0.0;
        k.stochRsiAverage = (j + 1 < average.size()) ? average[average.size() - 1 - j] : 0.0;
    }
}

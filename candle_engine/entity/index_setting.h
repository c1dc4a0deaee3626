#pragma once
// Indicator settings the chart computes and draws with: periods in candles, colours as 32-bit ARGB.
#include <QtGlobal>

/// What every indicator setting is; it carries nothing of its own.
struct IIndicatorSetting
{
};

/// One line of an indicator drawn as several lines of their own periods (MA, EMA, RSI, WR).
struct IndicatorLineSetting : IIndicatorSetting
{
    quint32 color = 0;
    int period = 0;

    IndicatorLineSetting() = default;
    IndicatorLineSetting(quint32 color_, int period_)
        : color(color_), period(period_)
    {
    }
};

/// An indicator drawn in one colour with nothing to set (volume averages, OBV).
struct IndicatorColorSetting : IIndicatorSetting
{
    quint32 color = 0;

    IndicatorColorSetting() = default;
    IndicatorColorSetting(quint32 color_)
        : color(color_)
    {
    }
};

using MAIndicatorSetting = IndicatorLineSetting;
using EMAIndicatorSetting = IndicatorLineSetting;
using RSIIndicatorSetting = IndicatorLineSetting;
using WRIndicatorSetting = IndicatorLineSetting;
using VolIndicatorSetting = IndicatorColorSetting;
using OBVIndicatorSetting = IndicatorColorSetting;

struct BollIndicatorSetting : IIndicatorSetting
{
    quint32 upColor = 0;
    quint32 mbColor = 0;
    quint32 dnColor = 0;
    int period = 0;
    /// Multiple of the standard deviation.
    int bandwidth = 0;

    BollIndicatorSetting() = default;
    BollIndicatorSetting(quint32 upColor_, quint32 mbColor_, quint32 dnColor_, int period_, int bandwidth_)
        : upColor(upColor_), mbColor(mbColor_), dnColor(dnColor_), period(period_), bandwidth(bandwidth_)
    {
    }
};

struct SarIndicatorSetting : IIndicatorSetting
{
    /// Starting acceleration, also its increment.
    double startValue = 0;
    double maxValue = 0;
    quint32 risingColor = 0;
    quint32 fallingColor = 0;

    SarIndicatorSetting() = default;
    SarIndicatorSetting(double startValue_, double maxValue_, quint32 risingColor_, quint32 fallingColor_)
        : startValue(startValue_), maxValue(maxValue_), risingColor(risingColor_), fallingColor(fallingColor_)
    {
    }
};

struct MACDIndicatorSetting : IIndicatorSetting
{
    int shortPeriod = 0;
    int longPeriod = 0;
    int avgPeriod = 0;
    quint32 difColor = 0;
    quint32 deaColor = 0;
    quint32 macdColor = 0;

    MACDIndicatorSetting() = default;
    MACDIndicatorSetting(int shortPeriod_, int longPeriod_, int avgPeriod_, quint32 difColor_, quint32 deaColor_, quint32 macdColor_)
        : shortPeriod(shortPeriod_), longPeriod(longPeriod_), avgPeriod(avgPeriod_), difColor(difColor_), deaColor(deaColor_), macdColor(macdColor_)
    {
    }
};

struct KDJIndicatorSetting : IIndicatorSetting
{
    int period = 0;
    int avgPeriod1 = 0;
    int avgPeriod2 = 0;
    quint32 kColor = 0;
    quint32 dColor = 0;
    quint32 jColor = 0;

    KDJIndicatorSetting() = default;
    KDJIndicatorSetting(int period_, int avgPeriod1_, int avgPeriod2_, quint32 kColor_, quint32 dColor_, quint32 jColor_)
        : period(period_), avgPeriod1(avgPeriod1_), avgPeriod2(avgPeriod2_), kColor(kColor_), dColor(dColor_), jColor(jColor_)
    {
    }
};

struct StochRSIIndicatorSetting : IIndicatorSetting
{
    /// RSI length and stochastic window.
    int stochPeriod = 0;
    int kValue = 0;
    int dValue = 0;
    quint32 kColor = 0;
    quint32 dColor = 0;

    StochRSIIndicatorSetting() = default;
    StochRSIIndicatorSetting(int stochPeriod_, int kValue_, int dValue_, quint32 kColor_, quint32 dColor_)
        : stochPeriod(stochPeriod_), kValue(kValue_), dValue(dValue_), kColor(kColor_), dColor(dColor_)
    {
    }
};

#pragma once
// Indicator settings the chart computes and draws with: periods in candles, colours as 32-bit ARGB.
#include <QtGlobal>

/// One line of an indicator drawn as several lines of their own periods (MA, EMA, RSI, WR).
struct IndicatorLineSetting
{
    quint32 color = 0;
    int period = 0;
};

/// An indicator drawn in one colour with nothing to set (volume averages, OBV).
struct IndicatorColorSetting
{
    quint32 color = 0;
};

using MAIndicatorSetting = IndicatorLineSetting;
using EMAIndicatorSetting = IndicatorLineSetting;
using RSIIndicatorSetting = IndicatorLineSetting;
using WRIndicatorSetting = IndicatorLineSetting;
using VolIndicatorSetting = IndicatorColorSetting;
using OBVIndicatorSetting = IndicatorColorSetting;

struct BollIndicatorSetting
{
    quint32 upColor = 0;
    quint32 mbColor = 0;
    quint32 dnColor = 0;
    int period = 0;
    /// Multiple of the standard deviation.
    int bandwidth = 0;
};

struct SarIndicatorSetting
{
    /// Starting acceleration, also its increment.
    double startValue = 0;
    double maxValue = 0;
    quint32 risingColor = 0;
    quint32 fallingColor = 0;
};

struct MACDIndicatorSetting
{
    int shortPeriod = 0;
    int longPeriod = 0;
    int avgPeriod = 0;
    quint32 difColor = 0;
    quint32 deaColor = 0;
    quint32 macdColor = 0;
};

struct KDJIndicatorSetting
{
    int period = 0;
    int avgPeriod1 = 0;
    int avgPeriod2 = 0;
    quint32 kColor = 0;
    quint32 dColor = 0;
    quint32 jColor = 0;
};

struct StochRSIIndicatorSetting
{
    /// RSI length and stochastic window.
    int stochPeriod = 0;
    int kValue = 0;
    int dValue = 0;
    quint32 kColor = 0;
    quint32 dColor = 0;
};

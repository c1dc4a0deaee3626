#pragma once
// The chart's display options in the platform preferences. A key holding a value of another type is
// read as its stored default (and the default written back), so it never costs the other options.
#include "features/trade/common/kline_settings/kline_params.h"

#include <QCoro/QCoroTask>

class KlinePrefs
{
public:
    static QCoro::Task<KlineParams> getAwaitSP();
    static KlineParams read();

    static bool getLastPriceDisplay();
    static bool getCountDownDisplay();
    static bool getDepthPriceDisplay();
    static bool getCurrentEntrustDisplay();
    static bool getHistoryEntrustDisplay();
    static bool getHoldPosDisplay();
    static double getChartHeight();
    static int getKlineLandStyle();
    static int getCrossFloatingLayerStyle();
    static int getScaleStyle();

    static void setLastPriceDisplay(bool v);
    static void setCountDownDisplay(bool v);
    static void setDepthPriceDisplay(bool v);
    static void setCurrentEntrustDisplay(bool v);
    static void setHistoryEntrustDisplay(bool v);
    static void setHoldPosDisplay(bool v);
    static void setChartHeight(double v);
    static void setKlineLandStyle(int v);
    static void setCrossFloatingLayerStyle(int v);
    static void setScaleStyle(int v);
};

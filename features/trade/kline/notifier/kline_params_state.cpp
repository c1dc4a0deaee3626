/*
 * Holds the chart's display options in memory and writes each edit through to the preferences. The
 * update methods are generated from one macro, so they all follow the same sequence: change one
 * field, publish, then save.
 */
#include "features/trade/kline/notifier/kline_params_state.h"

#include "features/trade/common/utils/kline_prefs.h"

KlineParams KlineParamsState::defaultState()
{
    // The values are positional and must stay in the order of the KlineParams fields; a swap
    // between two booleans or two integers would still compile.
    return {true, false, false, true, false, true, 300.0, 0, 1, 1};
}

KlineParamsState::KlineParamsState(std::optional<KlineParams> value, QObject* parent) : QObject(parent), _value(std::move(value))
{
}

// Changes memory and notifies, but saves nothing; saving is left to the update methods.
void KlineParamsState::set(KlineParams v)
{
    _value = std::move(v);
    Q_EMIT changed();
}

// next() supplies the set to edit. The signal goes out before the preference is written, so a
// directly connected slot should read this object and not the stored preference.
#define RAVU_UPDATE(op, type, field, setter)                                                                          \
    void KlineParamsState::op(type v)                                                                                  \
    {                                                                                                                  \
        KlineParams n = next();                                                                                        \
        n.field = v;                                                                                                   \
        set(n);                                                                                                        \
        KlinePrefs::setter(v);                                                                                         \
    }
// Field and setter are named separately because they don't always match: crossFloatingLayer is
// saved by setCrossFloatingLayerStyle.
RAVU_UPDATE(updateLastPrice, bool, lastPriceDisplay, setLastPriceDisplay)
RAVU_UPDATE(updateCountdown, bool, countDownDisplay, setCountDownDisplay)
RAVU_UPDATE(updateDepthPrice, bool, depthPriceDisplay, setDepthPriceDisplay)
RAVU_UPDATE(updateCurrentEntrust, bool, currentEntrustDisplay, setCurrentEntrustDisplay)
RAVU_UPDATE(updateHistoryEntrust, bool, historyEntrustDisplay, setHistoryEntrustDisplay)
RAVU_UPDATE(updateHoldPos, bool, holdPosDisplay, setHoldPosDisplay)
RAVU_UPDATE(updateChartHeight, double, chartHeight, setChartHeight)
RAVU_UPDATE(updateKlineLandStyle, int, klineLandStyle, setKlineLandStyle)
RAVU_UPDATE(updateCrossFloatingLayer, int, crossFloatingLayer, setCrossFloatingLayerStyle)
RAVU_UPDATE(updateScaleStyle, int, scaleStyle, setScaleStyle)
#undef RAVU_UPDATE

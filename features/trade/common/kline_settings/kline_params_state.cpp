/*
 * Supplies the default display options of the chart and routes each update to its field and its
 * preference setter. As with the indicator state, the holder's update() gets the member, the value
 * and the setter.
 */
#include "features/trade/common/kline_settings/kline_params_state.h"

#include "features/trade/common/utils/kline_prefs.h"

KlineParams KlineParamsState::defaultState()
{
    // By position: last price shown, the other five displays off, height 300, solid candles, a
    // floating window for the cross layer, and a line chart.
    return {true, false, false, false, false, false, 300.0, 0, 1, 1};
}

KlineParamsState::KlineParamsState(std::optional<KlineParams> value, QObject* parent)
    : QObject(parent), KlineSettingsHolder(std::move(value))
{
}

// Six options are bool and three are int, so a mismatched member and setter of the same type would
// compile and store the value under the wrong option.
void KlineParamsState::updateLastPrice(bool v) { update(&KlineParams::lastPriceDisplay, v, &KlinePrefs::setLastPriceDisplay); }
void KlineParamsState::updateCountdown(bool v) { update(&KlineParams::countDownDisplay, v, &KlinePrefs::setCountDownDisplay); }
void KlineParamsState::updateDepthPrice(bool v) { update(&KlineParams::depthPriceDisplay, v, &KlinePrefs::setDepthPriceDisplay); }
void KlineParamsState::updateCurrentEntrust(bool v) { update(&KlineParams::currentEntrustDisplay, v, &KlinePrefs::setCurrentEntrustDisplay); }
void KlineParamsState::updateHistoryEntrust(bool v) { update(&KlineParams::historyEntrustDisplay, v, &KlinePrefs::setHistoryEntrustDisplay); }
void KlineParamsState::updateHoldPos(bool v) { update(&KlineParams::holdPosDisplay, v, &KlinePrefs::setHoldPosDisplay); }
void KlineParamsState::updateChartHeight(double v) { update(&KlineParams::chartHeight, v, &KlinePrefs::setChartHeight); }
void KlineParamsState::updateKlineLandStyle(int v) { update(&KlineParams::klineLandStyle, v, &KlinePrefs::setKlineLandStyle); }
void KlineParamsState::updateCrossFloatingLayer(int v) { update(&KlineParams::crossFloatingLayer, v, &KlinePrefs::setCrossFloatingLayerStyle); }
void KlineParamsState::updateScaleStyle(int v) { update(&KlineParams::scaleStyle, v, &KlinePrefs::setScaleStyle); }

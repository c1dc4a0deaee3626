/*
 * Connects each indicator update to the field it changes and the preference setter that stores it.
 * The updates are one-line calls to the holder's update(), which receives a pointer to the member,
 * the new value and the setter. Member and setter have to name the same indicator, or the value
 * held and the value stored drift apart.
 */
#include "features/trade/common/kline_settings/kline_indicator_params_state.h"

#include "features/trade/common/kline_settings/kline_indicator_prefs.h"

KlineIndicatorParamsState::KlineIndicatorParamsState(std::optional<KlineIndicatorParams> value, QObject* parent)
    : QObject(parent), KlineSettingsHolder(std::move(value))
{
}

// MA and EMA share one type, so the compiler would not notice their members or setters being
// swapped.
void KlineIndicatorParamsState::updateMA(const std::vector<ProxyData>& v) { update(&KlineIndicatorParams::ma, v, &KlineIndicatorPrefs::setMA); }
void KlineIndicatorParamsState::updateEMA(const std::vector<ProxyData>& v) { update(&KlineIndicatorParams::ema, v, &KlineIndicatorPrefs::setEMA); }
void KlineIndicatorParamsState::updateBoll(const BollData& v) { update(&KlineIndicatorParams::boll, v, &KlineIndicatorPrefs::setBoll); }
void KlineIndicatorParamsState::updateSar(const SarData& v) { update(&KlineIndicatorParams::sar, v, &KlineIndicatorPrefs::setSar); }
void KlineIndicatorParamsState::updateMacd(const MacdData& v) { update(&KlineIndicatorParams::macd, v, &KlineIndicatorPrefs::setMacd); }
void KlineIndicatorParamsState::updateKdj(const KdjData& v) { update(&KlineIndicatorParams::kdj, v, &KlineIndicatorPrefs::setKdj); }
void KlineIndicatorParamsState::updateRsi(const RsiData& v) { update(&KlineIndicatorParams::rsi, v, &KlineIndicatorPrefs::setRsi); }
void KlineIndicatorParamsState::updateWr(const WrData& v) { update(&KlineIndicatorParams::wr, v, &KlineIndicatorPrefs::setWr); }
void KlineIndicatorParamsState::updateObv(const ObvData& v) { update(&KlineIndicatorParams::obv, v, &KlineIndicatorPrefs::setObv); }
void KlineIndicatorParamsState::updateStochRSI(const StochRSIData& v) { update(&KlineIndicatorParams::stochRSI, v, &KlineIndicatorPrefs::setStochRSI); }

/*
 * Holds the current indicator parameters in memory and mirrors each edit to the preferences. An
 * edit copies the whole set, replaces one indicator's part, publishes the copy through set() and
 * then saves just that part.
 */
#include "features/trade/kline/indicator/kline_indicator_params_state.h"

#include "features/trade/kline/indicator/kline_indicator_prefs.h"

// The value may be empty, meaning that no parameters are held yet; construction emits nothing.
KlineIndicatorParamsState::KlineIndicatorParamsState(std::optional<KlineIndicatorParams> value, QObject* parent)
    : QObject(parent), _value(std::move(value))
{
}

// Replaces the whole set in memory and saves nothing. The value is stored before the signal, so a
// directly connected slot already reads the new one.
void KlineIndicatorParamsState::set(KlineIndicatorParams v)
{
    _value = std::move(v);
    Q_EMIT changed();
}

// With no value held, the edit starts from a default-constructed set. Saving comes last, so
// directly connected slots run before the preference is written.
#define RAVU_UPDATE(op, type, field, setter)                                                                          \
    void KlineIndicatorParamsState::op(const type& v)                                                                  \
    {                                                                                                                  \
        KlineIndicatorParams n = _value.value_or(KlineIndicatorParams{});                                              \
        n.field = v;                                                                                                   \
        set(n);                                                                                                        \
        KlineIndicatorPrefs::setter(v);                                                                                \
    }
RAVU_UPDATE(updateMA, std::vector<ProxyData>, ma, setMA)
RAVU_UPDATE(updateEMA, std::vector<ProxyData>, ema, setEMA)
RAVU_UPDATE(updateBoll, BollData, boll, setBoll)
RAVU_UPDATE(updateSar, SarData, sar, setSar)
RAVU_UPDATE(updateMacd, MacdData, macd, setMacd)
RAVU_UPDATE(updateKdj, KdjData, kdj, setKdj)
RAVU_UPDATE(updateRsi, RsiData, rsi, setRsi)
RAVU_UPDATE(updateWr, WrData, wr, setWr)
RAVU_UPDATE(updateObv, ObvData, obv, setObv)
RAVU_UPDATE(updateStochRSI, StochRSIData, stochRSI, setStochRSI)
#undef RAVU_UPDATE

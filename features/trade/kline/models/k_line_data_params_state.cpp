/*
 * Keeps the selected intervals and chosen indicators in memory and writes each change through to
 * the preferences. Each update copies the held set, changes one field, publishes the copy and then
 * saves that field alone.
 */
#include "features/trade/kline/models/k_line_data_params_state.h"

#include "features/trade/kline/models/k_line_data_prefs.h"

// Both markets start on 15 minutes with no indicator chosen. The constructor doesn't apply this by
// itself.
KlineDataParams KlineDataParamsState::defaultState()
{
    return {KlineInterval::minute15, KlineInterval::minute15, KlineIntervals::spotDefaultSortedCases(),
            KlineIntervals::futuresDefaultSortedCases(), QList<MainState>(), QList<SecondaryState>()};
}

KlineDataParamsState::KlineDataParamsState(std::optional<KlineDataParams> value, QObject* parent)
    : QObject(parent), _value(std::move(value))
{
}

// Stores before emitting, so a directly connected slot sees the new value.
void KlineDataParamsState::set(KlineDataParams v)
{
    _value = std::move(v);
    Q_EMIT changed();
}

void KlineDataParamsState::updateMainStates(const QList<MainState>& states)
{
    KlineDataParams n = _value.value_or(KlineDataParams{});
    n.mainStates = states;
    set(n);
    KlineDataPrefs::setMainStates(states);
}

void KlineDataParamsState::updateSecondaryStates(const QList<SecondaryState>& states)
{
    KlineDataParams n = _value.value_or(KlineDataParams{});
    n.secondaryStates = states;
    set(n);
    KlineDataPrefs::setSecondaryStates(states);
}

// Spot and futures remember their intervals separately, so switching one leaves the other as it
// was.
void KlineDataParamsState::updateSpotSelectedInterval(KlineInterval i)
{
    KlineDataParams n = _value.value_or(KlineDataParams{});
    n.spotSelectedInterval = i;
    set(n);
    KlineDataPrefs::setSpotSelectedInterval(i);
}

void KlineDataParamsState::updateFuturesSelectedInterval(KlineInterval i)
{
    KlineDataParams n = _value.value_or(KlineDataParams{});
    n.futuresSelectedInterval = i;
    set(n);
    KlineDataPrefs::setFuturesSelectedInterval(i);
}

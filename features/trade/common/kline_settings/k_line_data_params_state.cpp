/*
 * Holds the chosen indicators and intervals. Each update hands the shared holder the field to
 * change, the new value and the matching preference setter, so a new setting needs all three.
 */
#include "features/trade/common/kline_settings/k_line_data_params_state.h"

#include "features/trade/common/kline_settings/k_line_data_prefs.h"

KlineDataParams KlineDataParamsState::defaultState()
{
    // The values follow the field order of KlineDataParams; spot and futures fields have the same
    // types, so swapping them would still compile.
    return {KlineInterval::minute15, KlineInterval::minute15, KlineIntervals::spotDefaultSortedCases(),
            KlineIntervals::futuresDefaultSortedCases(), QList<MainState>(), QList<SecondaryState>()};
}

KlineDataParamsState::KlineDataParamsState(std::optional<KlineDataParams> value, QObject* parent)
    : QObject(parent), KlineSettingsHolder(std::move(value))
{
}

void KlineDataParamsState::updateMainStates(const QList<MainState>& states) { update(&KlineDataParams::mainStates, states, &KlineDataPrefs::setMainStates); }
void KlineDataParamsState::updateSecondaryStates(const QList<SecondaryState>& states) { update(&KlineDataParams::secondaryStates, states, &KlineDataPrefs::setSecondaryStates); }
void KlineDataParamsState::updateSpotSelectedInterval(KlineInterval i) { update(&KlineDataParams::spotSelectedInterval, i, &KlineDataPrefs::setSpotSelectedInterval); }
void KlineDataParamsState::updateFuturesSelectedInterval(KlineInterval i) { update(&KlineDataParams::futuresSelectedInterval, i, &KlineDataPrefs::setFuturesSelectedInterval); }

KlineInterval KlineDataParamsState::selectedInterval(bool spot) const
{
    // Two things can be missing, the whole state or just this field; in both cases the interval
    // comes from the preferences.
    const auto& v = value();
    if (spot)
        return v && v->spotSelectedInterval ? *v->spotSelectedInterval : KlineDataPrefs::getSpotSelectedInterval();
    return v && v->futuresSelectedInterval ? *v->futuresSelectedInterval : KlineDataPrefs::getFuturesSelectedInterval();
}

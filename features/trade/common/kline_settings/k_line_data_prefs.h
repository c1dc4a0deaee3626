#pragma once
// Chosen indicators and intervals in the platform preferences. A key of the wrong type reads as its
// stored default (written back), without costing the other keys.
#include "features/trade/common/kline_settings/k_line_data_params.h"

#include <QCoro/QCoroTask>

class KlineDataPrefs
{
public:
    static QCoro::Task<KlineDataParams> getAwaitSP();
    static KlineDataParams read();
    static KlineInterval getSpotSelectedInterval();
    static KlineInterval getFuturesSelectedInterval();
    static QList<KlineInterval> getSpotSortIntervals();
    static QList<KlineInterval> getFuturesSortIntervals();
    static QList<MainState> getMainStates();
    static QList<SecondaryState> getSecondaryStates();
    static void setSpotSelectedInterval(KlineInterval i);
    static void setFuturesSelectedInterval(KlineInterval i);
    static void setMainStates(const QList<MainState>& states);
    static void setSecondaryStates(const QList<SecondaryState>& states);
};

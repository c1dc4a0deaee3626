#pragma once
// What every candle chart of the app takes from the app: captions in its language, and the user's
// stored display choices and indicator settings.
#include "candle_engine/chart_translations.h"

class KChartWidget;

ChartTranslations klineChartTranslations();

/// Applies the stored display choices (last price, countdown, order lines and marks, positions, candle
/// type, line on zoom-out) and indicator settings. With requireStoredDisplay the history-order marks
/// wait until the display choices have loaded.
void applyKlineDisplaySettings(KChartWidget& chart, bool requireStoredDisplay);

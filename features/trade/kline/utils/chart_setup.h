#pragma once
// What every candle chart of the app takes from the app: captions in its language, and the user's
// stored display choices and indicator settings.
#include "candle_engine/chart_style.h"
#include "candle_engine/chart_translations.h"

#include <QColor>

class KChartWidget;

ChartTranslations klineChartTranslations();

/// Applies the stored display choices (last price, countdown, order lines and marks, positions, candle
/// type, line on zoom-out) and indicator settings. With requireStoredDisplay the history-order marks
/// wait until the display choices have loaded.
void applyKlineDisplaySettings(KChartWidget& chart, bool requireStoredDisplay);

/// The theme's chart colours with the app's rise, fall and page colours laid over them (an invalid colour
/// keeps the theme's).
ChartColors klineChartColors(bool dark, const QColor& rise, const QColor& fall, const QColor& background);

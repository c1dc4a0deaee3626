#pragma once
// What every candle chart of the app takes from the app: captions in its language, and the user's
// stored display choices and indicator settings.
#include "candle_engine/chart_style.h"
#include "candle_engine/chart_translations.h"

#include <QColor>

class KChartWidget;

/// Which interval bar the chart host draws, and with it the style it lays over the stored choices.
enum class KChartIntervalBarLayout { market, eventContract };

ChartTranslations klineChartTranslations();

/// Applies the stored display choices (last price, countdown, order lines and marks, positions, candle
/// type, line on zoom-out) and indicator settings. With requireStoredDisplay the history-order marks
/// wait until the display choices have loaded. The event-contract layout always draws the positions
/// (the open predictions), labelled an eighth of the width in, and its info window has no amount.
void applyKlineDisplaySettings(KChartWidget& chart, bool requireStoredDisplay,
                               KChartIntervalBarLayout layout = KChartIntervalBarLayout::market);

/// The theme's chart colours with the app's rise, fall and page colours laid over them (an invalid colour
/// keeps the theme's).
ChartColors klineChartColors(bool dark, const QColor& rise, const QColor& fall, const QColor& background);
/// The same with the event-contract layout's lines and labels in the brand colour.
ChartColors klineChartColors(bool dark, const QColor& rise, const QColor& fall, const QColor& background,
                             const QColor& eventContractColor);

#pragma once
// The chart's captions (tap box and depth legend) in the app's language.
#include "candle_engine/chart_translations.h"

ChartTranslations klineChartTranslations();

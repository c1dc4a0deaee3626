/*
 * Turns the app's language, theme and stored K-line preferences into the captions, colours and
 * style of a chart widget. Captions and colours are returned to the caller, while the display
 * settings are pushed straight into the chart. Both style and colours are built in layers, where a
 * later layer overrides an earlier one, so the order of assignments matters.
 */
#include "features/trade/kline/utils/chart_setup.h"

#include "candle_engine/candle_engine_widget.h"
#include "common/theme/app_theme_data.h"
#include "features/trade/common/apis/kline_settings_local_repository.h"
#include "features/trade/kline/indicator/kline_indicator_settings_utils.h"
#include "l10n/lt_runtime.h"

#include <algorithm>

ChartTranslations klineChartTranslations()
{
    ChartTranslations t;
    t.date = LtRuntime::textByKey(QStringLiteral("k_line_chart_date"));
    t.open = LtRuntime::textByKey(QStringLiteral("k_line_chart_open"));
    t.high = LtRuntime::textByKey(QStringLiteral("k_line_chart_high"));
    t.low = LtRuntime::textByKey(QStringLiteral("k_line_chart_low"));
    t.close = LtRuntime::textByKey(QStringLiteral("k_line_chart_close"));
    t.changeAmount = LtRuntime::textByKey(QStringLiteral("k_line_chart_change"));
    t.change = LtRuntime::textByKey(QStringLiteral("k_line_chart_change_rate"));
    t.amount = LtRuntime::textByKey(QStringLiteral("k_line_chart_amount"));
    // These two keys lie outside the k_line_chart_ family used above.
    t.buy = LtRuntime::textByKey(QStringLiteral("flutter_buy_short"));
    t.sell = LtRuntime::textByKey(QStringLiteral("flutter_sell_short"));
    return t;
}

// Starts from a fresh ChartStyle, so whatever is not set here returns to its default on each call.
// Call it again after a preference changes.
void applyKlineDisplaySettings(KChartWidget& chart, bool requireStoredDisplay, KChartIntervalBarLayout layout)
{
    ChartStyle style;
    // Without indicator settings the style keeps its built-in values. They go in first, so the
    // display flags below win.
    if (const auto& v = klineIndicatorParamsProvider()->value())
        KlineIndicatorSettingsUtils::apply(style, *v);
    const KlineParamsState* display = klineParamsProvider();
    style.mainStyle.showLastPrice = display->lastPriceDisplay();
    style.mainStyle.showCountDown = display->countDownDisplay();
    style.mainStyle.showCurrentOrders = display->currentEntrustDisplay();
    // With requireStoredDisplay set and no value loaded this is false whatever the getter says;
    // without it, the getter alone decides.
    style.mainStyle.showHistoryOrders =
        (!requireStoredDisplay || display->value().has_value()) && display->historyEntrustDisplay();
    style.mainStyle.showPositions = display->holdPosDisplay();
    // Must follow the stored flags, because it overrides the user's choice on positions.
    if (layout == KChartIntervalBarLayout::eventContract) {
        style.mainStyle.showPositions = true;
        style.mainStyle.eventContractMode = true;
        style.mainStyle.eventContractLabelRatio = 0.125;
    }
    // Set for both layouts, so a chart that goes back to market regains the amount.
    chart.setShowInfoWindowAmount(layout != KChartIntervalBarLayout::eventContract);
    // 1 and 2 are the stroked styles; any other stored value draws the default candles.
    const int land = display->klineLandStyle();
    chart.setCandleType(land == 1 ? CandleType::upStroke : land == 2 ? CandleType::downStroke : CandleType::Default);
    chart.setLineOnZoomOut(display->scaleStyle() == 1);
    // The style is a local value, so it is handed over last, once complete.
    chart.setChartStyle(style);
}

// Layers a light or dark preset, then the theme's roles, then the caller's colours.
ChartColors klineChartColors(bool dark, const QColor& rise, const QColor& fall, const QColor& background)
{
    ChartColors c = dark ? ChartColors::dark() : ChartColors::light();
    // The info window, axis and last-price box take the theme's own roles of that brightness.
    const AppColors& theme = AppThemeData::colorsFor(dark ? Brightness::dark : Brightness::light);
    c.infoBoxColor = theme.dialogBackground().rgba();
    c.infoLabelColor = c.axisTextColor = theme.textSecondary().rgba();
    c.infoValueColor = c.nowPriceTextColor = theme.textPrimary().rgba();
    c.nowPriceBoxColor = theme.inputBackground().rgba();
    // An invalid QColor would be read as black, hence the check before each override. A valid rise
    // colour also tints the info window.
    if (rise.isValid())
        c.riseColor = c.infoRiseColor = rise.rgba();
    if (fall.isValid())
        c.fallColor = c.infoFallColor = fall.rgba();
    if (background.isValid())
        c.backgroundColor = background.rgba();
    return c;
}

// An invalid eventContractColor leaves the preset's own in place.
ChartColors klineChartColors(bool dark, const QColor& rise, const QColor& fall, const QColor& background,
                             const QColor& eventContractColor)
{
    ChartColors c = klineChartColors(dark, rise, fall, background);
    if (eventContractColor.isValid())
        c.eventContractColor = eventContractColor.rgba();
    return c;
}

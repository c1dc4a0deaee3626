/*
 * Looks up the chart's captions by key in the app's language on each call and returns them as one
 * struct.
 */
#include "features/trade/kline/utils/chart_translations.h"

#include "l10n/lt_runtime.h"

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
    // Buy and sell come from the k_line_depth_ keys, unlike the other captions, so a change to
    // those texts shows up here too.
    t.buy = LtRuntime::textByKey(QStringLiteral("k_line_depth_buy"));
    t.sell = LtRuntime::textByKey(QStringLiteral("k_line_depth_sell"));
    return t;
}

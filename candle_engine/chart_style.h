/*
 * Groups the drawing options into value structs that can be copied and changed field by field.
 * ChartStyle joins the main and secondary parts, whose constructors fill in the indicator
 * settings, while ChartColors stands apart and gets its values from light() or dark().
 * ChartStylePtr shares one style between its holders, so a change made through one pointer is seen
 * through all of them.
 */
#pragma once
// What the chart draws with: text styles, indicator settings, display switches, label date format and
// colours. Hosts build these per chart build; the engine only reads them.
#include "candle_engine/entity/index_setting.h"

#include <QFont>
#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

struct ChartTextStyle
{
    double fontSize = 10;
    // Not used by font(), yet it still takes part in the comparison below, so two styles with
    // equal fonts can be unequal.
    double height = 1.0;
    QString fontFamily;
    int weight = 400;

    QFont font() const;
    bool operator==(const ChartTextStyle&) const = default;
};

struct MainChartStyle
{
    ChartTextStyle textStyle;
    std::vector<MAIndicatorSetting> maSettings;
    std::vector<EMAIndicatorSetting> emaSettings;
    BollIndicatorSetting bollSetting;
    SarIndicatorSetting sarSetting;
    bool showLastPrice = true;
    bool showCountDown = true;
    bool showPositions = false;
    bool eventContractMode = false;
    double eventContractLabelRatio = 0;
    bool showHistoryOrders = false;
    bool showCurrentOrders = false;

    MainChartStyle();
};

struct SecondaryChartStyle
{
    ChartTextStyle textStyle;
    std::vector<VolIndicatorSetting> volSettings;
    MACDIndicatorSetting macdSetting;
    KDJIndicatorSetting kdjSetting;
    std::vector<RSIIndicatorSetting> rsiSettings;
    OBVIndicatorSetting obvSetting;
    std::vector<WRIndicatorSetting> wrSettings;
    StochRSIIndicatorSetting stochRsiSetting;

    SecondaryChartStyle();
};

struct ChartStyle
{
    MainChartStyle mainStyle;
    SecondaryChartStyle secondaryStyle;
    // Tokens and separators are separate entries in output order; mm stands between year and day
    // while nn follows the hour, so month and minute have different tokens.
    QStringList dateFormats{"yyyy", "-", "mm", "-", "dd", " ", "HH", ":", "nn"};
};

// The fields have no defaults, and light() and dark() fill them in declaration order. A new field
// needs a value at the same position in both lists: inserted in the middle without one, it shifts
// every later colour, and appended without one it becomes 0, which is fully transparent.
struct ChartColors
{
    quint32 backgroundColor;
    quint32 gridColor;
    quint32 riseColor;
    quint32 fallColor;
    quint32 flatColor;
    quint32 volumeTextColor;
    quint32 axisTextColor;
    quint32 nowPriceRiseColor;
    quint32 nowPriceFallColor;
    quint32 nowPriceBoxColor;
    quint32 nowPriceTextColor;
    quint32 infoBoxColor;
    quint32 infoLabelColor;
    quint32 infoValueColor;
    quint32 infoRiseColor;
    quint32 infoFallColor;
    quint32 crossHLineColor;
    quint32 crossVLineColor;
    quint32 crossTextColor;
    quint32 selectBoxColor;
    quint32 highMarkColor;
    quint32 lowMarkColor;
    quint32 eventContractColor;

    static ChartColors light();
    static ChartColors dark();
};

using ChartStylePtr = std::shared_ptr<ChartStyle>;

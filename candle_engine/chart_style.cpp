/*
 * Supplies the chart's default look: it turns a text style into a QFont, gives both indicator
 * groups their starting settings and builds the light and dark palettes. Indicator settings and
 * palettes are brace lists matched by position, so they depend on the field order of the structs
 * they fill.
 */
#include "candle_engine/chart_style.h"

namespace {
constexpr quint32 kYellow = 0xFFFFC453;
constexpr quint32 kBlue = 0xFF238FDD;
constexpr quint32 kPurple = 0xFF8A67CA;
} // namespace

QFont ChartTextStyle::font() const
{
    QFont f;
    if (!fontFamily.isEmpty())
        f.setFamily(fontFamily);
    // Rounds to whole pixels and never goes below 1, since QFont rejects a pixel size of zero or
    // less: 10.4 gives 10, and 0.3 rounds to 0 and is raised to 1.
    f.setPixelSize(qMax(1, qRound(fontSize)));
    f.setWeight(QFont::Weight(weight));
    return f;
}

MainChartStyle::MainChartStyle()
{
    maSettings = {{kYellow, 7}, {kBlue, 25}, {kPurple, 99}};
    emaSettings = {{kYellow, 7}, {kBlue, 25}, {kPurple, 99}};
    bollSetting = {kYellow, kBlue, kPurple, 21, 2};
    sarSetting = {0.02, 0.2, 0xFF4CAF50, 0xFFF44336};
}

SecondaryChartStyle::SecondaryChartStyle()
{
    volSettings = {{kYellow}, {kBlue}};
    macdSetting = {12, 26, 9, kBlue, kYellow, kPurple};
    kdjSetting = {9, 3, 3, kYellow, kBlue, kPurple};
    rsiSettings = {{kYellow, 6}, {kBlue, 12}, {kPurple, 24}};
    obvSetting = {kBlue};
    wrSettings = {{kYellow, 10}, {kBlue, 6}};
    stochRsiSetting = {14, 3, 3, kYellow, kBlue};
}

ChartColors ChartColors::light()
{
    // All entries have one type, so two swapped values still compile; the third, 0xFF17C186, lands
    // in riseColor only because of its place.
    return {0xFFFFFFFF, 0x08000000, 0xFF17C186, 0xFFFD5760, 0x66000000, 0x66000000, 0x66000000, 0x66000000,
            0x66000000, 0xFFFFFFFF, 0xCC000000, 0xFFF8F8F8, 0x99000000, 0xCC000000, 0xFF17C186, 0xFFFD5760,
            0x66000000, 0x66000000, 0xFFFFFFFF, 0xFF5B5B5B, 0xCC000000, 0xCC000000, 0xFF151517};
}

ChartColors ChartColors::dark()
{
    return {0xFF262626, 0x08FFFFFF, 0xFF17C186, 0xFFFD5760, 0x66FFFFFF, 0xCCFFFFFF, 0x66FFFFFF, 0x66FFFFFF,
            0x66FFFFFF, 0xCC000000, 0xFFFFFFFF, 0xFF2D2D2E, 0x99FFFFFF, 0xCCFFFFFF, 0xFF17C186, 0xFFFD5760,
            0x66FFFFFF, 0x66FFFFFF, 0xFF262626, 0xFF9E9E9E, 0xCCFFFFFF, 0xCCFFFFFF, 0xFF151517};
}

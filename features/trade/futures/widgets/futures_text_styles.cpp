/*
 * Builds the styles in two layers: the free functions in FuturesStyles take a colour set by
 * reference, and FuturesTextStyles offers the same ones to QML through pointers that may be null.
 * A style starts from a typography size of the passed colours, goes through TextStyleTradeEx for
 * its font and gets its colour last. Nothing is cached, so a caller has to ask again when its
 * colours change.
 */
#include "features/trade/futures/widgets/futures_text_styles.h"

#include "common/theme/app_theme_data.h"
#include "features/trade/common/utils/typography.h"

namespace FuturesStyles {
namespace {
TextStyle withColor(TextStyle s, const QColor& c)
{
    s.color = c;
    return s;
}
// Shared base of the four order input styles, which differ only in weight and colour. The weight
// is set after harmonyOS() and so replaces whatever weight came with h4.
TextStyle orderInput(const AppColors& colors, int weight, const QColor& color)
{
    TextStyle s = TextStyleTradeEx::harmonyOS(AppTypography(colors).h4());
    s.fontWeight = weight;
    return withColor(s, color);
}
} // namespace

// Titles take the fixed mid grey of captions, which is textSecondary in both themes.
TextStyle titleTextStyle(const AppColors& colors)
{
    return withColor(TextStyleTradeEx::regular(AppTypography(colors).h8()), colors.textSecondary());
}

TextStyle valueTextStyle(const AppColors& colors, std::optional<QColor> valueColor)
{
    return withColor(TextStyleTradeEx::regular(AppTypography(colors).h8()), valueColor.value_or(colors.textPrimary()));
}

TextStyle defaultTitleStyle(const AppColors& colors)
{
    return withColor(TextStyleTradeEx::medium(AppTypography(colors).h8()), colors.textIconCommonTertiary());
}

TextStyle defaultValueStyle(const AppColors& colors)
{
    return withColor(TextStyleTradeEx::medium(AppTypography(colors).h3()), colors.textIconCommonPrimary());
}

TextStyle orderHintStyleStyle(const AppColors& colors)
{
    return orderInput(colors, FontWeightApp::regular, colors.textSecondary());
}

TextStyle orderInputStyle(const AppColors& colors)
{
    return orderInput(colors, FontWeightApp::mediumCompact, colors.textPrimary());
}

TextStyle orderInputRightStyle(const AppColors& colors)
{
    return orderInput(colors, FontWeightApp::mediumCompact, colors.textTertiary());
}

TextStyle orderInputButtonStyle(const AppColors& colors, const QColor& color)
{
    return orderInput(colors, FontWeightApp::mediumCompact, color);
}
} // namespace FuturesStyles

namespace {
// Turns QML's nullable pointer into a reference, so the free functions never have to test for
// null.
const AppColors& orLight(const AppColors* colors)
{
    return colors ? *colors : AppThemeData::lightColors();
}
} // namespace

// The new object has no parent; whoever calls this takes it over.
FuturesTextStyles* FuturesTextStyles::create(QQmlEngine*, QJSEngine*)
{
    return new FuturesTextStyles;
}

TextStyle FuturesTextStyles::titleTextStyle(AppColors* colors) const
{
    // The qualified name is needed: a plain titleTextStyle would find this member before the free
    // function.
    return FuturesStyles::titleTextStyle(orLight(colors));
}

TextStyle FuturesTextStyles::valueTextStyle(AppColors* colors, const QVariant& valueColor) const
{
    std::optional<QColor> c;
    // An undefined or null value leaves c empty, which selects textPrimary.
    if (valueColor.isValid() && !valueColor.isNull()) {
        const QColor parsed = valueColor.value<QColor>();
        // A value that does not convert to a colour also falls back: "#ff0000" gives red, "abc"
        // gives textPrimary.
        if (parsed.isValid())
            c = parsed;
    }
    return FuturesStyles::valueTextStyle(orLight(colors), c);
}

TextStyle FuturesTextStyles::defaultTitleStyle(AppColors* colors) const
{
    return FuturesStyles::defaultTitleStyle(orLight(colors));
}

TextStyle FuturesTextStyles::defaultValueStyle(AppColors* colors) const
{
    return FuturesStyles::defaultValueStyle(orLight(colors));
}

TextStyle FuturesTextStyles::orderHintStyleStyle(AppColors* colors) const
{
    return FuturesStyles::orderHintStyleStyle(orLight(colors));
}

TextStyle FuturesTextStyles::orderInputStyle(AppColors* colors) const
{
    return FuturesStyles::orderInputStyle(orLight(colors));
}

TextStyle FuturesTextStyles::orderInputRightStyle(AppColors* colors) const
{
    return FuturesStyles::orderInputRightStyle(orLight(colors));
}

TextStyle FuturesTextStyles::orderInputButtonStyle(AppColors* colors, const QColor& color) const
{
    return FuturesStyles::orderInputButtonStyle(orLight(colors), color);
}

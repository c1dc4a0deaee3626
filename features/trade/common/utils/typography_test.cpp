// The trade module's text styles: one table of weight, size and colour role, in both themes.
#include "features/trade/common/utils/typography.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

TEST(AppTypography, EachStyleHasItsWeightSizeAndColourInBothThemes)
{
    struct Case
    {
        const char* name;
        // Holds a pointer to a const member function; std::function lets it be called with the
        // object as its argument.
        std::function<TextStyle(const AppTypography&)> style;
        int weight;
        double size;
        ColorRole role;
    };
    // The table is kept by hand: a new style is tested only once it has a row here.
    const Case cases[] = {
        {"h1", &AppTypography::h1, 700, 18, ColorRole::textPrimary},
        {"h2", &AppTypography::h2, 500, 17, ColorRole::textPrimary},
        {"h3", &AppTypography::h3, 400, 15, ColorRole::textPrimary},
        {"h4", &AppTypography::h4, 400, 13, ColorRole::textPrimary},
        {"h5", &AppTypography::h5, 400, 12, ColorRole::textPrimary},
        {"h6", &AppTypography::h6, 400, 11, ColorRole::white78},
        {"h7", &AppTypography::h7, 500, 16, ColorRole::textPrimary},
        {"h8", &AppTypography::h8, 400, 14, ColorRole::textPrimary},
        {"font8", &AppTypography::font8, 400, 8, ColorRole::textPrimary},
        {"font9", &AppTypography::font9, 400, 9, ColorRole::textPrimary},
        {"font10", &AppTypography::font10, 400, 10, ColorRole::textPrimary},
        {"font30", &AppTypography::font30, 400, 30, ColorRole::textPrimary},
        {"boldNumber", &AppTypography::boldNumber, 500, 27, ColorRole::textPrimary},
    };
    for (const Brightness b : {Brightness::light, Brightness::dark}) {
        const AppColors colors(b);
        // Must be declared after colors, which it refers to.
        const AppTypography typography(colors);
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            const TextStyle s = c.style(typography);
            EXPECT_EQ(s.fontFamily, QStringLiteral("IBMPlexSans"));
            EXPECT_EQ(s.fontWeight, c.weight);
            EXPECT_EQ(s.fontSize, c.size);
            // The expected colour comes from the same AppColors, so this checks which role a style
            // uses, not the colour value itself.
            EXPECT_EQ(s.color, colors.color(c.role));
        }
    }
    // The temporary AppColors lives until the end of this statement, long enough for h8() to read
    // it; base is a separate value.
    const TextStyle base = AppTypography(AppColors(Brightness::light)).h8();
    EXPECT_EQ(TextStyleTradeEx::bold(base).fontWeight, 700);
    EXPECT_EQ(TextStyleTradeEx::medium(base).fontWeight, 500);
    // h8 already weighs 400, so it goes through bold first: 400 to 700 and back to 400 shows that
    // regular really sets the weight.
    EXPECT_EQ(TextStyleTradeEx::regular(TextStyleTradeEx::bold(base)).fontWeight, 400);
}

} // namespace

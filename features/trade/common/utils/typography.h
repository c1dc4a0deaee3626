/*
 * Builds text styles from fixed weights and sizes plus a colour looked up by role in the given
 * theme colours. The named styles all go through one private builder, and the free functions below
 * return altered copies of a finished style.
 */
#pragma once
// The trade module's fixed text styles. Sizes are logical pixels and are not scaled with the
// screen; the colour comes from the given theme colours, so a style follows light and dark.
#include "common/theme/app_colors.h"
#include "common/theme/text_styles.h"

// Keeps a reference to the colours, not a copy, so the AppColors object must outlive this one.
class AppTypography
{
public:
    explicit AppTypography(const AppColors& colors) : _colors(colors) {}

    // The numbers are names, not a size order: h6 is 11 pixels while h7 is 16.
    TextStyle h1() const { return make(700, 18, ColorRole::textPrimary); }
    TextStyle h2() const { return make(500, 17, ColorRole::textPrimary); }
    TextStyle h3() const { return make(400, 15, ColorRole::textPrimary); }
    TextStyle h4() const { return make(400, 13, ColorRole::textPrimary); }
    TextStyle h5() const { return make(400, 12, ColorRole::textPrimary); }
    TextStyle h6() const { return make(400, 11, ColorRole::white78); }
    TextStyle h7() const { return make(500, 16, ColorRole::textPrimary); }
    TextStyle h8() const { return make(400, 14, ColorRole::textPrimary); }
    TextStyle font8() const { return make(400, 8, ColorRole::textPrimary); }
    TextStyle font9() const { return make(400, 9, ColorRole::textPrimary); }
    TextStyle font10() const { return make(400, 10, ColorRole::textPrimary); }
    TextStyle font30() const { return make(400, 30, ColorRole::textPrimary); }
    TextStyle boldNumber() const { return make(500, 27, ColorRole::textPrimary); }

private:
    TextStyle make(int weight, double size, ColorRole role) const
    {
        TextStyle s;
        s.fontFamily = QStringLiteral("IBMPlexSans");
        s.fontWeight = weight;
        s.fontSize = size;
        // The colour is resolved when the style is made, so styles must be asked for again after a
        // theme change.
        s.color = _colors.color(role);
        return s;
    }
    const AppColors& _colors;
};

namespace TextStyleTradeEx {
inline TextStyle regular(TextStyle s) { s.fontWeight = 400; return s; }
inline TextStyle medium(TextStyle s) { s.fontWeight = 500; return s; }
inline TextStyle bold(TextStyle s) { s.fontWeight = 700; return s; }
// Sets the same family as make(), so it changes only styles that came from elsewhere.
inline TextStyle harmonyOS(TextStyle s) { s.fontFamily = QStringLiteral("IBMPlexSans"); return s; }
} // namespace TextStyleTradeEx

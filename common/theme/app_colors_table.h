/*
 * Rows keyed by ColorRole give constant colours: ThemeRoleValue holds one for each brightness,
 * SharedRoleValue a single one, and a further array holds names.
 */
#pragma once
// The colour tables behind AppColors.
#include "common/theme/app_colors.h"

#include <QRgb>
#include <array>

struct ThemeRoleValue
{
    ColorRole role;
    QRgb light;
    QRgb dark;
};

struct SharedRoleValue
{
    ColorRole role;
    QRgb value;
};

extern const std::array<ThemeRoleValue, 111> kThemeDependentRoles;
extern const std::array<SharedRoleValue, 40> kSharedRoles;
extern const std::array<SharedRoleValue, 65> kPaletteRoles;
extern const std::array<const char*, 226> kColorRoleNames;

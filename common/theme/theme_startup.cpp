/*
 * Puts the theme's start-up steps in a fixed order and hands window tracking to the shared
 * ScreenUtil.
 */
#include "common/theme/theme_startup.h"

#include "common/theme/app_fonts.h"
#include "common/theme/app_theme_data.h"
#include "common/theme/screen_util.h"

void startTheme()
{
    loadAppFonts();
    initTheme();
    applyStoredRiseFallColors();
}

void followScreen(QWindow* window)
{
    ScreenUtil::instance().follow(window);
}

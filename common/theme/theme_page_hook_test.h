#pragma once
// Include once in a test executable so that its ThemedPageTest pages render in the real theme: the
// harness's light/dark switch then applies the app's colour set (and loads the app font) before
// each page loads.
#include "common/theme/app_fonts.h"
#include "common/theme/app_colors.h"
#include "common/theme/app_theme_data.h"
#include "tests/support/page_harness.h"

inline const bool kRavuThemePageHookInstalled = [] {
    ThemedPageTest::setThemeHook([](PageHarness& page, PageTheme theme) {
        loadAppFonts();
        updateTheme(theme == PageTheme::Dark ? Brightness::dark : Brightness::light);
        // A widget without a background of its own is seen on its page's.
        page.setWindowColor(AppThemeData::instance().currentColors()->bgCommonPrimary());
    });
    return true;
}();

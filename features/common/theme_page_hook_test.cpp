// Page tests of this executable render in the real theme: the harness's theme switch applies the
// app's light or dark set (and the app font) before each page loads.
#include "common/theme/app_fonts.h"
#include "common/theme/app_theme_data.h"
#include "tests/support/page_harness.h"

namespace {

const bool kThemeHookInstalled = [] {
    ThemedPageTest::setThemeHook([](PageHarness&, PageTheme theme) {
        loadAppFonts();
        updateTheme(theme == PageTheme::Dark ? Brightness::dark : Brightness::light);
    });
    return true;
}();

} // namespace

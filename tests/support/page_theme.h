#pragma once
// A page test's theme, set the way the app sets it.
#include "tests/support/page_harness.h"

/// The app's fonts loaded and its light or dark colours in use, as the app draws a page in that theme.
void usePageTheme(PageTheme theme);

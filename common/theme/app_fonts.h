#pragma once
// The app font, bundled as resources under :/fonts/. Screens name it "IBMPlexSans"; loading maps
// that name onto the bundled family so QFont and QML text find it.
#include <QStringList>

/// Loads the bundled font files once and makes the app font the application's default font;
/// returns the families loaded (empty when none is bundled, and then texts fall back to the
/// system font).
QStringList loadAppFonts();

/// Starts reading the system font configuration on a thread of its own, so that it overlaps the
/// start-up work before the first text; loadAppFonts() waits for it. Call once, early.
void startFontConfigWarmUp();

/// While it lives, the bundled fonts are registered on a thread of its own (the font database
/// serialises its callers); loadAppFonts() then takes that result. Make it once the application
/// object exists and end it before that object ends: it waits for the registration.
class AppFontsLoading
{
public:
    AppFontsLoading();
    ~AppFontsLoading();
    AppFontsLoading(const AppFontsLoading&) = delete;
    AppFontsLoading& operator=(const AppFontsLoading&) = delete;
};

#pragma once
// The app font, bundled as resources under :/fonts/. Screens name it "IBMPlexSans"; loading maps
// that name onto the bundled family so QFont and QML text find it.
#include <QStringList>

/// Loads the bundled font files once; returns the families loaded (empty when none is bundled,
/// and then texts fall back to the system font).
QStringList loadAppFonts();

/// Starts reading the system font configuration on a thread of its own, so that it overlaps the
/// start-up work before the first text; loadAppFonts() waits for it. Call once, early.
void startFontConfigWarmUp();

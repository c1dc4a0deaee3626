#pragma once
// The app font, bundled as resources under :/fonts/. Screens name it "IBMPlexSans"; loading maps
// that name onto the bundled family so QFont and QML text find it.
#include <QStringList>

/// Loads the bundled font files once; returns the families loaded (empty when none is bundled,
/// and then texts fall back to the system font).
QStringList loadAppFonts();

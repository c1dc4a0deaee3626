#pragma once
// What the start-up sequence and the root window do for the theme, in one place.
class QWindow;

/// Loads the app font, applies the stored theme choice and the stored rise/fall colours. Call
/// once, after the key-value store is open and before the root window is created.
void startTheme();
/// Scales design units to the window's logical size, now and whenever it changes.
void followScreen(QWindow* window);

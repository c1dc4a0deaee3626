#pragma once
#include <QString>

/// Stores whether the unstable-line dialog stays hidden (mirrored). Nothing reads it yet; the
/// cache clearing and the switch to automatic mode reset it.
void notShowUnstableDialog(bool value);

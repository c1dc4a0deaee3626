import QtQuick
import App.features.visa

// The physical card's PIN change sheet: the old PIN and the new PIN twice.
VisaPinSheet {}

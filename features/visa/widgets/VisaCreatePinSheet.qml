import QtQuick
import App.features.visa

// The physical card's activation sheet: the new PIN twice and the e-mailed activation code.
VisaPinSheet {}

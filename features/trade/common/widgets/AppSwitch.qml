import QtQuick
import App

// The kit's on/off switch: 44×26, a white knob of 20, dark track when on; always enabled.
//   AppSwitch { value: prefs.on; onToggle: (v) => prefs.on = v }
ToggleSwitch {
    objectName: "appSwitch"
    width: 44
    height: 26
    toggleSize: 20
    borderRadius: 20
    padding: 3
    duration: 200
    activeColor: "#151517"
    inactiveColor: AppTheme.colors.bgButtonGray
    activeToggleColor: "white"
    inactiveToggleColor: "white"
}

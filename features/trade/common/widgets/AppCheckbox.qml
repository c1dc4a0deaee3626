import QtQuick
import App
import App.features.trade

// The kit's plain checkbox: a 16-unit icon, 8 before the label.
AppCheckboxView {
    objectName: "appCheckbox"
    iconSize: 16
    gap: 8
}

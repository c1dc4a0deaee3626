import QtQuick
import App

// The kit's plain checkbox: a 16-unit icon, 8 before the label.
AppCheckboxView {
    objectName: "appCheckbox"
    iconSize: 16
    gap: 8
}

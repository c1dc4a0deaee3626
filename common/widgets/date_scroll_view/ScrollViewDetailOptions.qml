import QtQuick

// Text options of one wheel. A style is a token name ("regular16textSecondary") or a text style value.
QtObject {
    // Appended to every value.
    property string label: ""
    property int alignment: Text.AlignHCenter
    property real margin: 0
    // Rows other than the selected one.
    property var textStyle: "regular16textSecondary"
    property var selectedTextStyle: "medium16textPrimary"
    property real textScaleFactor: 1
}

import QtQuick
import App
import App.features.trade

// The underlined label first, then a square tick: the label calls `labelTap`, the tick asks for
// the negation of `checked`.
AppCheckboxUnderlineView {
    objectName: "appCheckboxTxUnderlineView"
    labelFirst: true
}

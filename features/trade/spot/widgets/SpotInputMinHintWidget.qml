import QtQuick
import App
import App.features.trade

// The minimum-order bar over the bottom of the trade page while a quantity or total is typed.
MinNumInputHintWidget {
    id: bar
    objectName: "spotInputMinHintWidget"
    property SpotInputMinHintState hint
    visible: hint ? hint.showOrder : false
    text: hint ? hint.hintText : ""
    onDone: if (hint) hint.done()
}

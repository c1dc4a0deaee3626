import QtQuick
import App
import App.features.trade

// The minimum-quantity bar over the keyboard while a USDT-margined quantity is typed; made each
// time it shows, when it reads the contract's minimum.
MinNumInputHintWidget {
    id: root
    objectName: "futuresContractInputHintWidget"
    text: FutruesContractInputHintModel.hintText
    onDone: FutruesContractInputHintModel.done()
    Component.onCompleted: FutruesContractInputHintModel.barCreated()
}

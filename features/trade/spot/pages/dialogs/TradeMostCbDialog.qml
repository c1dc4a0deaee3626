import QtQuick
import QtQuick.Layouts
import App
import App.features.trade

// The price warning's content (a limit price more than 5 % on the wrong side of the last price),
// shown inside the app's basic dialog with its "Confirm" and "Cancel"; the tick goes to the form.
ColumnLayout {
    id: root
    objectName: "tradeMostCbDialog"
    /// Side: 0 buy, 1 sell.
    property int state: 0
    /// The order form, told of every change of the tick box.
    property var form: null
    property bool ticked: false
    width: parent ? parent.width : 271
    spacing: ScreenUtil.h(12)
    onTickedChanged: if (root.form) root.form.tradeMostChecked(root.ticked)

    TokenText {
        objectName: "mostTipText"
        Layout.fillWidth: true
        wrapMode: Text.Wrap
        token: "medium14textPrimary"
        text: root.state !== 0 ? Lt.text("small_last_price_tips") : Lt.text("bigger_last_price_tips")
    }
    AppCheckboxView {
        objectName: "mostTipCheck"
        Layout.fillWidth: true
        checked: root.ticked
        label: Lt.text("hour_no_tips")
        onChanged: (v) => root.ticked = v
    }
}

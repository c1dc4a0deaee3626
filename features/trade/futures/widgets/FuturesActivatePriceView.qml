import QtQuick
import App
import App.features.trade

// The trailing order's "Activation Price": a box with its explanation and, while ticked, the
// price with the kind it is compared with (latest, mark, index).
Column {
    id: root
    objectName: "futuresActivatePriceView"
    property int marketType: 2
    property real formWidth: 200
    property FuturesActivatePriceViewState view: FuturesActivatePriceViewState { marketType: root.marketType }
    signal activateToggled(bool selected)
    spacing: 14

    Connections { target: root.view; function onToggled(selected) { root.activateToggled(selected) } }

    Row {
        spacing: 3
        AppCheckboxView {
            objectName: "futuresActivatePriceBox"
            anchors.verticalCenter: parent.verticalCenter
            checked: root.view.selected
            label: Lt.text("futures_activate_price")
            labelToken: "regular12textPrimary"
            onChanged: root.view.toggle()
        }
        SafeSvgAsset {
            objectName: "futuresActivatePriceTips"
            anchors.verticalCenter: parent.verticalCenter
            width: 14
            height: 14
            path: "assets/images/common/ic_info_w14.svg"
            colorFilter: AppTheme.colors.textSecondary
            MouseArea { anchors.fill: parent; anchors.margins: -6; onClicked: root.view.showTips() }
        }
    }
    Row {
        visible: root.view.selected
        spacing: 8
        FuturesInputView {
            objectName: "futuresActivatePriceInput"
            width: root.formWidth - kindBox.width - 8
            height: 36
            label: Lt.text("futures_activate_price")
            text: root.view.text
            onChanged: (t) => root.view.edit(t)
            onFocusedChanged: root.view.focusChanged(focused)
        }
        DropListView {
            id: kindBox
            objectName: "futuresActivatePriceKind"
            // A longer kind name elides inside the selector.
            width: 52
            height: 36
            showArrow: false
            textToken: "regular12textPrimary"
            textAlignment: Text.AlignHCenter
            title: Lt.text("futures_activate_price")
            items: root.view.kindTitles.map((t) => ({ text: t }))
            index: root.view.kindIndex
            onSelected: (i) => root.view.pickKind(i)
            Rectangle { z: -1; anchors.fill: parent; radius: 3; color: AppTheme.colors.inputBackground }
        }
    }
}

import QtQuick
import App

// The chart's settings: one switch for the order confirmation, shown switched only once the server
// took the change.
EventContractSheetFrame {
    id: root

    property QtObject ctl

    objectName: "ecSettingsSheet"
    title: Lt.text("copytrade_setting")
    closeName: "ecSettingsClose"

    Item {
        width: parent.width
        height: ScreenUtil.h(48)
        Text {
            anchors.left: parent.left
            anchors.right: toggle.left
            anchors.verticalCenter: parent.verticalCenter
            text: Lt.text("event_contract_order_confirm_popup")
            elide: Text.ElideRight
            color: AppTheme.colors.textPrimary
            font.pointSize: ScreenUtil.spFont(14)
        }
        ToggleSwitch {
            id: toggle
            objectName: "ecOrderConfirmSwitch"
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            value: root.ctl ? root.ctl.orderConfirmEnabled : false
            onToggle: (value) => { if (root.ctl) root.ctl.setOrderConfirmEnabled(value) }
        }
    }
}

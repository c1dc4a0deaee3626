import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import App

// The order confirmation: the order's figures, "do not remind again" and "Confirm".
Rectangle {
    id: root
    objectName: "orderConfirmationDialog"
    property var summary: ({})
    property bool isChecked: false
    readonly property bool buying: summary.side === 0
    implicitWidth: 375
    implicitHeight: column.implicitHeight + 40
    color: AppTheme.colors.dialogBackground

    component Line: RowLayout {
        property string label
        property string value
        Layout.fillWidth: true
        Text { text: label; font.pointSize: ScreenUtil.spFont(13); color: AppTheme.colors.textIconCommonSecondary }
        Item { Layout.fillWidth: true }
        Text { text: value; font.pointSize: ScreenUtil.spFont(13); color: AppTheme.colors.textPrimary }
    }

    ColumnLayout {
        id: column
        anchors.fill: parent
        anchors.margins: 20
        spacing: 12
        Text {
            text: Lt.text("order_confirmation")
            font.pointSize: ScreenUtil.spFont(16)
            font.weight: Font.DemiBold
            color: AppTheme.colors.textPrimary
        }
        Text {
            text: (root.buying ? Lt.text("trade_side_buy") : Lt.text("trade_side_sell")) + "  " + (root.summary.baseCurrency || "") + "/" + (root.summary.quoteCurrency || "")
            font.pointSize: ScreenUtil.spFont(14)
            color: root.buying ? AppTheme.colors.positive : AppTheme.colors.negative
        }
        Line { label: Lt.text("price"); value: root.summary.orderType === 0 ? (root.summary.price || "") : Lt.text("market_price") }
        Line { label: Lt.text("count"); value: root.summary.quantity || "" }
        Line { visible: root.summary.orderType === 0; label: Lt.text("spot_entrust_amount_title"); value: (root.summary.total || "") + " " + (root.summary.quoteCurrency || "") }
        RowLayout {
            spacing: 8
            CheckBox {
                objectName: "noTipsReset"
                padding: 0
                checked: root.isChecked
                onToggled: root.isChecked = checked
            }
            Text {
                Layout.fillWidth: true
                wrapMode: Text.Wrap
                text: Lt.text("no_tips_reset")
                font.pointSize: ScreenUtil.spFont(12)
                color: AppTheme.colors.textIconCommonSecondary
            }
        }
        Button {
            objectName: "orderConfirm"
            Layout.fillWidth: true
            text: Lt.text("confirm")
            onClicked: Router.back({"isChecked": root.isChecked})
        }
    }
}

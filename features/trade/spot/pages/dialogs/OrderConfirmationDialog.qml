import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import App
import App.features.trade

// The order confirmation sheet's content (the sheet carries the title): the pair and side, the order's rows, "do not remind again" and "Confirm".
// summary: side, orderType, price, quantity, unitIndex, total, feeAmount, totalWithFee, nftId,
// isNft, baseCurrency, quoteCurrency (display names).
Rectangle {
    id: root
    objectName: "orderConfirmationDialog"
    property var summary: ({})
    property bool isChecked: false
    readonly property bool buying: summary.side === 0
    readonly property bool limit: summary.orderType === 0
    readonly property bool nft: summary.isNft === true
    readonly property string base: summary.baseCurrency || ""
    readonly property string quote: summary.quoteCurrency || ""
    implicitWidth: 375
    implicitHeight: column.implicitHeight + 30
    color: AppTheme.colors.dialogBackground

    component Line: RowLayout {
        property string label
        property string value
        Layout.fillWidth: true
        Layout.topMargin: 12
        Text { textFormat: Text.PlainText; text: label; font.pointSize: ScreenUtil.spFont(12); color: AppTheme.colors.textSecondary }
        Item { Layout.fillWidth: true }
        Text { textFormat: Text.PlainText; text: value; font.pointSize: ScreenUtil.spFont(12); font.weight: Font.Medium; color: AppTheme.colors.textPrimary }
    }

    ColumnLayout {
        id: column
        anchors.fill: parent
        anchors.leftMargin: 16
        anchors.rightMargin: 16
        anchors.topMargin: 10
        anchors.bottomMargin: 20
        spacing: 0
        Row {
            spacing: 8
            Text {
                objectName: "confirmPair"
                textFormat: Text.PlainText
                text: root.base + "/" + root.quote
                font.pointSize: ScreenUtil.spFont(16)
                font.weight: Font.DemiBold
                color: AppTheme.colors.textPrimary
            }
            TipsText {
                objectName: "confirmSideTag"
                anchors.verticalCenter: parent.verticalCenter
                message: root.buying ? Lt.text("trade_side_buy") : Lt.text("trade_side_sell")
                fontSize: ScreenUtil.sp(10)
                // The tag takes the side's colour in the user's rise/fall scheme.
                level: root.buying ? "rise" : "fall"
            }
        }
        Line { objectName: "rowType"; Layout.topMargin: 14; label: Lt.text("type"); value: root.limit ? Lt.text("limit_order") : Lt.text("market_order") }
        Line { objectName: "rowPrice"; label: Lt.text("order_price"); value: root.summary.orderType === 1 ? Lt.text("market_price") : (root.summary.price || "") + " " + root.quote }
        Line { objectName: "rowSerial"; visible: !root.buying && root.nft; label: Lt.text("softnote_serial"); value: root.summary.nftId || "" }
        Line { objectName: "rowQuantity"; visible: root.limit || root.summary.unitIndex === 0; label: Lt.text("count"); value: (root.summary.quantity || "") + " " + root.base }
        Line {
            objectName: "rowFillAmount"
            visible: !root.nft && (root.limit || root.summary.unitIndex === 1)
            label: Lt.text("vovoz_turnover")
            value: (root.limit ? (root.summary.total || "") : (root.summary.quantity || "")) + " " + root.quote
        }
        Line { objectName: "rowFees"; visible: root.buying && root.nft; label: Lt.text("fee_softnote"); value: (root.summary.feeAmount || "") + " " + root.quote }
        Line {
            objectName: "rowNftTotal"
            visible: root.nft
            label: root.buying ? Lt.text("vovoz_total") : Lt.text("spot_entrust_amount_title")
            value: (root.buying ? (root.summary.totalWithFee || "") : (root.summary.total || "")) + " " + root.quote
        }
        AppCheckboxView {
            objectName: "noTipsReset"
            Layout.topMargin: 12
            checked: root.isChecked
            label: Lt.text("no_tips_reset")
            onChanged: (v) => root.isChecked = v
        }
        Rectangle {
            objectName: "orderConfirm"
            Layout.topMargin: 16
            Layout.fillWidth: true
            height: 40
            radius: 20
            color: AppTheme.colors.btnPrimary
            Text {
                anchors.centerIn: parent
                text: Lt.text("confirm")
                font.pointSize: ScreenUtil.spFont(14)
                font.weight: Font.Medium
                color: AppTheme.colors.btnWhite
            }
            MouseArea { anchors.fill: parent; onClicked: Router.closeBottomSheet({"isChecked": root.isChecked}) }
        }
    }
}

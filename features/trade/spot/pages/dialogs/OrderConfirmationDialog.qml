import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import App
import App.features.trade

// The order confirmation sheet's content (the sheet carries the title): the pair and side, the order's rows, "do not remind again" and "Confirm".
Rectangle {
    id: root
    objectName: "orderConfirmationDialog"
    /// Side: 0 buy, 1 sell.
    property int state: 0
    /// 0 limit, 1 market.
    property int orderType: 0
    property string price
    /// A base quantity, or in a market order entered in the quote currency a quote amount.
    property string quantity
    /// The market quantity's unit: 0 base, 1 quote.
    property int unitIndex: 0
    property string total
    property string feeAmount
    property string totalWithFee
    /// The serial of the note being sold, or none.
    property var nftId: null
    /// The symbol: its base and quote currencies and market type.
    property var marketConfig: null
    // Read by the opener from the currency configurations (empty when unknown) and the note-market test.
    property string baseName
    property string quoteName
    property bool noteMarket: false
    property bool isChecked: false
    readonly property bool buying: root.state === 0
    readonly property bool limit: root.orderType === 0
    readonly property string serial: root.nftId === null || root.nftId === undefined ? "" : String(root.nftId)
    implicitWidth: 375
    implicitHeight: column.implicitHeight + ScreenUtil.h(10) + ScreenUtil.h(20)
    color: AppTheme.colors.dialogBackground

    component Line: TitleValueRowWidget {
        Layout.fillWidth: true
        topMargin: ScreenUtil.h(12)
    }

    ColumnLayout {
        id: column
        anchors.fill: parent
        anchors.leftMargin: ScreenUtil.w(16)
        anchors.rightMargin: ScreenUtil.w(16)
        anchors.topMargin: ScreenUtil.h(10)
        anchors.bottomMargin: ScreenUtil.h(20)
        spacing: 0
        Row {
            spacing: ScreenUtil.w(8)
            Text {
                objectName: "confirmPair"
                textFormat: Text.PlainText
                text: root.baseName + "/" + root.quoteName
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
        Line { objectName: "rowType"; topMargin: ScreenUtil.h(14); title: Lt.text("type"); value: root.limit ? Lt.text("limit_order") : Lt.text("market_order") }
        Line { objectName: "rowPrice"; title: Lt.text("order_price"); value: root.orderType === 1 ? Lt.text("market_price") : root.price + " " + root.quoteName }
        Line { objectName: "rowSerial"; visible: !root.buying && root.noteMarket; title: Lt.text("softnote_serial"); value: root.serial }
        Line { objectName: "rowQuantity"; visible: root.limit || root.unitIndex === 0; title: Lt.text("count"); value: root.quantity + " " + root.baseName }
        Line {
            objectName: "rowFillAmount"
            visible: !root.noteMarket && (root.limit || root.unitIndex === 1)
            title: Lt.text("vovoz_turnover")
            value: (root.limit ? root.total : root.quantity) + " " + root.quoteName
        }
        Line { objectName: "rowFees"; visible: root.buying && root.noteMarket; title: Lt.text("fee_softnote"); value: root.feeAmount + " " + root.quoteName }
        Line {
            objectName: "rowNftTotal"
            visible: root.noteMarket
            title: root.buying ? Lt.text("vovoz_total") : Lt.text("spot_entrust_amount_title")
            value: (root.buying ? root.totalWithFee : root.total) + " " + root.quoteName
        }
        AppCheckboxView {
            objectName: "noTipsReset"
            Layout.topMargin: ScreenUtil.h(12)
            checked: root.isChecked
            label: Lt.text("no_tips_reset")
            onChanged: (v) => root.isChecked = v
        }
        XTextButton {
            objectName: "orderConfirm"
            Layout.topMargin: ScreenUtil.h(16)
            Layout.fillWidth: true
            Layout.preferredHeight: ScreenUtil.h(40)
            backgroundColor: AppTheme.colors.btnPrimary
            onPressed: Router.closeBottomSheet({"isChecked": root.isChecked})
            Text {
                text: Lt.text("confirm")
                font.pointSize: ScreenUtil.spFont(14)
                font.weight: Font.Medium
                color: AppTheme.colors.btnWhite
            }
        }
    }
}

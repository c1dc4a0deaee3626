import QtQuick
import App
import App.features.trade

// One fill of the order detail: time, price, quantity, amount, fee, the note serial on note
// markets, and the role.
Column {
    id: root
    property var row: ({})

    objectName: "historyDealItem"
    width: parent ? parent.width : 343
    topPadding: ScreenUtil.h(12)
    bottomPadding: ScreenUtil.h(12)
    spacing: ScreenUtil.h(8)

    // A caption-value line in the order screens' shared row styles (regular 14, grey caption).
    component Line: FuturesDetailRows.LeftTitleRightValue {
        property string caption
        width: root.width
        title: caption
    }

    Text {
        text: Lt.text("transaction_details")
        color: AppTheme.colors.textPrimary
        font.pointSize: ScreenUtil.spFont(14)
        font.weight: Font.Medium
    }
    Line { objectName: "dealTime"; caption: Lt.text("time"); value: root.row.time || "" }
    Line { caption: Lt.text("price"); value: root.row.price || "" }
    Line { caption: Lt.text("wallet_fiat_deposit_amount"); value: root.row.quantity || "" }
    Line { caption: Lt.text("spot_entrust_amount_title"); value: root.row.quoteQty || "" }
    Line { caption: Lt.text("fee_softnote"); value: root.row.fee || "" }
    Line { objectName: "dealNftSerial"; visible: !!root.row.isNft; caption: Lt.text("softnote_serial"); value: root.row.nftId || "" }
    Line { caption: Lt.text("spot_role"); value: root.row.role || "" }
}

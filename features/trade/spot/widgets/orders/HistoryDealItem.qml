import QtQuick
import App

// One fill of the order detail: time, price, quantity, amount, fee, the note serial on note
// markets, and the role.
Column {
    id: root
    property var row: ({})

    objectName: "historyDealItem"
    width: parent ? parent.width : 343
    topPadding: 12
    bottomPadding: 12
    spacing: 4

    component Line: Item {
        property string caption
        property string value
        width: root.width
        height: 24
        Text {
            anchors.verticalCenter: parent.verticalCenter
            textFormat: Text.PlainText
            text: parent.caption
            color: AppTheme.colors.textSecondary
            font.pointSize: ScreenUtil.spFont(12)
        }
        Text {
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            textFormat: Text.PlainText
            text: parent.value
            color: AppTheme.colors.textPrimary
            font.pointSize: ScreenUtil.spFont(12)
        }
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

import QtQuick
import App
import App.features.visa

// "/ravu/visa/outbound/amount": the amount again, estimated in the payee's receive currency, with
// the payee summary and the minimum.
BasePage {
    id: page
    objectName: "visaOutboundAmountPage"
    property var routeArguments
    readonly property QtObject flow: VisaOutboundServices.flow("")
    readonly property var v: page.flow ? page.flow.view : ({})
    // Unlike the start page, a typed amount and its estimate read in the primary colour.
    readonly property color _amountBaseStyle: (page.v.amountText || "").trim().length > 0 ? AppTheme.colors.textPrimary : AppTheme.colors.textTertiary

    appBar: Component { VisaOutboundTransferAppBar { backAction: function() { page.flow.amountBack() } } }

    Component.onCompleted: page.flow.enterAmountPage()
    // The page is not popped by the back key: like its back arrow, it returns to the start page.
    Keys.onBackPressed: (event) => { event.accepted = true; page.flow.amountBack() }
    Keys.onEscapePressed: (event) => { event.accepted = true; page.flow.amountBack() }

    // The payee summary reads larger than the meta rows above it.
    component PayeeSummaryRow: VisaOutboundInfoRow { labelSize: 14; valueSize: 14; emphasisedSize: 16 }

    Flickable {
        anchors.fill: parent
        anchors.bottomMargin: nextButton.height + 24 + ScreenUtil.bottomSafeInset
        contentHeight: body.implicitHeight + 24
        clip: true
        Column {
            id: body
            x: 16
            y: 12
            width: page.width - 32
            spacing: 12
            // A tap beside the fields takes the keyboard away.
            TapHandler { onTapped: body.forceActiveFocus() }
            Text {
                textFormat: Text.PlainText
                text: Lt.text("visa_outbound_outgoing_account")
                color: AppTheme.colors.textPrimary
                font.pointSize: ScreenUtil.pxFont(14)
                font.weight: Font.DemiBold
            }
            VisaOutboundSourceTile { width: parent.width; flow: page.flow; v: page.v }
            Text {
                textFormat: Text.PlainText
                text: Lt.text("visa_outbound_transfer_amount")
                color: AppTheme.colors.textPrimary
                font.pointSize: ScreenUtil.pxFont(14)
                font.weight: Font.DemiBold
            }
            VisaOutboundAmountBox {
                id: amountBox
                objectName: "visaOutboundCalculatorBox"
                flow: page.flow
                estimate: page.v.estimate || "--"
                fiatCode: page.v.fiatCode || ""
                fiatLogo: page.v.fiatLogo || ""
                tokenLogo: page.v.usdtLogo || ""
                decimals: page.v.usdtDecimals !== undefined ? page.v.usdtDecimals : 8
                baseColor: page._amountBaseStyle
                VisaOutboundInfoRow { key: "balance"; label: Lt.text("my_team_account_balance"); value: page.v.accountBalance || "--" }
                VisaOutboundInfoRow { key: "rate"; label: Lt.text("exchange_rate"); value: page.v.rateLine || "--"; hint: Lt.text("visa_outbound_exchange_rate_locked_hint"); hintColor: AppTheme.colors.textTertiary }
                Rectangle { width: parent.width; height: 1; color: AppTheme.colors.dividerColor }
                Text {
                    objectName: "visaOutboundFeeNote"
                    textFormat: Text.PlainText
                    width: parent.width
                    wrapMode: Text.WordWrap
                    text: Lt.text("visa_outbound_calc_excludes_fee_hint")
                    color: AppTheme.colors.textTertiary
                    font.pointSize: ScreenUtil.pxFont(10)
                }
            }
            Text {
                textFormat: Text.PlainText
                text: Lt.text("visa_outbound_payee_info")
                color: AppTheme.colors.textPrimary
                font.pointSize: ScreenUtil.pxFont(14)
                font.weight: Font.DemiBold
            }
            Rectangle {
                id: _payeeSummaryCard
                objectName: "visaOutboundPayeeSummary"
                width: parent.width
                height: payeeRows.implicitHeight + 24
                radius: 12
                color: "transparent"
                border.color: AppTheme.colors.dividerColor
                Column {
                    id: payeeRows
                    x: 12
                    y: 12
                    width: parent.width - 24
                    spacing: 12
                    PayeeSummaryRow { key: "payee"; label: Lt.text("full_name"); value: page.v.payeeName || "--" }
                    PayeeSummaryRow { key: "payeeAccount"; label: page.v.accountLabel || ""; value: page.v.payeeAccount || "--" }
                    PayeeSummaryRow { key: "receive"; label: Lt.text("visa_outbound_receive_amount"); value: page.v.receiveDisplay || "-"; emphasised: value !== "-" }
                }
            }
        }
    }

    VisaOutboundButton {
        id: nextButton
        objectName: "visaOutboundAmountNext"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 16
        // The bar keeps clear of the bottom safe area.
        anchors.bottomMargin: 16 + ScreenUtil.bottomSafeInset
        text: Lt.text("vevoz_next_step")
        enabled: !!page.v.hasValidAmount && !page.v.amountChecking
        onTapped: page.flow.amountNext(amountBox.amountInput.text)
    }
}

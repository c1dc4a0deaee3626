import QtQuick
import App
import App.features.visa

// "/ravu/visa/outbound/start": paying card, a first amount with its estimate in a display fiat,
// and the receipt method.
BasePage {
    id: page
    objectName: "visaOutboundStartPage"
    property var routeArguments
    property var routeParameters: ({})
    readonly property QtObject flow: VisaOutboundServices.flow((page.routeParameters && page.routeParameters.cardId) || "")
    readonly property var v: page.flow ? page.flow.view : ({})

    appBar: Component { VisaOutboundTransferAppBar {} }

    // Checks the card only; the amount is taken as typed, even none.
    function _next() { page.flow.startNext(amountBox.amountInput.text) }

    component SectionTitle: Text {
        color: AppTheme.colors.textPrimary
        font.pointSize: ScreenUtil.pxFont(14)
        font.weight: Font.DemiBold
    }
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

            SectionTitle { text: Lt.text("visa_outbound_outgoing_account") }
            VisaOutboundSourceTile { id: _sourceAccountCard; width: parent.width; flow: page.flow; v: page.v }

            SectionTitle { text: Lt.text("visa_outbound_exchange_calculation") }
            VisaOutboundAmountBox {
                id: amountBox
                objectName: "visaOutboundCalculatorBox"
                flow: page.flow
                estimate: page.v.estimate || "--"
                fiatCode: page.v.fiatCode || ""
                fiatLogo: page.v.fiatLogo || ""
                tokenLogo: page.v.usdtLogo || ""
                decimals: page.v.usdtDecimals !== undefined ? page.v.usdtDecimals : 8
                fiatTappable: true
                // The shared display-currency sheet, fiat only: the app's valuation stays.
                onFiatTapped: page.flow.chooseDisplayFiat()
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

            SectionTitle { text: Lt.text("visa_outbound_payout_method") }
            Rectangle {
                width: parent.width
                height: ScreenUtil.h(48)
                radius: 12
                color: AppTheme.colors.inputBackground
                Text {
                    textFormat: Text.PlainText
                    x: 12
                    anchors.verticalCenter: parent.verticalCenter
                    text: Lt.text("visa_outbound_e_wallet")
                    color: AppTheme.colors.textPrimary
                    font.pointSize: ScreenUtil.pxFont(14)
                }
                Rectangle {
                    anchors.right: parent.right
                    anchors.rightMargin: 12
                    anchors.verticalCenter: parent.verticalCenter
                    width: 16; height: 16; radius: 8
                    color: "transparent"
                    border.color: AppTheme.colors.brand
                    border.width: 1.5
                    Rectangle { anchors.centerIn: parent; width: 8; height: 8; radius: 4; color: AppTheme.colors.brand }
                }
            }
        }
    }

    VisaOutboundButton {
        id: nextButton
        objectName: "visaOutboundStartNext"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 16
        // The bar keeps clear of the bottom safe area.
        anchors.bottomMargin: 16 + ScreenUtil.bottomSafeInset
        text: Lt.text("vevoz_next_step")
        onTapped: page._next()
    }
}

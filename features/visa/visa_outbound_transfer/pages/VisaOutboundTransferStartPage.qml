import QtQuick
import App

// "/ravu/visa/outbound/start": paying card, a first amount with its estimate in a display fiat,
// and the receipt method.
BasePage {
    id: page
    objectName: "visaOutboundStartPage"
    property var routeArguments
    property var routeParameters: ({})
    readonly property QtObject flow: VisaOutboundServices.flow((page.routeParameters && page.routeParameters.cardId) || "")
    readonly property var v: page.flow ? page.flow.view : ({})

    appBar: Component { VisaOutboundAppBar {} }

    component SectionTitle: Text {
        color: AppTheme.colors.textPrimary
        font.pointSize: ScreenUtil.spFont(14)
        font.weight: Font.DemiBold
    }
    component Badge: Rectangle {
        property string text
        width: badgeText.implicitWidth + 8
        height: badgeText.implicitHeight + 2
        radius: 3
        color: "transparent"
        border.color: AppTheme.colors.border
        Text { id: badgeText; anchors.centerIn: parent; textFormat: Text.PlainText; text: parent.text; color: AppTheme.colors.textSecondary; font.pointSize: ScreenUtil.spFont(10) }
    }

    Flickable {
        anchors.fill: parent
        anchors.bottomMargin: nextButton.height + 24
        contentHeight: body.implicitHeight + 24
        clip: true
        Column {
            id: body
            x: 16
            y: 12
            width: page.width - 32
            spacing: 12

            SectionTitle { text: Lt.text("visa_outbound_outgoing_account") }
            Rectangle {
                objectName: "visaOutboundSourceTile"
                width: parent.width
                height: tileColumn.implicitHeight + 24
                radius: 12
                color: AppTheme.colors.inputBackground
                Column {
                    id: tileColumn
                    x: 12
                    y: 12
                    width: parent.width - 48
                    spacing: 6
                    Text {
                        objectName: "visaOutboundSourceEmpty"
                        visible: page.v.cardState !== "selected"
                        textFormat: Text.PlainText
                        text: page.v.cardState === "none" ? Lt.text("ravu_card_no_available_card") : "--"
                        color: AppTheme.colors.textTertiary
                        font.pointSize: ScreenUtil.spFont(14)
                    }
                    Row {
                        visible: page.v.cardState === "selected"
                        spacing: 6
                        Text {
                            objectName: "visaOutboundSourceTitle"
                            textFormat: Text.PlainText
                            text: page.v.cardTitle || ""
                            color: AppTheme.colors.textPrimary
                            font.pointSize: ScreenUtil.spFont(14)
                            font.weight: Font.Medium
                        }
                        Badge { text: page.v.cardBadge || "" }
                    }
                    Text {
                        objectName: "visaOutboundSourceAvailable"
                        visible: page.v.cardState === "selected"
                        textFormat: Text.PlainText
                        text: page.v.cardAvailableLine || ""
                        color: AppTheme.colors.textSecondary
                        font.pointSize: ScreenUtil.spFont(12)
                    }
                }
                Text {
                    visible: page.v.cardState === "selected"
                    anchors.right: parent.right
                    anchors.rightMargin: 12
                    anchors.verticalCenter: parent.verticalCenter
                    text: "▾"
                    color: AppTheme.colors.textSecondary
                    font.pointSize: ScreenUtil.spFont(14)
                }
                MouseArea {
                    anchors.fill: parent
                    enabled: page.v.cardState === "selected"
                    onClicked: page.flow.openCardPicker()
                }
            }

            SectionTitle { text: Lt.text("visa_outbound_exchange_calculation") }
            VisaOutboundAmountBox {
                id: amountBox
                flow: page.flow
                estimate: page.v.estimate || "--"
                fiatCode: page.v.fiatCode || ""
                fiatLogo: page.v.fiatLogo || ""
                tokenLogo: page.v.usdtLogo || ""
                fiatTappable: true
                // The shared display-currency sheet, fiat only: the app's valuation stays.
                onFiatTapped: page.flow.chooseDisplayFiat()
            }
            VisaOutboundInfoRow { key: "balance"; label: Lt.text("my_team_account_balance"); value: page.v.accountBalance || "--" }
            VisaOutboundInfoRow { key: "rate"; label: Lt.text("exchange_rate"); value: page.v.rateLine || "--"; hint: Lt.text("visa_outbound_exchange_rate_locked_hint") }
            Rectangle { width: parent.width; height: 1; color: AppTheme.colors.dividerColor }
            Text {
                width: parent.width
                wrapMode: Text.WordWrap
                text: Lt.text("visa_outbound_calc_excludes_fee_hint")
                color: AppTheme.colors.textTertiary
                font.pointSize: ScreenUtil.spFont(10)
            }

            SectionTitle { text: Lt.text("visa_outbound_payout_method") }
            Rectangle {
                width: parent.width
                height: ScreenUtil.h(48)
                radius: 12
                color: AppTheme.colors.inputBackground
                Text {
                    x: 12
                    anchors.verticalCenter: parent.verticalCenter
                    text: Lt.text("visa_outbound_e_wallet")
                    color: AppTheme.colors.textPrimary
                    font.pointSize: ScreenUtil.spFont(14)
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
        text: Lt.text("vevoz_next_step")
        onTapped: page.flow.startNext(amountBox.amountInput.text)
    }
}

import QtQuick
import App
import App.features.visa

// "/ravu/visa/outbound/confirm": the quote's figures; Next Step verifies and places one order.
BasePage {
    id: page
    objectName: "visaOutboundConfirmPage"
    property var routeArguments
    readonly property QtObject flow: VisaOutboundServices.flow("")
    readonly property var v: page.flow ? page.flow.view : ({})

    appBar: Component { VisaOutboundTransferAppBar {} }

    Component.onCompleted: page.flow.confirmStart()
    Component.onDestruction: if (page.flow) page.flow.confirmLeave()

    component Section: Column {
        id: section
        property string title
        default property alias rows: box.data
        width: parent ? parent.width : 0
        spacing: 8
        Text { textFormat: Text.PlainText; text: section.title; color: AppTheme.colors.textPrimary; font.pointSize: ScreenUtil.pxFont(14); font.weight: Font.DemiBold }
        Rectangle {
            width: section.width
            height: box.implicitHeight + 24
            radius: 12
            color: "transparent"
            border.color: AppTheme.colors.dividerColor
            Column { id: box; x: 12; y: 12; width: parent.width - 24; spacing: 12 }
        }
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
            spacing: 16
            Section {
                title: Lt.text("visa_outbound_payer_info")
                VisaOutboundInfoRow { key: "payerName"; label: Lt.text("full_name"); value: page.v.payerName || "--" }
                VisaOutboundInfoRow { key: "card"; label: Lt.text("visa_outbound_payment_account"); value: page.v.cardTitle || "--" }
                VisaOutboundInfoRow { key: "payment"; label: Lt.text("visa_outbound_payment_amount"); value: page.v.paymentAmount || "--"; emphasised: true }
                VisaOutboundInfoRow { key: "fee"; label: Lt.text("visa_outbound_including_fee"); value: page.v.fee || "--"; emphasised: true }
            }
            Section {
                title: Lt.text("visa_outbound_payee_info")
                VisaOutboundInfoRow { key: "payeeName"; label: Lt.text("full_name"); value: page.v.payeeName || "--" }
                VisaOutboundInfoRow { key: "payeeAccount"; label: page.v.accountLabel || ""; value: page.v.payeeAccount || "--" }
                VisaOutboundInfoRow { key: "rate"; label: Lt.text("visa_outbound_locked_exchange_rate"); value: page.v.lockedRate || "--"; hint: page.v.rateHint || "" }
                VisaOutboundInfoRow { key: "receive"; label: Lt.text("visa_outbound_receive_amount"); value: page.v.receiveAmount || "--"; emphasised: true }
            }
            Rectangle {
                width: parent.width
                height: notice.implicitHeight + 24
                radius: 8
                color: AppTheme.colors.inputBackground
                Text {
                    textFormat: Text.PlainText
                    id: notice
                    x: 12; y: 12
                    width: parent.width - 24
                    wrapMode: Text.WordWrap
                    text: Lt.text("visa_outbound_confirm_notice")
                    color: AppTheme.colors.textSecondary
                    font.pointSize: ScreenUtil.pxFont(12)
                }
            }
        }
    }

    VisaOutboundButton {
        id: nextButton
        objectName: "visaOutboundConfirmNext"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 16
        // The bar keeps clear of the bottom safe area.
        anchors.bottomMargin: 16 + ScreenUtil.bottomSafeInset
        text: Lt.text("vevoz_next_step")
        enabled: !!page.v.canConfirm
        onTapped: page.flow.confirmNext()
    }
}

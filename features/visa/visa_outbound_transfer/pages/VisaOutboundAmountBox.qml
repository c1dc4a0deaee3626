import QtQuick
import App
import App.features.visa

// The calculator box of the start and amount pages: the USDT amount and its estimate share one
// font size (20 down to 10) in a 160-unit slot; an edit that does not fit at 10 is refused whole.
Rectangle {
    id: box
    property QtObject flow
    property string estimate: "--"
    property string fiatCode: ""
    property string fiatLogo: ""
    property string tokenLogo: ""
    property bool fiatTappable: false
    /// Decimals of a USDT amount; typed or pasted digits beyond them are cut.
    property int decimals: 8
    property alias amountInput: amount
    signal fiatTapped()
    readonly property real slotWidth: ScreenUtil.w(160)
    readonly property real sharedSize: VisaOutboundServices.sharedFontSize(measure.font, [amount.text, box.estimate], box.slotWidth)
    width: parent ? parent.width : 0
    height: column.implicitHeight + 24
    radius: 12
    color: AppTheme.colors.inputBackground

    Text { id: measure; visible: false; font.weight: Font.Medium; font.pixelSize: 20 }

    component CoinIcon: NetWorkImage {
        id: icon
        width: 24
        height: 24
        radius: 12
        placeholder: Component { ThemedImage { width: 24; height: 24; source: ImageLoader.emptyCoin(icon).source } }
    }

    Column {
        id: column
        x: 12
        y: 12
        width: box.width - 24
        spacing: 14
        Item {
            width: parent.width
            height: Math.max(ScreenUtil.h(28), amount.height)
            Row {
                anchors.verticalCenter: parent.verticalCenter
                spacing: 6
                CoinIcon { objectName: "visaOutboundTokenIcon"; anchors.verticalCenter: parent.verticalCenter; url: box.tokenLogo }
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    text: "USDT"
                    color: AppTheme.colors.textPrimary
                    font.pointSize: ScreenUtil.spFont(14)
                    font.weight: Font.Medium
                }
            }
            TextInput {
                id: amount
                objectName: "visaOutboundAmountInput"
                property string accepted: ""
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                width: box.slotWidth
                horizontalAlignment: TextInput.AlignRight
                clip: true
                inputMethodHints: Qt.ImhFormattedNumbersOnly
                validator: VisaOutboundAmountValidator { decimalPlaces: box.decimals; maxWidth: box.slotWidth; font: measure.font }
                color: AppTheme.colors.textPrimary
                font.weight: Font.Medium
                font.pointSize: ScreenUtil.pxFont(box.sharedSize)
                Component.onCompleted: { amount.text = box.flow ? box.flow.amountText : ""; amount.accepted = amount.text }
                onTextChanged: {
                    if (amount.text === amount.accepted)
                        return
                    // Typed edits were measured by the validator; this catches a text the page writes.
                    if (!VisaOutboundServices.fits(measure.font, amount.text, box.slotWidth)) {
                        amount.text = amount.accepted
                        return
                    }
                    amount.accepted = amount.text
                    if (box.flow)
                        box.flow.setAmount(amount.text)
                }
                Text {
                    anchors.fill: parent
                    horizontalAlignment: Text.AlignRight
                    visible: amount.text.length === 0
                    text: "0.00"
                    color: AppTheme.colors.textTertiary
                    font: amount.font
                }
            }
        }
        Item {
            width: parent.width
            height: Math.max(ScreenUtil.h(28), estimateText.implicitHeight)
            Row {
                anchors.verticalCenter: parent.verticalCenter
                spacing: 4
                CoinIcon { objectName: "visaOutboundFiatIcon"; anchors.verticalCenter: parent.verticalCenter; url: box.fiatLogo }
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    objectName: "visaOutboundFiatCode"
                    textFormat: Text.PlainText
                    text: box.fiatCode
                    color: AppTheme.colors.textPrimary
                    font.pointSize: ScreenUtil.spFont(14)
                    font.weight: Font.Medium
                }
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    visible: box.fiatTappable
                    text: "▾"
                    color: AppTheme.colors.textSecondary
                    font.pointSize: ScreenUtil.spFont(12)
                }
            }
            Text {
                id: estimateText
                objectName: "visaOutboundEstimate"
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                width: box.slotWidth
                horizontalAlignment: Text.AlignRight
                elide: Text.ElideNone
                clip: true
                maximumLineCount: 1
                textFormat: Text.PlainText
                text: box.estimate
                color: AppTheme.colors.textTertiary
                font.weight: Font.Medium
                font.pointSize: ScreenUtil.pxFont(box.sharedSize)
            }
            MouseArea {
                anchors.fill: parent
                enabled: box.fiatTappable
                onClicked: box.fiatTapped()
            }
        }
    }
}

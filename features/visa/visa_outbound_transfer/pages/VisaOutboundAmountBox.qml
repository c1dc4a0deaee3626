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
    /// Colour of the amount and its estimate: the start page keeps both muted, the amount page
    /// brightens them once an amount is typed.
    property color baseColor: AppTheme.colors.textTertiary
    /// Decimals of a USDT amount; typed or pasted digits beyond them are cut.
    property int decimals: 8
    property alias amountInput: amount
    /// Rows a page adds under the estimate, inside the box.
    default property alias extraRows: column.data
    signal fiatTapped()
    readonly property real _amountInputMaxWidth: ScreenUtil.w(160)
    readonly property real _sharedAmountFontSize: VisaOutboundServices.sharedFontSize(measure.font, [amount.text, box.estimate], box._amountInputMaxWidth)
    width: parent ? parent.width : 0
    height: column.implicitHeight + 24
    radius: 12
    color: AppTheme.colors.inputBackground

    // Each edit that fits carries the raw text into the flow.
    function _onAmountChanged() {
        if (amount.text === amount.accepted)
            return
        // Typed edits were measured by the validator; this catches a text the page writes.
        if (!VisaOutboundServices.fits(measure.font, amount.text, box._amountInputMaxWidth)) {
            amount.text = amount.accepted
            return
        }
        amount.accepted = amount.text
        if (box.flow)
            box.flow.setAmount(amount.text)
    }

    Text { textFormat: Text.PlainText; id: measure; visible: false; font.weight: Font.Medium; font.pixelSize: 20 }

    // 24 design units in a circle: the placeholder coin when there is no picture or it fails; the fiat
    // icon shows the default currency while it loads.
    component CoinIcon: NetWorkImage {
        id: icon
        property bool defaultWhileLoading: false
        width: ScreenUtil.w(24)
        height: ScreenUtil.w(24)
        radius: width / 2
        placeholder: Component {
            ThemedImage {
                width: icon.width
                height: icon.height
                source: icon.defaultWhileLoading && icon.status === Image.Loading ? ImageLoader.defaultCurrency().source : ImageLoader.emptyCoin(icon).source
            }
        }
    }

    Column {
        id: column
        x: 12
        y: 12
        width: box.width - 24
        spacing: 14
        Item {
            id: _amountField
            width: parent.width
            height: Math.max(ScreenUtil.h(28), amount.height)
            Row {
                anchors.verticalCenter: parent.verticalCenter
                spacing: 6
                CoinIcon { objectName: "visaOutboundTokenIcon"; anchors.verticalCenter: parent.verticalCenter; url: box.tokenLogo }
                Text {
                    textFormat: Text.PlainText
                    anchors.verticalCenter: parent.verticalCenter
                    text: "USDT"
                    color: AppTheme.colors.textPrimary
                    font.pointSize: ScreenUtil.pxFont(14)
                    font.weight: Font.Medium
                }
            }
            TextInput {
                id: amount
                objectName: "visaOutboundAmountInput"
                property string accepted: ""
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                width: box._amountInputMaxWidth
                horizontalAlignment: TextInput.AlignRight
                clip: true
                inputMethodHints: Qt.ImhFormattedNumbersOnly
                validator: VisaOutboundAmountValidator { decimalPlaces: box.decimals; maxWidth: box._amountInputMaxWidth; font: measure.font }
                color: box.baseColor
                font.weight: Font.Medium
                font.pointSize: ScreenUtil.pxFont(box._sharedAmountFontSize)
                Component.onCompleted: { amount.text = box.flow ? box.flow.amountText : ""; amount.accepted = amount.text }
                onTextChanged: box._onAmountChanged()
                Text {
                    textFormat: Text.PlainText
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
            id: _fiatEstimateRow
            width: parent.width
            height: Math.max(ScreenUtil.h(28), estimateText.implicitHeight)
            Row {
                anchors.verticalCenter: parent.verticalCenter
                spacing: 4
                CoinIcon { objectName: "visaOutboundFiatIcon"; anchors.verticalCenter: parent.verticalCenter; url: box.fiatLogo; defaultWhileLoading: true }
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    objectName: "visaOutboundFiatCode"
                    textFormat: Text.PlainText
                    text: box.fiatCode
                    color: AppTheme.colors.textPrimary
                    font.pointSize: ScreenUtil.pxFont(14)
                    font.weight: Font.Medium
                }
                ThemedImage {
                    objectName: "visaOutboundFiatArrow"
                    anchors.verticalCenter: parent.verticalCenter
                    visible: box.fiatTappable
                    width: 12
                    height: 12
                    source: "assets/ravu_images/asset/caret_down.svg"
                    tint: AppTheme.colors.textSecondary
                }
            }
            Text {
                id: estimateText
                objectName: "visaOutboundEstimate"
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                width: box._amountInputMaxWidth
                horizontalAlignment: Text.AlignRight
                elide: Text.ElideNone
                clip: true
                maximumLineCount: 1
                textFormat: Text.PlainText
                text: box.estimate
                color: box.baseColor
                font.weight: Font.Medium
                font.pointSize: ScreenUtil.pxFont(box._sharedAmountFontSize)
            }
            MouseArea {
                anchors.fill: parent
                enabled: box.fiatTappable
                onClicked: box.fiatTapped()
            }
        }
    }
}

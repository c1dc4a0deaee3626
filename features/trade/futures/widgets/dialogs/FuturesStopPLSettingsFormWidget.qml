import QtQuick
import QtQuick.Layouts
import App
import App.features.trade

// The TP/SL settings form: TP and SL sections (trigger, change percentage, order price with its
// market/limit box, footer sentence), and for a part of a position the quantity, slider and maximum.
ColumnLayout {
    id: root
    objectName: "futuresStopPLSettingsForm"
    property int marketType: 2
    property int tabType: 0
    property var position: ({})
    property FuturesStopPLSettingsFormWidgetState form: FuturesStopPLSettingsFormWidgetState {
        coinType: root.marketType
        tabType: root.tabType
        position: root.position
        Component.onCompleted: start()
    }
    signal confirmEnabledChanged(bool enabled)
    spacing: 10

    Connections {
        target: root.form
        function onConfirmEnabledChanged() { root.confirmEnabledChanged(root.form.confirmEnabled) }
    }

    // Each numeric input is the shared futures input box: floating label, unit, the form's filter.
    component Field: FuturesInputView {
        id: field
        property string value
        property int type: 0
        property bool editable: true
        Layout.fillWidth: true
        fieldName: "stopPLInput_" + field.type
        enabled: field.editable
        unitEmphasised: field.unit === "%"
        formatters: [{ formatText: (old, t) => root.form.filterEdit(field.type, old, t) }]
        text: field.value
        // A refused key rewrites the text and ends the binding: bound again, so the field goes
        // on showing the figures the form writes (a trigger from a percentage).
        onChanged: (typed) => {
            root.form.edit(field.type, typed)
            field.text = Qt.binding(() => field.value)
        }
        onHasFocusChanged: root.form.focusChanged(field.type, field.hasFocus)
    }

    component Section: ColumnLayout {
        id: section
        property bool profit: true
        Layout.fillWidth: true
        spacing: 8
        RowLayout {
            Layout.fillWidth: true
            Text { textFormat: Text.PlainText; text: Lt.text(section.profit ? "futures_take_profit" : "futures_stop_loss"); font.pointSize: ScreenUtil.spFont(13); font.weight: Font.Medium; color: AppTheme.colors.textPrimary }
            Item { Layout.fillWidth: true }
            Row {
                objectName: "stopPLPriceKind"
                visible: section.profit
                spacing: 2
                Text {
                    objectName: "stopPLPriceKindTitle"
                    textFormat: Text.PlainText
                    text: root.form.priceTypeTitle
                    font.pointSize: ScreenUtil.spFont(12)
                    color: AppTheme.colors.textSecondary
                }
                SafeSvgAsset {
                    anchors.verticalCenter: parent.verticalCenter
                    width: 10; height: 10
                    path: "assets/images/common/ic_arrow_down_single.svg"
                    colorFilter: AppTheme.colors.textSecondary
                }
                TapHandler { onTapped: root.form.showCoinSelectedPrice() }
            }
        }
        RowLayout {
            Layout.fillWidth: true
            spacing: 8
            Field {
                Layout.preferredWidth: 3
                label: Lt.text(section.profit ? "futures_tp_trigger" : "futures_stop_trigger_price")
                unit: "USDT"
                type: section.profit ? 0 : 3
                value: section.profit ? root.form.pTrigger : root.form.lTrigger
            }
            Field {
                objectName: section.profit ? "stopPLProfitPercent" : "stopPLLossPercent"
                Layout.preferredWidth: 1
                label: Lt.text(section.profit === root.form.isLong ? "futures_increase" : "futures_decrease")
                unit: "%"
                type: section.profit ? 2 : 5
                value: section.profit ? root.form.pUpdown : root.form.lUpdown
            }
        }
        Text {
            objectName: section.profit ? "stopPLProfitError" : "stopPLLossError"
            visible: text.length > 0
            Layout.fillWidth: true
            wrapMode: Text.Wrap
            textFormat: Text.PlainText
            text: section.profit ? root.form.pError : root.form.lError
            font.pointSize: ScreenUtil.spFont(11)
            // Red whatever the user's rise and fall colours.
            color: AppTheme.colors.errorDefault
        }
        RowLayout {
            visible: root.form.showOrderPrice
            Layout.fillWidth: true
            spacing: 8
            Field {
                readonly property bool atMarket: section.profit ? root.form.pMarket : root.form.lMarket
                Layout.preferredWidth: 3
                editable: !atMarket
                label: atMarket ? Lt.text(section.profit ? "market_profit" : "market_stop")
                                : Lt.text(section.profit ? "futures_stop_profit_entrust_price" : "futures_sl_order")
                unit: atMarket ? "" : root.form.priceUnit
                type: section.profit ? 1 : 4
                value: section.profit ? root.form.pDelegate : root.form.lDelegate
            }
            Rectangle {
                objectName: section.profit ? "stopPLProfitKind" : "stopPLLossKind"
                readonly property bool atMarket: section.profit ? root.form.pMarket : root.form.lMarket
                Layout.preferredWidth: 1
                Layout.fillWidth: true
                implicitHeight: 44
                radius: 6
                color: AppTheme.colors.cardBg1
                // The order-input style, medium for market and regular for limit.
                Text {
                    readonly property textStyle kindStyle: FuturesTextStyles.orderInputStyle(AppTheme.colors)
                    anchors.centerIn: parent
                    textFormat: Text.PlainText
                    text: parent.atMarket ? Lt.text("market_price") : Lt.text(section.profit ? "limit_price" : "limit_order")
                    font.family: kindStyle.fontFamily
                    font.pointSize: ScreenUtil.spFont(12)
                    font.weight: parent.atMarket ? kindStyle.fontWeight : Font.Normal
                    color: kindStyle.color
                }
                TapHandler { onTapped: section.profit ? root.form.toggleProfitMarket() : root.form.toggleLossMarket() }
            }
        }
        Text {
            objectName: section.profit ? "stopPLProfitFooter" : "stopPLLossFooter"
            Layout.fillWidth: true
            wrapMode: Text.Wrap
            // The values stand out of the sentence; every piece is escaped, the coin unit comes from the server.
            textFormat: Text.RichText
            text: {
                const spans = section.profit ? root.form.pFooterSpans : root.form.lFooterSpans
                let out = ""
                for (let i = 0; i < spans.length; ++i) {
                    const t = spans[i].text.replace(/&/g, "&amp;").replace(/</g, "&lt;").replace(/>/g, "&gt;")
                    if (spans[i].role === 0) {
                        out += t
                        continue
                    }
                    const c = spans[i].role === 1 ? AppTheme.colors.textPrimary
                            : spans[i].text === "--" ? AppTheme.colors.textSecondary
                            : spans[i].text.indexOf("-") >= 0 ? AppTheme.colors.negative : AppTheme.colors.positive
                    out += "<font color=\"" + c + "\"><span style=\"font-weight:500\">" + t + "</span></font>"
                }
                return SafeMarkup.styled(out)
            }
            font.pointSize: ScreenUtil.spFont(11)
            color: AppTheme.colors.textSecondary
        }
    }

    Section { profit: true }
    Section { profit: false }

    ColumnLayout {
        visible: root.form.showQuantity
        Layout.fillWidth: true
        spacing: 8
        Field { label: Lt.text("count"); unit: root.form.amountUnit; type: 6; value: root.form.amounts }
        AppSliderBar {
            objectName: "stopPLSlider"
            Layout.fillWidth: true
            Layout.preferredHeight: 28
            maxValue: 100
            minValue: 0
            unit: "%"
            initialValue: root.form.sliderPercent / 100
            onChanged: (amount) => root.form.sliderMoved(amount)
        }
        Text {
            objectName: "stopPLMax"
            textFormat: Text.PlainText
            text: Lt.text("futures_max_count") + "：" + root.form.maxAmountsText + " " + root.form.amountUnit
            font.pointSize: ScreenUtil.spFont(11)
            color: AppTheme.colors.textSecondary
        }
    }
}

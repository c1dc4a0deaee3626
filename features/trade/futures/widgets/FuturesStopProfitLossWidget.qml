import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import App
import App.features.trade

// TP/SL on entry: the "TP/SL" box, then either the two trigger prices with the price kind that
// triggers them, or the summary of the advanced settings made for this order.
ColumnLayout {
    id: root
    objectName: "futuresStopProfitLossWidget"
    property int marketType: 2
    property FuturesStopProfitLossWidgetState tpSl: FuturesStopProfitLossWidgetState { marketType: root.marketType }
    signal tpSlToggled(bool on)
    signal priceKindsChosen(int takeProfitKind, int stopLossKind)
    spacing: 8

    Connections {
        target: root.tpSl
        function onTpSlToggled(on) { root.tpSlToggled(on) }
        function onPriceKindsChosen(tp, sl) { root.priceKindsChosen(tp, sl) }
    }

    component TriggerInput: Rectangle {
        id: input
        property string value
        property string hint
        property string kindTitle
        signal edited(string text)
        signal focusLeft()
        signal kindTapped()
        Layout.fillWidth: true
        Layout.preferredHeight: ScreenUtil.w(36)
        radius: 4
        color: AppTheme.colors.inputBackground
        NumberTextInputFormatter { id: anyDigits; decimalDigits: 16 }
        // The filter applies to what the user types only: a price the form writes back is shown
        // whole and never comes back as if typed.
        onValueChanged: show(value)
        Component.onCompleted: show(value)
        function show(t) {
            if (priceField.text === t)
                return
            priceField.validator = null
            priceField.text = t
            priceField.validator = anyDigits
        }
        TextField {
            id: priceField
            objectName: input.objectName + "Field"
            anchors.left: parent.left
            anchors.right: kind.left
            anchors.top: parent.top
            anchors.bottom: parent.bottom
            leftPadding: 10
            rightPadding: 4
            verticalAlignment: TextInput.AlignVCenter
            placeholderText: input.hint
            placeholderTextColor: AppTheme.colors.textSecondary
            inputMethodHints: Qt.ImhFormattedNumbersOnly | Qt.ImhNoPredictiveText
            validator: anyDigits
            color: AppTheme.colors.textPrimary
            font.pointSize: ScreenUtil.spFont(12)
            font.weight: Font.Medium
            background: Item {}
            onTextEdited: input.edited(text)
            onActiveFocusChanged: if (!activeFocus) input.focusLeft()
        }
        Row {
            id: kind
            objectName: input.objectName + "Kind"
            anchors.right: parent.right
            anchors.rightMargin: 8
            anchors.verticalCenter: parent.verticalCenter
            spacing: 2
            Text { textFormat: Text.PlainText; text: input.kindTitle; font.pointSize: ScreenUtil.spFont(11); color: AppTheme.colors.textPrimary }
            SafeSvgAsset {
                anchors.verticalCenter: parent.verticalCenter
                width: 10; height: 10
                path: "assets/images/common/ic_arrow_down_single.svg"
                colorFilter: AppTheme.colors.textPrimary
            }
            TapHandler { onTapped: input.kindTapped() }
        }
    }

    AppCheckboxUnderlineView {
        objectName: "futuresTpSlSwitch"
        checked: root.tpSl.enabled
        label: Lt.text("futures_tp_sl")
        onChanged: root.tpSl.toggle()
        onLabelTap: root.tpSl.showNotice()
    }
    TriggerInput {
        objectName: "futuresTp"
        visible: root.tpSl.enabled && !root.tpSl.advanced
        value: root.tpSl.tpText
        hint: Lt.text("futures_take_profit")
        kindTitle: root.tpSl.tpKindTitle
        onEdited: (t) => root.tpSl.editTp(t)
        onFocusLeft: root.tpSl.tpFocusChanged(false)
        onKindTapped: root.tpSl.chooseKind(true)
    }
    TriggerInput {
        objectName: "futuresSl"
        visible: root.tpSl.enabled && !root.tpSl.advanced
        value: root.tpSl.slText
        hint: Lt.text("futures_stop_loss")
        kindTitle: root.tpSl.slKindTitle
        onEdited: (t) => root.tpSl.editSl(t)
        onFocusLeft: root.tpSl.slFocusChanged(false)
        onKindTapped: root.tpSl.chooseKind(false)
    }
    ColumnLayout {
        objectName: "futuresTpSlSummary"
        visible: root.tpSl.enabled && root.tpSl.advanced
        Layout.fillWidth: true
        Layout.topMargin: 6
        spacing: 6
        Repeater {
            model: root.tpSl.summary
            delegate: RowLayout {
                required property var modelData
                objectName: "futuresTpSlSummary_" + modelData.key
                Layout.fillWidth: true
                Text { textFormat: Text.PlainText; text: modelData.title; font.pointSize: ScreenUtil.spFont(11); color: AppTheme.colors.textSecondary }
                Text {
                    Layout.fillWidth: true
                    horizontalAlignment: Text.AlignRight
                    elide: Text.ElideLeft
                    textFormat: Text.PlainText
                    text: modelData.value
                    font.pointSize: ScreenUtil.spFont(11)
                    color: AppTheme.colors.textPrimary
                }
            }
        }
    }
}

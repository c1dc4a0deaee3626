import QtQuick
import QtQuick.Layouts
import App
import App.features.trade

// What every calculator tab shows: the contract, the long/short switch, the leverage field and
// slider, the tab's rows and its results. Figures come from FuturesCalculatorState.
Flickable {
    id: root
    property int coinType: 2
    property alias calculator: calc.calculator
    readonly property FuturesCalculatorState calcState: calc
    contentHeight: column.implicitHeight + 32
    boundsBehavior: Flickable.StopAtBounds
    clip: true

    FuturesCalculatorState {
        id: calc
        marketType: root.coinType
    }

    // A press in the content outside the fields (a tap, or the start of a drag) closes the keyboard; the
    // press goes on to the list, so it still scrolls.
    MouseArea {
        objectName: "calculatorContentPress"
        width: root.width
        height: Math.max(root.height, root.contentHeight)
        onPressed: (mouse) => { root.forceActiveFocus(); mouse.accepted = false }
    }

    readonly property var rowSpecs: calc.calculator === 0
        ? [{"hint": Lt.text("count"), "unit": calc.quantityUnit, "arrow": true},
           {"hint": Lt.text("openPrice"), "unit": calc.priceUnit, "arrow": false},
           {"hint": Lt.text("closing_price"), "unit": calc.priceUnit, "arrow": false}]
        : calc.calculator === 1
        ? [{"hint": Lt.text("count"), "unit": calc.quantityUnit, "arrow": true},
           {"hint": Lt.text("openPrice"), "unit": calc.priceUnit, "arrow": false},
           {"hint": Lt.text("futures_roi"), "unit": "%", "arrow": false}]
        : [{"hint": Lt.text("count"), "unit": calc.quantityUnit, "arrow": true},
           {"hint": Lt.text("openPrice"), "unit": calc.priceUnit, "arrow": false}]

    ColumnLayout {
        id: column
        x: 16
        y: 16
        width: root.width - 32
        spacing: 16

        CalculatorHeaderSymbol {
            symbolName: calc.contractName
            contractType: " " + calc.contractKind
            maxWidth: column.width
        }

        // Long/short switch over the side all three tabs share.
        CalculatorLongShortWidget {
            Layout.fillWidth: true
            isShort: calc.isShort
            onSideChosen: (toShort) => calc.isShort = toShort
        }

        // Leverage field: minus, the value with "X", plus; whole numbers from 1 to 100.
        FocusAmountField {
            id: leverField
            objectName: "calculatorLeverage"
            Layout.fillWidth: true
            step: "1"
            minimum: "1"
            maximum: "100"
            initialValue: String(calc.leverage)
            suffix: "X"
            onValueChanged: (v) => {
                const n = parseInt(v)
                calc.setLeverage(isNaN(n) ? 1 : n)
            }
            // The slider moved: its leverage shows in the field.
            Connections {
                target: calc
                function onChanged() { leverField.setValue(calc.leverage) }
            }
        }
        AppSliderBar {
            objectName: "calculatorLeverageSlider"
            Layout.fillWidth: true
            Layout.preferredHeight: 28
            maxValue: calc.maxLeverage
            initialValue: calc.leverage / Math.max(1, calc.maxLeverage)
            unit: "X"
            onChanged: (amount) => calc.setLeverage(Math.max(1, amount))
        }

        Repeater {
            model: root.rowSpecs
            delegate: CalculatorInputRowWidget {
                required property int index
                required property var modelData
                Layout.fillWidth: true
                rowIndex: index
                hint: modelData.hint
                unit: modelData.unit
                text: calc.rows[index]
                isShowUnitArrow: modelData.arrow
                onEdited: (typed) => calc.setRow(index, typed)
                onTapUnit: if (modelData.arrow) calc.chooseUnit()
            }
        }

        Text {
            Layout.topMargin: 8
            text: Lt.text("calculator_result")
            font.pointSize: ScreenUtil.spFont(16)
            font.weight: Font.DemiBold
            color: AppTheme.colors.textPrimary
        }
        Repeater {
            model: calc.resultLabels
            delegate: RowLayout {
                id: result
                required property int index
                required property string modelData
                objectName: "calculatorResult_" + index
                Layout.fillWidth: true
                Text {
                    textFormat: Text.PlainText
                    text: result.modelData
                    font.pointSize: ScreenUtil.spFont(14)
                    color: AppTheme.colors.textSecondary
                }
                Item { Layout.fillWidth: true }
                Text {
                    objectName: "calculatorResultText_" + result.index
                    textFormat: Text.PlainText
                    text: calc.results[result.index] || ""
                    font.pointSize: ScreenUtil.spFont(14)
                    font.weight: Font.Medium
                    color: AppTheme.colors.textPrimary
                }
            }
        }
        Text {
            Layout.fillWidth: true
            text: Lt.text("calculator_result_info")
            wrapMode: Text.Wrap
            font.pointSize: ScreenUtil.spFont(12)
            color: AppTheme.colors.textTertiary
        }
    }
}

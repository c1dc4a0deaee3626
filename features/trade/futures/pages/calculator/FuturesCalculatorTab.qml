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
        Rectangle {
            id: track
            objectName: "calculatorLongShort"
            Layout.fillWidth: true
            height: 36
            radius: height / 2
            color: AppTheme.colors.cardBg1
            // A light shadow under the pill.
            Rectangle {
                objectName: "calculatorSideShadow"
                width: indicator.width
                height: indicator.height
                x: indicator.x
                y: indicator.y + 1
                radius: indicator.radius
                color: "#1A000000" // fixed shadow tint
            }
            Rectangle {
                id: indicator
                objectName: "calculatorSideIndicator"
                width: parent.width / 2 - 4
                height: parent.height - 4
                y: 2
                x: calc.isShort ? parent.width / 2 + 2 : 2
                radius: height / 2
                // The brand colour for Buy Long, a fixed red for Sell Short.
                color: calc.isShort ? "#FFFC495C" : AppTheme.colors.themeNormal // fixed side colour
            }
            Row {
                anchors.fill: parent
                Repeater {
                    model: [Lt.text("make_long"), Lt.text("make_short")]
                    delegate: Item {
                        id: sideTab
                        required property int index
                        required property string modelData
                        readonly property bool selected: (index === 1) === calc.isShort
                        objectName: index === 0 ? "calculatorLong" : "calculatorShort"
                        width: track.width / 2
                        height: track.height
                        Text {
                            anchors.centerIn: parent
                            textFormat: Text.PlainText
                            text: sideTab.modelData
                            font.pointSize: ScreenUtil.spFont(14)
                            font.weight: Font.Medium
                            objectName: sideTab.objectName + "Label"
                            // Dark on the light brand fill, white on the red one, so the chosen side reads.
                            color: !sideTab.selected ? AppTheme.colors.textSecondary : calc.isShort ? AppTheme.colors.white : AppTheme.colors.textBlackFixed
                        }
                        MouseArea { anchors.fill: parent; onClicked: calc.isShort = sideTab.index === 1 }
                    }
                }
            }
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
            delegate: Rectangle {
                id: row
                required property int index
                required property var modelData
                objectName: "calculatorRow_" + index
                Layout.fillWidth: true
                height: 44
                radius: 8
                color: AppTheme.colors.cardBg1
                AppTextField {
                    objectName: "calculatorRowText_" + row.index
                    anchors.left: parent.left
                    anchors.leftMargin: 12
                    anchors.right: unitArea.left
                    anchors.verticalCenter: parent.verticalCenter
                    hintText: row.modelData.hint
                    inputMethodHints: Qt.ImhFormattedNumbersOnly
                    font.pointSize: ScreenUtil.spFont(14)
                    text: calc.rows[row.index]
                    onChanged: (typed) => calc.setRow(row.index, typed)
                }
                Row {
                    id: unitArea
                    objectName: "calculatorRowUnit_" + row.index
                    anchors.right: parent.right
                    anchors.rightMargin: 12
                    anchors.verticalCenter: parent.verticalCenter
                    height: 20
                    spacing: 6
                    Rectangle { visible: row.modelData.arrow; width: 1; height: 12; color: AppTheme.colors.dividerColor; anchors.verticalCenter: parent.verticalCenter }
                    Text {
                        textFormat: Text.PlainText
                        text: row.modelData.unit
                        font.pointSize: ScreenUtil.spFont(14)
                        color: AppTheme.colors.textPrimary
                    }
                    SafeSvgAsset {
                        visible: row.modelData.arrow
                        anchors.verticalCenter: parent.verticalCenter
                        width: 10; height: 10
                        path: "assets/images/common/ic_arrow_down_single.svg"
                        colorFilter: AppTheme.colors.textPrimary
                    }
                }
                MouseArea {
                    anchors.fill: unitArea
                    onClicked: { root.forceActiveFocus(); if (row.modelData.arrow) calc.chooseUnit() }
                }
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

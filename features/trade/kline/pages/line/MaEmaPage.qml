import QtQuick
import App
import App.features.trade

// The MA or EMA page: ten lines, each with a tick, a period and a colour.
IndicatorPageFrame {
    id: root

    property alias indicatorName: page.indicatorName
    readonly property alias controller: page

    objectName: "maEmaPage"
    title: page.indicatorName
    contentHeight: column.implicitHeight
    onResetTapped: { root.forceActiveFocus(); page.reset() }
    onConfirmTapped: page.confirm()

    MaEmaPageController {
        id: page
        onCloseRequested: WidgetUtils.popHybrid()
        Component.onCompleted: page.load()
    }

    Column {
        id: column
        x: 16
        width: parent.width - 32

        ListHeadView { width: column.width }
        Repeater {
            model: page.lines.length
            delegate: Item {
                id: line
                required property int index
                readonly property var modelData: page.lines[index]
                readonly property real share: (width - 20) / 4
                objectName: "maLine_" + index
                width: column.width
                height: 30 + 24

                RavuAppCheckbox {
                    objectName: "maLineTick_" + line.index
                    y: 12 + 7
                    style: 1
                    size: 16
                    value: line.modelData.isChecked
                    onToggled: { root.forceActiveFocus(); page.tick(line.index) }
                }
                Text {
                    x: 22
                    y: 12
                    height: 30
                    verticalAlignment: Text.AlignVCenter
                    textFormat: Text.PlainText
                    text: page.indicatorName
                    color: AppTheme.colors.textPrimary
                    font.family: AppTheme.fontFamily
                    font.pixelSize: 15
                }
                Rectangle {
                    x: line.share * 2
                    y: 12
                    width: line.share
                    height: 30
                    radius: 3
                    color: AppTheme.colors.inputBackground
                    AppTextField {
                        id: field
                        objectName: "maLineField_" + line.index
                        anchors.fill: parent
                        anchors.leftMargin: 8
                        anchors.rightMargin: 8
                        horizontalAlignment: TextInput.AlignRight
                        inputMethodHints: Qt.ImhDigitsOnly
                        font.pixelSize: 14
                        Component.onCompleted: field.text = line.modelData.text
                        Connections {
                            target: page
                            function onChanged() { field.text = page.lines[line.index].text }
                        }
                        formatters: [{ formatText: (old, t) => NumberInputFilter.format(t, "999", 0) }]
                        onChanged: (t) => page.edit(line.index, t)
                        onHasFocusChanged: {
                            if (field.hasFocus) {
                                field.inputItem.cursorPosition = field.text.length
                                page.focusIn(line.index)
                            } else {
                                page.focusOut(line.index)
                            }
                        }
                    }
                }
                ColorSwatch {
                    objectName: "maLineSwatch_" + line.index
                    x: line.share * 3 + 20
                    y: 12
                    width: line.share
                    color: line.modelData.color
                    onPicked: (top) => KlineSettingsActions.showColorSelectDialog(line.modelData.color, top,
                                                                                  c => page.pickColor(line.index, c))
                }
            }
        }
    }
}

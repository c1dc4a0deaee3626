import QtQuick
import App
import App.features.trade

// The parameter page of one indicator (BOLL, SAR, MACD, KDJ, RSI, WR, OBV or StochRSI).
IndicatorPageFrame {
    id: root

    property alias kind: page.kind
    readonly property alias controller: page

    objectName: "indicatorParamsPage"
    title: page.title
    contentHeight: column.implicitHeight + 19
    onResetTapped: { page.reset(); root.forceActiveFocus() }
    onConfirmTapped: page.confirm()

    IndicatorSettingsPageController {
        id: page
        onCloseRequested: WidgetUtils.popHybrid()
        Component.onCompleted: page.load()
    }

    Column {
        id: column
        x: 16
        y: 3
        width: parent.width - 32

        Repeater {
            // A count keeps the rows (and the text being typed) across changes of the copy.
            model: page.layout === "form" ? page.fields.length : 0
            delegate: RowTitleInput {
                id: row
                required property int index
                readonly property var def: page.fields[index]
                objectName: "field_" + row.def.field
                width: column.width
                title: row.def.label
                maxValue: row.def.max
                decimals: row.def.decimals
                Component.onCompleted: row.text = row.def.text
                onEdited: (t) => { const shown = page.edit(row.def.field, t); if (shown !== t) row.text = shown }
                Connections {
                    target: page
                    function onChanged() { row.text = page.fields[row.index].text }
                }
            }
        }
        Item { width: 1; height: page.layout === "form" ? 4 : 0 }
        Rectangle {
            visible: page.layout === "form"
            width: column.width
            height: 1
            color: AppTheme.colors.inputBackground
        }
        Item { width: 1; height: page.layout === "form" ? 20 : 0 }
        LeftRightTitle {
            visible: page.layout !== "list"
            width: column.width
            leftText: Lt.text("index_line")
            rightText: Lt.text("color")
        }
        ListHeadView {
            visible: page.layout === "list"
            width: column.width
        }
        Item { width: 1; height: 6 }
        Repeater {
            model: page.layout === "list" ? [] : page.colorRows
            delegate: TitleColorSelect {
                required property var modelData
                objectName: "color_" + modelData.field
                width: column.width
                title: modelData.label
                color: modelData.color
                onSelected: (c) => page.pickColor(modelData.field, c)
            }
        }
        Repeater {
            model: page.layout === "list" ? page.colorRows.length : 0
            delegate: RowTitleInputColorSelect {
                id: line
                required property int index
                readonly property var def: page.colorRows[index]
                objectName: "line_" + line.def.valueField
                width: column.width
                title: line.def.label
                color: line.def.color
                Component.onCompleted: line.text = line.def.text
                onEdited: (t) => page.edit(line.def.valueField, t)
                onSelected: (c) => page.pickColor(line.def.field, c)
                Connections {
                    target: page
                    function onChanged() { line.text = page.colorRows[line.index].text }
                }
            }
        }
    }
}

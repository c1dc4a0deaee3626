import QtQuick
import App
import App.features.trade

// The rows the futures detail and history screens share, as components of this file:
//   FuturesDetailRows.LeftTitleRightValue { title: "Mark Price"; value: "1,234.5 USDT" }
// Styles come from FuturesTextStyles with the colours of the theme carrier above the row.
QtObject {
    // Empty vertical space, 10 unless given a height. Positioners skip items without width, so it
    // has one.
    component CellSpace: Item {
        objectName: "cellSpace"
        implicitWidth: 1
        implicitHeight: 10
    }

    // A full-width band in the divider colour, 5 high unless given a height; `margin` insets it
    // at both sides.
    component SpaceLineView: Item {
        id: band
        property real margin: 0
        objectName: "spaceLineView"
        width: band.parent ? band.parent.width : 0
        implicitHeight: 5
        Rectangle {
            objectName: "spaceLineViewBar"
            x: band.margin
            width: Math.max(0, band.width - 2 * band.margin)
            height: band.height
            color: AppTheme.colors.dividerPrimary
        }
    }

    // Title at the start, value (or a component in its place) at the end, on one bottom line. The
    // title gives way and elides when the row is short; 12 stay free after it.
    component LeftTitleRightValue: Item {
        id: row
        property string title
        property string value
        /// Undefined for the primary text colour.
        property var valueColor
        /// Drawn instead of the value text when given.
        property Component valueWidget: null
        property real fontSize: 14
        /// Names of the two texts, for tests and callers.
        property string titleName: "leftTitleRightValueTitle"
        property string valueName: "leftTitleRightValueValue"
        property alias titleItem: titleText
        property alias valueItem: valueText
        objectName: "leftTitleRightValue"
        width: row.parent ? row.parent.width : implicitWidth
        implicitWidth: titleText.implicitWidth + 12 + valueBox.width
        implicitHeight: Math.max(titleText.implicitHeight, valueBox.height)

        FuturesStyleText {
            id: titleText
            objectName: row.titleName
            anchors.left: parent.left
            anchors.bottom: parent.bottom
            width: Math.max(0, Math.min(implicitWidth, row.width - valueBox.width - 12))
            elide: Text.ElideRight
            maximumLineCount: 1
            textStyle: FuturesTextStyles.titleTextStyle(AppTheme.colors)
            size: row.fontSize
            text: row.title
        }
        Item {
            id: valueBox
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            width: row.valueWidget ? widgetLoader.width : Math.min(valueText.implicitWidth, row.width)
            height: row.valueWidget ? widgetLoader.height : valueText.implicitHeight
            FuturesStyleText {
                id: valueText
                objectName: row.valueName
                visible: !row.valueWidget
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                width: parent.width
                horizontalAlignment: Text.AlignRight
                elide: Text.ElideLeft
                maximumLineCount: 1
                textStyle: FuturesTextStyles.valueTextStyle(AppTheme.colors, row.valueColor)
                size: row.fontSize
                text: row.value
            }
            Loader {
                id: widgetLoader
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                active: !!row.valueWidget
                sourceComponent: row.valueWidget
            }
        }
    }

    // Title at the start in the cell title style, value at the end in the cell value style.
    component CellTitleValue: Item {
        id: cell
        property string title
        property string value
        objectName: "cellTitleValue"
        width: cell.parent ? cell.parent.width : implicitWidth
        implicitWidth: cellTitle.implicitWidth + cellValue.implicitWidth
        implicitHeight: Math.max(cellTitle.implicitHeight, cellValue.implicitHeight)
        FuturesStyleText {
            id: cellTitle
            objectName: "cellTitleValueTitle"
            anchors.left: parent.left
            anchors.verticalCenter: parent.verticalCenter
            width: Math.max(0, Math.min(implicitWidth, cell.width - cellValue.width))
            elide: Text.ElideRight
            tight: true
            textStyle: FuturesTextStyles.defaultTitleStyle(AppTheme.colors)
            text: cell.title
        }
        FuturesStyleText {
            id: cellValue
            objectName: "cellTitleValueValue"
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            tight: true
            textStyle: FuturesTextStyles.defaultValueStyle(AppTheme.colors)
            text: cell.value
        }
    }

    // A bordered box 46 high: the title at the start, the values side by side at the end, each in
    // its colour of `valueColors` by position; values past that list take the cell value colour.
    // With `infoOnTap` given the values leave 4.5 of room after them.
    component CellWithBorder: Rectangle {
        id: box
        property string title
        property var values: []
        property var valueColors: []
        property var infoOnTap: null
        readonly property textStyle valueStyle: FuturesTextStyles.defaultValueStyle(AppTheme.colors)
        function valueColorAt(i) {
            const list = box.valueColors || []
            return i < list.length && list[i] !== undefined && list[i] !== null ? list[i] : box.valueStyle.color
        }
        function runText() {
            const values = box.values || []
            let out = ""
            for (let i = 0; i < values.length; ++i) {
                const v = String(values[i]).replace(/&/g, "&amp;").replace(/</g, "&lt;").replace(/>/g, "&gt;")
                out += "<font color=\"" + String(box.valueColorAt(i)) + "\">" + v + "</font>"
            }
            return out
        }
        objectName: "cellWithBorder"
        width: box.parent ? box.parent.width : implicitWidth
        implicitWidth: 28 + boxTitle.implicitWidth + valueRow.implicitWidth
        implicitHeight: 46
        radius: 4
        color: AppTheme.colors.bgCommonPrimary
        border.width: 1
        border.color: AppTheme.colors.bgStrokePrimaryLine
        FuturesStyleText {
            id: boxTitle
            objectName: "cellWithBorderTitle"
            x: 14
            anchors.verticalCenter: parent.verticalCenter
            width: Math.max(0, Math.min(implicitWidth, box.width - 28 - valueRow.width))
            elide: Text.ElideRight
            tight: true
            textStyle: FuturesTextStyles.defaultTitleStyle(AppTheme.colors)
            text: box.title
        }
        // One text run, each value in its own colour (a Repeater inside an inline component crashes
        // this Qt when it creates its delegates).
        FuturesStyleText {
            id: valueRow
            objectName: "cellWithBorderValues"
            anchors.right: parent.right
            anchors.rightMargin: 14 + (box.infoOnTap ? 4.5 : 0)
            anchors.verticalCenter: parent.verticalCenter
            tight: true
            textStyle: box.valueStyle
            textFormat: Text.StyledText
            text: SafeMarkup.styled(box.runText())
        }
    }

    // The symbol line of a history row: medium 14 in a box 24 high, at its bottom left.
    component HistorySymbolText: Item {
        id: sym
        property string text
        objectName: "historySymbolText"
        implicitWidth: symText.implicitWidth
        implicitHeight: 24
        TokenText {
            id: symText
            objectName: "historySymbolTextText"
            anchors.left: parent.left
            anchors.bottom: parent.bottom
            width: Math.min(implicitWidth, sym.width)
            elide: Text.ElideRight
            token: "medium14white78"
            lineHeightMode: Text.FixedHeight
            lineHeight: ScreenUtil.sp(14)
            text: sym.text
        }
    }

    // The order type and side of a history row in the given colour, 11 regular, tight lines.
    component HistoryTypeSideText: Text {
        objectName: "historyTypeSideText"
        font.family: AppTheme.fontFamily
        font.weight: Font.Normal
        font.pointSize: ScreenUtil.spFont(11)
        lineHeightMode: Text.FixedHeight
        lineHeight: ScreenUtil.sp(11)
        color: AppTheme.colors.white78
    }
}

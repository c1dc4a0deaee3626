import QtQuick
import App

// One record tab: its filter header, watched for full visibility, over the rows of its controller.
// kind: "plain" (title, time, amount, status), "transfer" or "trade".
Item {
    id: root
    property QtObject ctl: null
    property string kind: "plain"
    property string prefix: "fund"
    // The key the header's visibility is watched under.
    property string visibilityKey: root.prefix + "_filter_header"
    readonly property var rows: ctl ? ctl.rows : undefined

    VisibilityDetector {
        id: header
        objectName: root.prefix + "FilterHeader"
        key: root.visibilityKey
        width: root.width
        height: 44
        onVisibilityChanged: function(key, fraction) { if (root.ctl) root.ctl.onHeaderVisibility(fraction) }
        Row {
            x: 16
            anchors.verticalCenter: parent.verticalCenter
            spacing: 20
            Repeater {
                model: root.ctl ? root.ctl.filters : []
                Row {
                    required property var modelData
                    objectName: root.prefix + "Filter_" + modelData.key
                    spacing: 4
                    Text {
                        objectName: root.prefix + "FilterText_" + modelData.key
                        textFormat: Text.PlainText
                        text: modelData.label
                        color: AppTheme.colors.textPrimary
                        font.pointSize: ScreenUtil.spFont(13)
                    }
                    ThemedImage {
                        anchors.verticalCenter: parent.verticalCenter
                        width: 10
                        height: 10
                        source: "assets/ravu_images/asset/caret_down.svg"
                        tint: AppTheme.colors.textSecondary
                    }
                    TapHandler { onTapped: root.ctl.tapFilter(modelData.key) }
                }
            }
        }
    }

    EmptyDataWidget {
        objectName: root.prefix + "Empty"
        visible: root.rows !== undefined && root.rows.length === 0
        anchors.top: header.bottom
        anchors.topMargin: 40
        width: parent.width
        message: Lt.text("no_data")
    }

    ListView {
        id: list
        objectName: root.prefix + "List"
        anchors.top: header.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        clip: true
        model: root.rows === undefined ? [] : root.rows
        delegate: Item {
            id: row
            required property var modelData
            required property int index
            objectName: root.prefix + "Row" + index
            width: list.width
            height: body.item ? body.item.implicitHeight + 24 : 0
            Component.onCompleted: root.ctl.onRowBuilt(index)
            Loader {
                id: body
                x: 16
                y: 12
                width: parent.width - 32
                sourceComponent: root.kind === "trade" ? tradeRow : root.kind === "transfer" ? transferRow : plainRow
                property var rowData: row.modelData
                property int rowIndex: row.index
            }
            Rectangle { anchors.bottom: parent.bottom; x: 16; width: parent.width - 32; height: 1; color: AppTheme.colors.dividerColor }
            TapHandler { enabled: root.kind === "plain"; onTapped: root.ctl.openDetail(row.index) }
        }
    }

    Component {
        id: plainRow
        Item {
            readonly property var rowData: parent ? parent.rowData : ({})
            readonly property int rowIndex: parent ? parent.rowIndex : -1
            implicitHeight: Math.max(left.implicitHeight, right.implicitHeight)
            Column {
                id: left
                spacing: 4
                width: parent.width * 0.55
                Text {
                    objectName: root.prefix + "RowTitle" + rowIndex
                    width: parent.width
                    textFormat: Text.PlainText
                    text: rowData.title || ""
                    elide: Text.ElideRight
                    color: AppTheme.colors.textPrimary
                    font.pointSize: ScreenUtil.spFont(14)
                    font.weight: Font.Medium
                }
                Text { textFormat: Text.PlainText
                    objectName: root.prefix + "RowTime" + rowIndex
                    text: rowData.time || ""
                    color: AppTheme.colors[rowData.timeRole || "textTertiary"]
                    font.pointSize: ScreenUtil.spFont(12)
                }
            }
            Column {
                id: right
                anchors.right: parent.right
                width: parent.width * 0.45
                spacing: 4
                Text {
                    objectName: root.prefix + "RowAmount" + rowIndex
                    width: parent.width
                    horizontalAlignment: Text.AlignRight
                    textFormat: Text.PlainText
                    text: rowData.amount || ""
                    elide: Text.ElideLeft
                    color: AppTheme.colors[rowData.amountRole || "textPrimary"]
                    font.pointSize: ScreenUtil.spFont(14)
                    font.weight: Font.Medium
                }
                Text {
                    objectName: root.prefix + "RowStatus" + rowIndex
                    visible: rowData.status !== undefined
                    width: parent.width
                    horizontalAlignment: Text.AlignRight
                    maximumLineCount: 2
                    wrapMode: Text.Wrap
                    elide: Text.ElideRight
                    textFormat: Text.PlainText
                    text: rowData.status || ""
                    color: AppTheme.colors[rowData.statusRole || "textTertiary"]
                    font.pointSize: ScreenUtil.spFont(12)
                }
            }
        }
    }

    Component {
        id: transferRow
        Item {
            readonly property var rowData: parent ? parent.rowData : ({})
            readonly property int rowIndex: parent ? parent.rowIndex : -1
            implicitHeight: Math.max(tl.implicitHeight, tr.implicitHeight)
            Column {
                id: tl
                width: parent.width * 0.6
                spacing: 4
                Row {
                    spacing: 6
                    Text {
                        objectName: root.prefix + "RowFrom" + rowIndex
                        textFormat: Text.PlainText
                        text: rowData.from || ""
                        // Each account name takes up to half the column, on at most two lines.
                        width: Math.min(implicitWidth, (tl.width - 26) / 2)
                        wrapMode: Text.Wrap
                        maximumLineCount: 2
                        elide: Text.ElideRight
                        color: AppTheme.colors.textPrimary
                        font.pointSize: ScreenUtil.spFont(14)
                    }
                    ThemedImage {
                        anchors.verticalCenter: parent.verticalCenter
                        width: 14
                        height: 14
                        source: "assets/ravu_images/transfer/transfer_arrow_right.svg"
                        tint: AppTheme.colors.textSecondary
                    }
                    Text {
                        objectName: root.prefix + "RowTo" + rowIndex
                        textFormat: Text.PlainText
                        text: rowData.to || ""
                        // Each account name takes up to half the column, on at most two lines.
                        width: Math.min(implicitWidth, (tl.width - 26) / 2)
                        wrapMode: Text.Wrap
                        maximumLineCount: 2
                        elide: Text.ElideRight
                        color: AppTheme.colors.textPrimary
                        font.pointSize: ScreenUtil.spFont(14)
                    }
                }
                Text { textFormat: Text.PlainText
                    objectName: root.prefix + "RowTime" + rowIndex
                    text: rowData.time || ""
                    color: AppTheme.colors[rowData.timeRole || "textTertiary"]
                    font.pointSize: ScreenUtil.spFont(12)
                }
            }
            Text {
                id: tr
                objectName: root.prefix + "RowAmount" + rowIndex
                anchors.right: parent.right
                width: parent.width * 0.4
                horizontalAlignment: Text.AlignRight
                elide: Text.ElideLeft
                textFormat: Text.PlainText
                text: rowData.amount || ""
                color: AppTheme.colors.textPrimary
                font.pointSize: ScreenUtil.spFont(14)
                font.weight: Font.Medium
            }
        }
    }

    Component {
        id: tradeRow
        Column {
            readonly property var rowData: parent ? parent.rowData : ({})
            readonly property int rowIndex: parent ? parent.rowIndex : -1
            // The fill's lines stand 12 apart.
            spacing: 12
            Row {
                spacing: 8
                Text {
                    objectName: root.prefix + "RowPair" + rowIndex
                    textFormat: Text.PlainText
                    text: rowData.pair || ""
                    color: AppTheme.colors.textPrimary
                    font.pointSize: ScreenUtil.spFont(15)
                    font.weight: Font.Bold
                }
                Rectangle {
                    anchors.verticalCenter: parent.verticalCenter
                    width: sideTag.implicitWidth + 8
                    height: sideTag.implicitHeight + 2
                    radius: 3
                    readonly property color tagColor: rowData.sell ? "#FC495C" : "#7FE9FA" // fixed side colour
                    color: Qt.rgba(tagColor.r, tagColor.g, tagColor.b, 0.15)
                    Text {
                        id: sideTag
                        objectName: root.prefix + "RowSide" + rowIndex
                        anchors.centerIn: parent
                        textFormat: Text.PlainText
                        text: rowData.side || ""
                        color: rowData.sell ? "#FC495C" : "#00B7D4" // fixed side colour
                        font.pointSize: ScreenUtil.spFont(10)
                    }
                }
            }
            Repeater {
                model: rowData.lines || []
                Item {
                    required property var modelData
                    required property int index
                    width: parent.width
                    height: 18
                    Text {
                        objectName: root.prefix + "RowLabel" + rowIndex + "_" + index
                        textFormat: Text.PlainText
                        text: modelData[0]
                        color: AppTheme.colors.textSecondary
                        font.pointSize: ScreenUtil.spFont(12)
                    }
                    Text {
                        objectName: root.prefix + "RowLine" + rowIndex + "_" + index
                        anchors.right: parent.right
                        textFormat: Text.PlainText
                        text: modelData[1]
                        color: modelData[2] ? "#00B7D4" : AppTheme.colors.textPrimary
                        font.pointSize: ScreenUtil.spFont(12)
                    }
                }
            }
        }
    }
}

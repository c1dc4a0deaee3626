import QtQuick
import App
import App.features.trade

// The latest trades, newest first: time, price in the side's colour, amount. Its sizes are logical
// pixels, not scaled with the screen width.
Column {
    id: root
    objectName: "klineTradeRecordPage"
    // A row model by field: a new trade is inserted on top, the rows below keep their delegates.
    property RoleListModel records: null
    property string quoteCoin: ""
    /// The trades have been read: with none, the rows read "--" instead of shimmering.
    property bool loaded: false

    Item {
        width: parent.width
        height: 28
        Text {
            objectName: "klineTradeHeaderTime"
            anchors.left: parent.left; anchors.leftMargin: 16
            anchors.verticalCenter: parent.verticalCenter
            text: Lt.text("time")
            font.family: AppTheme.fontFamily; font.pointSize: ScreenUtil.pxFont(10)
            color: AppTheme.colors.textTertiary
        }
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.verticalCenter: parent.verticalCenter
            textFormat: Text.PlainText
            text: Lt.text("price_with_unit").replace("%1$s", root.quoteCoin.toUpperCase())
            font.family: AppTheme.fontFamily; font.pointSize: ScreenUtil.pxFont(10)
            color: AppTheme.colors.textTertiary
        }
        Text {
            anchors.right: parent.right; anchors.rightMargin: 16
            anchors.verticalCenter: parent.verticalCenter
            text: Lt.text("count")
            font.family: AppTheme.fontFamily; font.pointSize: ScreenUtil.pxFont(10)
            color: AppTheme.colors.textTertiary
        }
    }
    Repeater {
        model: root.records
        delegate: Item {
            id: row
            required property int index
            required property string time
            required property string price
            required property string amount
            required property bool isSell
            objectName: "klineTradeRow_" + index
            width: root.width
            height: 22
            Text {
                anchors.left: parent.left; anchors.leftMargin: 16
                anchors.verticalCenter: parent.verticalCenter
                textFormat: Text.PlainText
                text: row.time
                font.family: AppTheme.fontFamily; font.pointSize: ScreenUtil.pxFont(12)
                color: AppTheme.colors.textSecondary
            }
            Text {
                objectName: "klineTradePrice_" + row.index
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.verticalCenter: parent.verticalCenter
                textFormat: Text.PlainText
                text: row.price
                font.family: AppTheme.fontFamily; font.pointSize: ScreenUtil.pxFont(12)
                color: row.isSell ? AppTheme.colors.negative : AppTheme.colors.positive
            }
            Text {
                anchors.right: parent.right; anchors.rightMargin: 16
                anchors.verticalCenter: parent.verticalCenter
                textFormat: Text.PlainText
                text: row.amount
                font.family: AppTheme.fontFamily; font.pointSize: ScreenUtil.pxFont(12)
                color: AppTheme.colors.textPrimary
            }
        }
    }
    // Until the first trades, 30 shimmering rows; a market without trades shows 30 rows of "--".
    readonly property int recordCount: records ? records.count : 0
    Column {
        objectName: "klineTradeEmpty"
        visible: root.recordCount === 0 && root.loaded
        width: root.width
        Repeater {
            model: root.recordCount === 0 && root.loaded ? 30 : 0
            delegate: Item {
                required property int index
                objectName: "klineTradeEmptyRow_" + index
                width: root.width
                height: 25
                Text {
                    textFormat: Text.PlainText
                    anchors.left: parent.left; anchors.leftMargin: 16
                    anchors.verticalCenter: parent.verticalCenter
                    text: "--"
                    font.pointSize: ScreenUtil.pxFont(12)
                    color: AppTheme.colors.textSecondary
                }
                Text {
                    textFormat: Text.PlainText
                    anchors.horizontalCenter: parent.horizontalCenter
                    anchors.verticalCenter: parent.verticalCenter
                    text: "--"
                    font.pointSize: ScreenUtil.pxFont(12)
                    color: AppTheme.colors.positive
                }
                Text {
                    textFormat: Text.PlainText
                    anchors.right: parent.right; anchors.rightMargin: 16
                    anchors.verticalCenter: parent.verticalCenter
                    text: "--"
                    font.pointSize: ScreenUtil.pxFont(12)
                    color: AppTheme.colors.textPrimary
                }
            }
        }
    }
    IntoShimmer {
        objectName: "klineTradePlaceholder"
        visible: root.recordCount === 0 && !root.loaded
        width: root.width
        height: visible ? 30 * 25 : 0
        Column {
            width: root.width
            Repeater {
                model: root.recordCount === 0 && !root.loaded ? 30 : 0
                delegate: Item {
                    width: root.width
                    height: 25
                    Text {
                        textFormat: Text.PlainText
                        anchors.left: parent.left; anchors.leftMargin: 16
                        anchors.verticalCenter: parent.verticalCenter
                        text: "----- --:--:--"
                        font.pointSize: ScreenUtil.pxFont(12)
                        color: AppTheme.colors.textTertiary
                    }
                    Text {
                        textFormat: Text.PlainText
                        anchors.horizontalCenter: parent.horizontalCenter
                        anchors.verticalCenter: parent.verticalCenter
                        text: "------"
                        font.pointSize: ScreenUtil.pxFont(12)
                        color: AppTheme.colors.positive
                    }
                    Text {
                        textFormat: Text.PlainText
                        anchors.right: parent.right; anchors.rightMargin: 16
                        anchors.verticalCenter: parent.verticalCenter
                        text: "------"
                        font.pointSize: ScreenUtil.pxFont(12)
                        color: AppTheme.colors.textTertiary
                    }
                }
            }
        }
    }
}

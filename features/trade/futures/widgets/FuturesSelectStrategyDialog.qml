import QtQuick
import App

// A short list of named choices, each with its explanation in parentheses, the current one ticked
// (time in force of a limit order); closed with {"index": i}.
Rectangle {
    id: root
    objectName: "futuresSelectStrategyDialog"
    property string title
    property var rows: []
    implicitWidth: 375
    implicitHeight: column.implicitHeight + 32
    color: AppTheme.colors.pageSecondary
    radius: 12

    Column {
        id: column
        y: 16
        width: parent.width
        Text {
            x: 16
            width: parent.width - 32
            textFormat: Text.PlainText
            text: root.title
            elide: Text.ElideRight
            font.pointSize: ScreenUtil.spFont(18)
            font.weight: Font.DemiBold
            color: AppTheme.colors.textPrimary
            bottomPadding: 8
        }
        Repeater {
            model: root.rows
            delegate: Item {
                id: row
                required property var modelData
                required property int index
                objectName: "futuresStrategy_" + index
                width: column.width
                height: 48
                Row {
                    x: 16
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 4
                    Text {
                        textFormat: Text.PlainText
                        text: row.modelData.name
                        font.pointSize: ScreenUtil.spFont(14)
                        font.weight: Font.Medium
                        color: AppTheme.colors.textPrimary
                    }
                    Text {
                        textFormat: Text.PlainText
                        text: "(" + row.modelData.explanation + ")"
                        font.pointSize: ScreenUtil.spFont(14)
                        color: AppTheme.colors.textSecondary
                    }
                }
                SafeSvgAsset {
                    objectName: "futuresStrategySelected_" + row.index
                    visible: !!row.modelData.selected
                    anchors.right: parent.right
                    anchors.rightMargin: 16
                    anchors.verticalCenter: parent.verticalCenter
                    width: 14
                    height: 14
                    path: "assets/images/common/ic_checked_green.svg"
                }
                MouseArea { anchors.fill: parent; onClicked: Router.back({ "index": row.index }) }
            }
        }
    }
}

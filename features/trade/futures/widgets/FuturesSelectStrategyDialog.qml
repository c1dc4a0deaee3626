import QtQuick
import App

// A short list of named choices, each with its explanation in parentheses, the current one ticked
// (time in force of a limit order); closed with {"index": i}.
Item {
    id: root
    objectName: "futuresSelectStrategyDialog"
    property var rows: []
    implicitWidth: 375
    implicitHeight: column.implicitHeight + 16

    Column {
        id: column
        width: parent.width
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
                MouseArea { anchors.fill: parent; onClicked: Router.closeBottomSheet({ "index": row.index }) }
            }
        }
    }
}

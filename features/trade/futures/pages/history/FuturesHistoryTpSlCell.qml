import QtQuick
import App
import App.features.trade

// A finished TP/SL order: contract with status, tags with the time, and its triggers.
Item {
    id: root
    objectName: "futuresHistoryTpSlCell"
    property string contractName
    property string status
    property string time
    property var tagTexts: []
    property var tagRoles: []
    property var lineTitles: []
    property var lineValues: []
    property var lineRoles: []
    signal tapped()
    implicitHeight: column.implicitHeight + 24 + 1

    CustomInkWell { anchors.fill: parent; onTap: root.tapped() }
    Column {
        id: column
        x: 16
        y: 12
        width: root.width - 32
        spacing: 8
        Item {
            width: column.width
            height: name.implicitHeight
            Text {
                id: name
                objectName: "tpSlCellName"
                textFormat: Text.PlainText
                text: root.contractName
                font.pointSize: ScreenUtil.spFont(14)
                font.weight: Font.Medium
                color: AppTheme.colors.textPrimary
            }
            Text {
                objectName: "tpSlCellStatus"
                anchors.right: parent.right
                anchors.rightMargin: 20
                anchors.verticalCenter: parent.verticalCenter
                textFormat: Text.PlainText
                text: root.status
                font.pointSize: ScreenUtil.spFont(12)
                color: AppTheme.colors.textTertiary
            }
            SafeSvgAsset {
                objectName: "tpSlCellArrow"
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                width: 16; height: 16
                path: "assets/images/icon_arrow_right.svg"
            }
        }
        Row {
            spacing: 8
            FuturesHistoryTags { texts: root.tagTexts; roles: root.tagRoles }
            Text {
                textFormat: Text.PlainText
                text: root.time
                font.pointSize: ScreenUtil.spFont(12)
                color: AppTheme.colors.textTertiary
            }
        }
        FuturesHistoryLines { width: column.width; titles: root.lineTitles; values: root.lineValues; roles: root.lineRoles; namePrefix: "tpSlLine" }
    }
    Rectangle {
        anchors.bottom: parent.bottom
        width: parent.width
        height: 1
        color: AppTheme.colors.dividerColor
    }
}

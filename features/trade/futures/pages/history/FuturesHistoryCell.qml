import QtQuick
import App
import App.features.trade

// A finished order (limit, liquidation or take-over): contract with status, tags and the figures
// of its kind.
Item {
    id: root
    objectName: "futuresHistoryCell"
    property string contractName
    property string status
    property bool showStatus: false
    property bool tappable: false
    property var tagTexts: []
    property var tagRoles: []
    property var lineTitles: []
    property var lineValues: []
    property var lineRoles: []
    signal tapped()
    implicitHeight: column.implicitHeight + 24 + 1

    CustomInkWell {
        anchors.fill: parent
        enabled: root.tappable
        onTap: root.tapped()
    }
    Column {
        id: column
        x: 16
        y: 12
        width: root.width - 32
        spacing: 8
        Item {
            id: firstRow
            width: column.width
            height: name.implicitHeight
            Text {
                id: name
                objectName: "historyCellName"
                textFormat: Text.PlainText
                text: root.contractName
                font.pointSize: ScreenUtil.spFont(14)
                font.weight: Font.Medium
                color: AppTheme.colors.textPrimary
            }
            Text {
                objectName: "historyCellStatus"
                visible: root.showStatus
                anchors.right: parent.right
                anchors.rightMargin: 18
                anchors.verticalCenter: parent.verticalCenter
                textFormat: Text.PlainText
                text: root.status
                font.pointSize: ScreenUtil.spFont(12)
                color: AppTheme.colors.textTertiary
            }
            SafeSvgAsset {
                objectName: "historyCellArrow"
                visible: root.showStatus
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                width: 14; height: 14
                path: "assets/images/common/ic_arrow_right.svg"
                colorFilter: AppTheme.colors.textTertiary
            }
        }
        FuturesHistoryTags { texts: root.tagTexts; roles: root.tagRoles }
        FuturesHistoryLines { width: column.width; titles: root.lineTitles; values: root.lineValues; roles: root.lineRoles }
    }
    Rectangle {
        anchors.bottom: parent.bottom
        width: parent.width
        height: 1
        color: AppTheme.colors.dividerColor
    }
}

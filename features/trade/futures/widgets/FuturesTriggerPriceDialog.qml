import QtQuick
import QtQuick.Layouts
import App

// The price kind that triggers a trigger order: mark, latest, index; closed with the tapped kind.
Rectangle {
    id: root
    objectName: "futuresTriggerPriceDialog"
    property var rows: []
    implicitWidth: 375
    implicitHeight: column.implicitHeight + 10
    color: AppTheme.colors.pageSecondary
    radius: 12

    Column {
        id: column
        y: 5
        width: parent.width
        Repeater {
            model: root.rows
            delegate: Item {
                id: row
                required property var modelData
                objectName: "futuresTriggerKind_" + modelData.code
                width: column.width
                height: label.implicitHeight + 24
                Text {
                    id: label
                    x: 16
                    anchors.verticalCenter: parent.verticalCenter
                    textFormat: Text.PlainText
                    text: row.modelData.title
                    font.pointSize: ScreenUtil.spFont(14)
                    color: AppTheme.colors.textPrimary
                }
                SafeSvgAsset {
                    objectName: "futuresTriggerKindSelected"
                    visible: !!row.modelData.selected
                    anchors.right: parent.right
                    anchors.rightMargin: 16
                    anchors.verticalCenter: parent.verticalCenter
                    width: 12
                    height: 12
                    path: "assets/images/common/ic_checked_green.svg"
                }
                MouseArea { anchors.fill: parent; onClicked: Router.back({ "code": row.modelData.code }) }
            }
        }
    }
}

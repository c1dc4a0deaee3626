import QtQuick
import App

// Where a scanned sign-in comes from: IP address, location ("-" when unknown) and device, one line
// each with an ellipsis.
Rectangle {
    id: root

    property string ipAddress
    property string location
    property string device

    objectName: "scanLoginLocationCard"
    width: parent ? parent.width : 343
    height: rows.implicitHeight + 32
    radius: 12
    color: AppTheme.colors.cardBg1
    Column {
        id: rows
        x: 16
        y: 16
        width: parent.width - 32
        spacing: 14
        Repeater {
            model: [
                { "name": "ipValue", "label": Lt.text("ip_address"), "value": root.ipAddress },
                { "name": "locationValue", "label": Lt.text("location"),
                  "value": root.location.length > 0 ? root.location : "-" },
                { "name": "deviceValue", "label": Lt.text("device"), "value": root.device }
            ]
            delegate: Item {
                required property var modelData
                width: rows.width
                height: 20
                StyledText {
                    pixelSize: 14
                    id: label
                    anchors.left: parent.left
                    anchors.verticalCenter: parent.verticalCenter
                    width: parent.width * 0.4
                    elide: Text.ElideRight
                    text: modelData.label
                    color: AppTheme.colors.textSecondary
                }
                StyledText {
                    pixelSize: 14
                    objectName: modelData.name
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    width: parent.width * 0.58
                    horizontalAlignment: Text.AlignRight
                    elide: Text.ElideRight
                    text: modelData.value
                    weight: "medium"
                    color: AppTheme.colors.textPrimary
                }
            }
        }
    }
}

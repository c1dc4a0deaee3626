import QtQuick
import App
import App.features.trade

// The head of an order detail: contract name, tags and, on the right, the status.
Item {
    id: root
    property var detail: ({})
    implicitHeight: column.implicitHeight + 24

    Column {
        id: column
        x: 16
        y: 12
        spacing: 8
        Text {
            objectName: "detailName"
            textFormat: Text.PlainText
            text: root.detail.name || ""
            font.pointSize: ScreenUtil.spFont(16)
            font.weight: Font.Medium
            color: AppTheme.colors.textPrimary
        }
        FuturesHistoryTags { tags: root.detail.tags || [] }
    }
    Text {
        objectName: "detailStatus"
        anchors.right: parent.right
        anchors.rightMargin: 16
        anchors.verticalCenter: parent.verticalCenter
        textFormat: Text.PlainText
        text: root.detail.status || ""
        font.pointSize: ScreenUtil.spFont(12)
        color: AppTheme.colors.textTertiary
    }
}

import QtQuick
import App

// One letter of the notice list: its title (grey once read), its date and an arrow.
Item {
    id: root

    property var item: ({})
    property int index: 0
    signal tapped()

    objectName: "messageItem"
    width: parent ? parent.width : 0
    implicitHeight: column.implicitHeight + 24
    height: implicitHeight

    CustomInkWell {
        objectName: "messageItemTap_" + root.index
        anchors.fill: parent
        onTap: root.tapped()
    }

    Column {
        id: column
        x: 16
        y: 12
        width: parent.width - 32 - arrow.width - 8
        spacing: 8
        StyledText {
            objectName: "messageItemTitle"
            width: parent.width
            text: root.item.title || ""
            weight: "medium"
            pixelSize: 14
            maximumLineCount: 2
            elide: Text.ElideRight
            wrapMode: Text.Wrap
            color: root.item.unread ? AppTheme.colors.textPrimary : "#FF808080"
        }
        StyledText {
            objectName: "messageItemDate"
            text: root.item.date || ""
            pixelSize: 12
            color: AppTheme.colors.textSecondary
        }
    }

    ThemedImage {
        id: arrow
        anchors.right: parent.right
        anchors.rightMargin: 16
        anchors.verticalCenter: parent.verticalCenter
        width: 12
        height: 12
        source: "assets/images/common/ic_arrow_right.svg"
        tint: AppTheme.colors.textTertiary
    }
}

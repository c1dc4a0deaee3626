import QtQuick
import App

// One sent or claimed packet: its picture, the greeting, the time with the validity (sent) or the
// sender (claimed), and the status with the amount. Greetings and names are others' texts.
Rectangle {
    id: row
    property var item: ({})
    property bool showSender: false
    property bool bordered: false
    signal tapped()

    width: parent ? parent.width : ScreenUtil.w(343)
    height: content.implicitHeight + (row.bordered ? ScreenUtil.h(32) : ScreenUtil.h(24))
    radius: row.bordered ? ScreenUtil.r(12) : 0
    color: "transparent"
    border.width: row.bordered ? 1 : 0
    border.color: AppTheme.colors.dividerPrimary

    ThemedImage {
        id: icon
        x: row.bordered ? ScreenUtil.w(16) : 0
        anchors.verticalCenter: parent.verticalCenter
        width: ScreenUtil.w(40)
        height: ScreenUtil.w(40)
        source: "assets/image/" + (AppTheme.isDarkMode ? "dark/" : "light/")
                + (row.item.isReceived ? "icon_red_package_have" : "icon_red_package_lq") + ".png"
    }
    Column {
        id: content
        anchors.left: icon.right
        anchors.leftMargin: ScreenUtil.w(12)
        anchors.right: parent.right
        anchors.rightMargin: row.bordered ? ScreenUtil.w(16) : 0
        anchors.verticalCenter: parent.verticalCenter
        spacing: ScreenUtil.w(6)
        Text {
            objectName: "rowBlessing"
            width: parent.width
            text: row.item.blessing || ""
            textFormat: Text.PlainText
            elide: Text.ElideRight
            maximumLineCount: 1
            color: AppTheme.colors.textPrimary
            font.pointSize: ScreenUtil.spFont(14)
            font.weight: Font.Medium
        }
        Item {
            width: parent.width
            height: timeText.implicitHeight
            Text {
                id: timeText
                textFormat: Text.PlainText
                text: row.item.timeText || ""
                color: AppTheme.colors.textSecondary
                font.pointSize: ScreenUtil.spFont(12)
            }
            Text {
                objectName: "rowValidity"
                anchors.right: parent.right
                width: Math.min(implicitWidth, parent.width - timeText.width - ScreenUtil.w(8))
                horizontalAlignment: Text.AlignRight
                elide: Text.ElideRight
                textFormat: Text.PlainText
                text: row.showSender ? (row.item.senderName ? Lt.message("red_package_from", [row.item.senderName]) : "")
                                     : (row.item.validityText || "")
                color: row.showSender ? AppTheme.colors.textSecondary
                                      : (row.item.isValid ? "#FF05C28C" : "#FFA0A3A7")
                font.pointSize: ScreenUtil.spFont(12)
            }
        }
        Item {
            width: parent.width
            height: statusText.implicitHeight
            Text {
                id: statusText
                objectName: "rowStatus"
                textFormat: Text.PlainText
                text: row.item.statusText || ""
                // The validity's grey, in both themes.
                color: "#FFA0A3A7"
                font.pointSize: ScreenUtil.spFont(12)
            }
            Text {
                objectName: "rowAmount"
                anchors.right: parent.right
                width: Math.min(implicitWidth, parent.width - statusText.width - ScreenUtil.w(8))
                horizontalAlignment: Text.AlignRight
                elide: Text.ElideLeft
                textFormat: Text.PlainText
                text: row.item.amount || ""
                color: AppTheme.colors.textPrimary
                font.pointSize: ScreenUtil.spFont(13)
                font.weight: Font.Medium
            }
        }
    }
    MouseArea { anchors.fill: parent; onClicked: row.tapped() }
}

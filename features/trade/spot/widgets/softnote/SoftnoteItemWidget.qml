import QtQuick
import App

// One note as a card: picture, name (and "Frozen"), face amount, serial number.
Rectangle {
    id: root
    property var note: ({})
    readonly property bool frozen: note.frozen === true
    implicitWidth: ScreenUtil.w(343)
    implicitHeight: ScreenUtil.h(56)
    radius: ScreenUtil.r(4)
    color: AppTheme.colors.pageTertiary

    // The note picture, its frozen form for a frozen note.
    ThemedImage {
        id: picture
        objectName: "softnotePicture"
        x: ScreenUtil.w(10)
        anchors.verticalCenter: parent.verticalCenter
        width: ScreenUtil.w(40); height: ScreenUtil.w(32)
        source: AppThemeData.asset(root.frozen ? "assets/icons/softnote_frozen_logo.webp" : "assets/icons/softnote_logo.webp")
    }
    Column {
        anchors.left: picture.right
        anchors.leftMargin: ScreenUtil.w(10)
        anchors.right: parent.right
        anchors.rightMargin: ScreenUtil.w(10)
        anchors.verticalCenter: parent.verticalCenter
        spacing: ScreenUtil.h(4)
        Item {
            width: parent.width
            height: nameRow.height
            Row {
                id: nameRow
                spacing: ScreenUtil.w(6)
                Text {
                    textFormat: Text.PlainText
                    text: root.note.cardName || "-"
                    font.pointSize: ScreenUtil.spFont(13)
                    font.weight: Font.Medium
                    color: root.frozen ? AppTheme.colors.textTertiary : AppTheme.colors.textPrimary
                }
                TipsText {
                    visible: root.frozen
                    message: Lt.text("frozen")
                    level: "warn"
                    fontSize: ScreenUtil.sp(10)
                }
            }
            Text {
                anchors.right: parent.right
                textFormat: Text.PlainText
                text: root.note.amountText || "-"
                font.pointSize: ScreenUtil.spFont(13)
                font.weight: Font.Medium
                color: root.frozen ? AppTheme.colors.textTertiary : AppTheme.colors.textPrimary
            }
        }
        Text {
            textFormat: Text.PlainText
            text: root.note.nftId || "-"
            font.pointSize: ScreenUtil.spFont(11)
            color: root.frozen ? AppTheme.colors.textTertiary : AppTheme.colors.textSecondary
        }
    }
}

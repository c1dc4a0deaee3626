import QtQuick
import App

// A row of the card forms that is chosen, not typed (document type, dates): title, the value or
// its hint, a down arrow; a tap opens the choice.
Column {
    id: root

    property string title
    property string hint
    property string value
    signal tapped()

    spacing: 6

    StyledText { width: root.width; wrapMode: Text.Wrap; text: root.title; pixelSize: ScreenUtil.sp(13); color: AppTheme.colors.textSecondary }
    Rectangle {
        width: root.width
        height: 48
        radius: 4
        color: AppTheme.colors.cardBg1
        StyledText {
            objectName: root.objectName + "Text"
            x: 12
            width: parent.width - 48
            anchors.verticalCenter: parent.verticalCenter
            elide: Text.ElideRight
            text: root.value !== "" ? root.value : root.hint
            color: root.value !== "" ? AppTheme.colors.textPrimary : AppTheme.colors.textSecondary
        }
        ThemedImage {
            anchors.right: parent.right
            anchors.rightMargin: 12
            anchors.verticalCenter: parent.verticalCenter
            width: 16
            height: 16
            source: "assets/images/common/ic_arrow_down.svg"
        }
        MouseArea { anchors.fill: parent; onClicked: root.tapped() }
    }
}

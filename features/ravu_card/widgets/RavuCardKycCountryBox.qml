import QtQuick
import App

// The country choice of the card forms: flag, name and a down arrow; the whole box is the tap area.
Rectangle {
    id: root

    property string countryName: ""
    property string countryFlag: ""
    property string hint
    signal tapped()

    width: parent ? parent.width : 0
    height: 48
    radius: 4
    color: AppTheme.colors.cardBg1

    Row {
        x: 12
        anchors.verticalCenter: parent.verticalCenter
        spacing: 8
        NetImageWidget {
            visible: root.countryName !== ""
            width: 18
            height: 18
            radius: 9
            url: root.countryFlag
        }
        StyledText {
            objectName: root.objectName + "Text"
            width: root.width - 72
            elide: Text.ElideRight
            text: root.countryName !== "" ? root.countryName : root.hint
            color: root.countryName !== "" ? AppTheme.colors.textPrimary : AppTheme.colors.textSecondary
        }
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

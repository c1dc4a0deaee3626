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
    height: ScreenUtil.w(48)
    radius: ScreenUtil.r(4)
    color: AppTheme.colors.cardBg1

    Row {
        x: ScreenUtil.w(12)
        anchors.verticalCenter: parent.verticalCenter
        spacing: ScreenUtil.w(8)
        NetImageWidget {
            visible: root.countryName !== ""
            width: ScreenUtil.w(18)
            height: ScreenUtil.w(18)
            radius: ScreenUtil.r(9)
            url: root.countryFlag
        }
        StyledText {
            objectName: root.objectName + "Text"
            width: root.width - ScreenUtil.w(72)
            elide: Text.ElideRight
            text: root.countryName !== "" ? root.countryName : root.hint
            color: root.countryName !== "" ? AppTheme.colors.textPrimary : AppTheme.colors.textSecondary
        }
    }
    ThemedImage {
        anchors.right: parent.right
        anchors.rightMargin: ScreenUtil.w(12)
        anchors.verticalCenter: parent.verticalCenter
        width: ScreenUtil.w(16)
        height: ScreenUtil.w(16)
        source: "assets/images/common/ic_arrow_down.svg"
    }
    MouseArea { anchors.fill: parent; onClicked: root.tapped() }
}

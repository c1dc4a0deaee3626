import QtQuick
import App

// The group pages' app-bar "Add": a plus icon and the label, in the accent colour.
Row {
    id: root

    signal tapped()

    spacing: ScreenUtil.w(2)
    Item {
        objectName: "imAddIcon"
        anchors.verticalCenter: parent.verticalCenter
        width: ScreenUtil.w(16)
        height: width
        Rectangle { anchors.centerIn: parent; width: parent.width * 0.75; height: ScreenUtil.w(1.5); radius: height / 2; color: AppTheme.colors.themeNormal }
        Rectangle { anchors.centerIn: parent; width: ScreenUtil.w(1.5); height: parent.height * 0.75; radius: width / 2; color: AppTheme.colors.themeNormal }
    }
    StyledText {
        anchors.verticalCenter: parent.verticalCenter
        text: Lt.text("im_text_7")
        weight: "medium"
        pixelSize: ScreenUtil.sp(14)
        color: AppTheme.colors.themeNormal
    }
    TapHandler { onTapped: root.tapped() }
}

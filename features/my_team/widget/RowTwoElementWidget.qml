import QtQuick
import App

// One option of a single-choice sheet: the label, a check at the end when chosen, a divider.
Column {
    id: root
    property string text
    property bool checked
    property string checkName
    signal tap()
    spacing: ScreenUtil.w(10)
    bottomPadding: ScreenUtil.h(16)
    Item {
        width: parent.width; height: ScreenUtil.h(22)
        StyledText { anchors.verticalCenter: parent.verticalCenter; text: root.text; pixelSize: ScreenUtil.sp(16); color: AppTheme.colors.textPrimary }
        Image {
            objectName: root.checkName
            visible: root.checked
            anchors.right: parent.right; anchors.verticalCenter: parent.verticalCenter; width: ScreenUtil.w(14); height: ScreenUtil.w(14); sourceSize.width: ScreenUtil.w(14)
            source: "qrc:/assets/images/my_team/my_team_single_check_img.svg"
        }
    }
    Rectangle { width: parent.width; height: 0.5; color: "#FFEAEBEC" }
    TapHandler { onTapped: root.tap() }
}

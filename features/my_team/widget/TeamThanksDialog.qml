import QtQuick
import App

// The thanks after a thumbs-up on the report.
Column {
    objectName: "teamThanksDialog"
    width: (Window.width > 0 ? Window.width : 375) - ScreenUtil.w(68)
    spacing: ScreenUtil.w(10)
    Item {
        width: parent.width; height: ScreenUtil.h(28)
        Rectangle {
            objectName: "teamThanksClose"
            anchors.right: parent.right; width: ScreenUtil.w(28); height: ScreenUtil.w(28); radius: ScreenUtil.r(14); color: "#F2F3F4"
            Image { anchors.centerIn: parent; width: ScreenUtil.w(24); height: ScreenUtil.w(24); sourceSize.width: ScreenUtil.w(24); source: "qrc:/assets/images/my_team/my_team_black_close_img.svg" }
            TapHandler { onTapped: Router.closeDialog() }
        }
    }
    Image { anchors.horizontalCenter: parent.horizontalCenter; width: ScreenUtil.w(120); height: ScreenUtil.w(90); sourceSize.width: ScreenUtil.w(120); source: "qrc:/assets/images/my_team/my_team_good_evaluate_img.svg" }
    StyledText { width: parent.width; wrapMode: Text.Wrap; horizontalAlignment: Text.AlignHCenter; text: Lt.text("my_team_text_20"); pixelSize: ScreenUtil.sp(12); color: "#070808" }
}

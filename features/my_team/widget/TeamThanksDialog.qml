import QtQuick
import App

// The thanks after a thumbs-up on the report.
Column {
    objectName: "teamThanksDialog"
    width: (Window.width > 0 ? Window.width : 375) - 68
    spacing: 10
    Item {
        width: parent.width; height: 28
        Rectangle {
            objectName: "teamThanksClose"
            anchors.right: parent.right; width: 28; height: 28; radius: 14; color: "#F2F3F4"
            Image { anchors.centerIn: parent; width: 24; height: 24; sourceSize.width: 24; source: "qrc:/assets/images/my_team/my_team_black_close_img.svg" }
            TapHandler { onTapped: Router.closeDialog() }
        }
    }
    Image { anchors.horizontalCenter: parent.horizontalCenter; width: 120; height: 90; sourceSize.width: 120; source: "qrc:/assets/images/my_team/my_team_good_evaluate_img.svg" }
    StyledText { width: parent.width; wrapMode: Text.Wrap; horizontalAlignment: Text.AlignHCenter; text: Lt.text("my_team_text_20"); pixelSize: ScreenUtil.sp(12); color: "#070808" }
}

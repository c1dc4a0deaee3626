import QtQuick
import App

// The toast after copying an id: the tick over its text (the order id's by default).
Column {
    property string text: Lt.text("my_team_text_47")
    objectName: "teamCopiedToast"
    spacing: 6
    Image { anchors.horizontalCenter: parent.horizontalCenter; width: 24; height: 24; sourceSize.width: 24; source: "qrc:/assets/images/my_team/my_team_ok_img.svg" }
    StyledText { anchors.horizontalCenter: parent.horizontalCenter; text: parent.text; pixelSize: ScreenUtil.sp(16); color: "#070808" }
}

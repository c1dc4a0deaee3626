import QtQuick
import App

// The toast after copying an order id or, with its own text, colour and gap, a member's UID.
Column {
    property string text: Lt.text("my_team_text_47")
    property color textColor: "#070808"
    property real gap: ScreenUtil.w(6)

    objectName: "teamCopiedToast"
    spacing: gap
    Image { anchors.horizontalCenter: parent.horizontalCenter; width: ScreenUtil.w(24); height: ScreenUtil.w(24); sourceSize.width: ScreenUtil.w(24); source: "qrc:/assets/images/my_team/my_team_ok_img.svg" }
    StyledText { objectName: "teamCopiedToastText"; anchors.horizontalCenter: parent.horizontalCenter; text: parent.text; pixelSize: ScreenUtil.sp(16); color: parent.textColor }
}

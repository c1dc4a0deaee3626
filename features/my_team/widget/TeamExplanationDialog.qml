import QtQuick
import App
import App.features.account

// The explanation dialog of the team pages: a bold title over a divider, the text, a divider and
// a full-width "OK" that closes it.
Column {
    id: root
    property string title
    property string text
    objectName: "teamExplanationDialog"
    width: (Window.width > 0 ? Window.width : 375) - 68
    spacing: 12
    StyledText { objectName: "teamExplanationTitle"; text: root.title; weight: "bold"; pixelSize: ScreenUtil.sp(16); color: "#070808" }
    Rectangle { width: parent.width; height: 0.5; color: "#EAEBEC" }
    StyledText { objectName: "teamExplanationText"; width: parent.width; wrapMode: Text.Wrap; text: root.text; pixelSize: ScreenUtil.sp(14); color: "#808080" }
    Item { width: 1; height: 8 }
    Rectangle { width: parent.width; height: 0.5; color: "#EAEBEC" }
    AuthButton { objectName: "teamExplanationOk"; width: parent.width; buttonHeight: 40; text: Lt.text("ok"); onPressed: Router.closeDialog() }
}

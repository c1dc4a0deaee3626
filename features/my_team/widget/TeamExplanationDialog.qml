import QtQuick
import App
import App.features.account

// The explanation dialog of the team pages: the dialogs' bold title row (its divider unless
// titleLine is off), the text, a divider and a full-width "OK" that closes it. The box is white in
// both themes, so the title row takes the light set.
Column {
    id: root
    property string title
    property string text
    property real titleSize: ScreenUtil.sp(14)
    property bool titleLine: true
    objectName: "teamExplanationDialog"
    width: (Window.width > 0 ? Window.width : 375) - ScreenUtil.w(68)
    spacing: 0
    AppThemeWidget {
        dark: false
        width: root.width
        height: titleRow.height
        MyDialogTitle {
            id: titleRow
            objectName: "teamExplanationTitle"
            width: root.width
            title: root.title
            isTitle: true
            titleSize: root.titleSize
            needLine: root.titleLine
        }
    }
    StyledText { objectName: "teamExplanationText"; width: parent.width; wrapMode: Text.Wrap; text: root.text; pixelSize: ScreenUtil.sp(14); color: "#808080" }
    Item { width: 1; height: ScreenUtil.h(20) }
    Rectangle { width: parent.width; height: 0.5; color: "#EAEBEC" }
    Item { width: 1; height: ScreenUtil.h(12) }
    AuthButton { objectName: "teamExplanationOk"; width: parent.width; buttonHeight: ScreenUtil.h(40); text: Lt.text("ok"); onPressed: Router.closeDialog() }
}

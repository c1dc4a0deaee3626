import QtQuick
import App

// The full report of the income analysis: two seconds of "Generating report...", then the report
// with the two rating buttons, greyed once the signed-in user has rated on this device.
Column {
    id: root
    /// The income analysis page's state, handed over by the page.
    property QtObject analysis: null
    property bool isGenerating: true
    readonly property bool hasRated: _rated
    property bool _rated: false
    objectName: "aiReportWidget"
    width: (Window.width > 0 ? Window.width : 375) - ScreenUtil.w(32)
    spacing: ScreenUtil.w(10)

    Component.onCompleted: root._rated = root.analysis ? root.analysis.hasRated() : false

    Timer { running: root.isGenerating; interval: 2000; onTriggered: root.isGenerating = false }

    MyDialogTitle {
        objectName: "aiReportTitle"
        width: parent.width
        title: Lt.text("my_team_ai_1")
        leftImg: "my_team_ai_img"
        imgPath: "my_team_close_img"
    }
    Column {
        objectName: "aiReportGenerating"
        visible: root.isGenerating
        width: parent.width; spacing: ScreenUtil.w(8); topPadding: ScreenUtil.h(20)
        Image { anchors.horizontalCenter: parent.horizontalCenter; width: ScreenUtil.w(55); height: ScreenUtil.w(55); sourceSize.width: ScreenUtil.w(55); source: "qrc:/assets/images/my_team/my_team_ai_report_img.svg" }
        StyledText { anchors.horizontalCenter: parent.horizontalCenter; text: Lt.text("my_team_"); pixelSize: ScreenUtil.sp(12); color: AppTheme.colors.textPrimary }
    }
    StyledText {
        objectName: "aiReportText"
        visible: !root.isGenerating
        width: parent.width; wrapMode: Text.Wrap
        text: root.analysis ? root.analysis.reportText() : ""; pixelSize: ScreenUtil.sp(14); color: AppTheme.colors.textPrimary
    }
    StyledText { visible: !root.isGenerating; width: parent.width; wrapMode: Text.Wrap; text: Lt.text("my_team_ai"); pixelSize: ScreenUtil.sp(12); color: "#808080" }
    Row {
        visible: !root.isGenerating
        anchors.horizontalCenter: parent.horizontalCenter; spacing: ScreenUtil.w(50)
        Repeater {
            model: [["aiReportGood", "my_team_ai_good_img", true], ["aiReportBad", "my_team_ai_bad_img", false]]
            Rectangle {
                required property var modelData
                objectName: modelData[0]
                width: ScreenUtil.w(45); height: ScreenUtil.w(45); radius: ScreenUtil.r(22.5); color: "transparent"; border.width: 1; border.color: "#EAEBEC"
                // Greyed to the border colour once rated.
                Image {
                    visible: !root.hasRated
                    anchors.centerIn: parent; width: ScreenUtil.w(25); height: ScreenUtil.w(25); sourceSize.width: ScreenUtil.w(25)
                    source: "qrc:/assets/images/my_team/" + modelData[1] + (AppTheme.isDarkMode ? "_dark" : "") + ".svg"
                }
                ThemedImage {
                    objectName: modelData[0] + "Rated"
                    visible: root.hasRated
                    anchors.centerIn: parent; width: ScreenUtil.w(25); height: ScreenUtil.w(25)
                    source: "assets/images/my_team/" + modelData[1] + ".svg"
                    tint: "#EAEBEC"
                }
                TapHandler { onTapped: if (root.analysis) root.analysis.rate(modelData[2], root.hasRated) }
            }
        }
    }
}

import QtQuick
import App
import App.features.ai

// One day's earnings by kind. On the Team tab a day whose report can be opened also offers the
// team daily report of that day.
AiSheetFrame {
    id: root

    property var ctrl: null
    property var sheet: ({})
    readonly property bool teamReport: sheet.tab === 2 && sheet.teamReport === true

    objectName: "aiIncomeDaySheet"
    title: sheet.title || ""

    Column {
        width: parent.width
        spacing: ScreenUtil.w(10)
        Repeater {
            model: root.sheet.rows || []
            Row {
                required property var modelData
                spacing: ScreenUtil.w(4)
                AiLabelText { text: parent.modelData.label + (parent.modelData.label.endsWith(":") ? "" : ":"); size: 14; look: "secondary"; wrapMode: Text.NoWrap }
                AiLabelText { objectName: "aiIncomeDayAmount"; text: parent.modelData.amount; size: 14; wrapMode: Text.NoWrap }
            }
        }
    }
    Row {
        width: parent.width
        spacing: ScreenUtil.w(10)
        AiDialogButton {
            objectName: "aiIncomeDayOk"
            width: root.teamReport ? (parent.width - parent.spacing) / 2 : parent.width
            text: Lt.text("my_team_text_16")
            accent: !root.teamReport
            onPressed: Router.closeBottomSheet()
        }
        AiDialogButton {
            objectName: "aiIncomeDayReport"
            visible: root.teamReport
            width: (parent.width - parent.spacing) / 2
            text: Lt.text("team_daily_report")
            onPressed: {
                const ctrl = root.ctrl
                const time = root.sheet.time
                Router.closeBottomSheet()
                if (ctrl)
                    ctrl.openTeamDaily(time)
            }
        }
    }
}

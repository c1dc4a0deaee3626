import QtQuick
import App

// The period chips every tab shows: the last 7, 30 or 180 days, or the custom range (its label once
// one is chosen). The chip of the shared period is selected on all tabs.
Flickable {
    id: root

    property var ctrl: null
    property int tab: 0

    objectName: "aiIncomePeriodBar" + tab
    height: ScreenUtil.w(30)
    contentWidth: row.width
    flickableDirection: Flickable.HorizontalFlick
    boundsBehavior: Flickable.StopAtBounds
    clip: true

    NumberAnimation { id: toEnd; target: root; property: "contentX"; duration: 400; easing.type: Easing.InOutQuad }
    Connections {
        target: root.ctrl
        function onScrollPeriodBarToEnd(tab) {
            if (tab !== root.tab)
                return
            toEnd.to = Math.max(0, root.contentWidth - root.width)
            toEnd.restart()
        }
    }

    Row {
        id: row
        spacing: ScreenUtil.w(8)
        Repeater {
            model: [
                { "value": 1, "text": Lt.text("last_seven_day") },
                { "value": 2, "text": Lt.text("last_month") },
                { "value": 3, "text": Lt.text("last_six_month") },
                { "value": -1, "text": "" }
            ]
            delegate: Rectangle {
                id: chip
                required property var modelData
                readonly property bool selected: root.ctrl !== null && root.ctrl.timePeriod === modelData.value
                objectName: "aiIncomePeriod" + root.tab + "_" + (modelData.value < 0 ? "custom" : modelData.value)
                width: label.implicitWidth + ScreenUtil.w(20)
                height: root.height
                radius: ScreenUtil.w(4)
                color: selected ? AppTheme.colors.bg3 : "transparent"
                border.width: selected ? 0 : 1
                border.color: AppTheme.colors.borderDefault
                Text {
                    id: label
                    anchors.centerIn: parent
                    textFormat: Text.PlainText
                    text: chip.modelData.value < 0
                          ? (root.ctrl && root.ctrl.customDateText.length > 0 ? root.ctrl.customDateText : Lt.text("my_team_custom_date"))
                          : chip.modelData.text
                    color: chip.selected ? AppTheme.colors.textPrimary : AppTheme.colors.textSecondary
                    font.family: AppTheme.fontFamily
                    font.pointSize: ScreenUtil.spFont(12)
                }
                TapHandler { onTapped: if (root.ctrl) root.ctrl.selectPeriod(chip.modelData.value) }
            }
        }
    }
}

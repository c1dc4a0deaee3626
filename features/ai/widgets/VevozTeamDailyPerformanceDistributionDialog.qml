import QtQuick
import QtQuick.Window
import App
import App.features.ai

// The day's new performance per product: a ring with the selected product in its centre and a
// table; a row's tap selects its product in the report's own list.
Rectangle {
    id: root

    property var ctrl: null
    readonly property var d: root.ctrl ? root.ctrl.distribution : ({ "rows": [] })
    readonly property real screenWidth: Window.width > 0 ? Window.width : ScreenUtil.screenWidth

    function selectedIndex() {
        for (let i = 0; i < root.d.rows.length; ++i)
            if (root.d.rows[i].selected)
                return i
        return -1
    }

    objectName: "teamDailyDistributionDialog"
    width: root.screenWidth - ScreenUtil.w(48)
    height: column.implicitHeight + ScreenUtil.w(40)
    radius: ScreenUtil.w(12)
    color: AppTheme.colors.pageSecondary

    Column {
        id: column
        x: ScreenUtil.w(20)
        y: ScreenUtil.w(20)
        width: parent.width - ScreenUtil.w(40)
        spacing: ScreenUtil.w(12)
        AiLabelText { objectName: "teamDailyDistributionTitle"; anchors.horizontalCenter: parent.horizontalCenter; text: root.d.title || ""; bold: true; size: 16 }
        Item {
            width: parent.width
            height: ScreenUtil.w(156)
            RingChart {
                id: ring
                anchors.centerIn: parent
                width: ScreenUtil.w(156)
                height: width
                values: root.d.rows.map(r => r.value)
                colors: root.d.rows.map(r => r.color !== "" ? r.color : AppTheme.colors.textTertiary)
                selectedIndex: root.selectedIndex()
                holeRadius: 50 * width / 156
                thickness: 20 * width / 156
                selectedExtra: 8 * width / 156
                gap: 1
                startAngle: 30
            }
            Column {
                anchors.centerIn: parent
                AiLabelText { objectName: "teamDailyDistributionCentre"; anchors.horizontalCenter: parent.horizontalCenter; text: root.d.centreName || ""; size: 12 }
                AiLabelText { anchors.horizontalCenter: parent.horizontalCenter; text: root.d.centreShare || ""; size: 14; bold: true }
            }
        }
        Row {
            width: parent.width
            AiLabelText { width: parent.width / 3; text: Lt.text("team_daily_product"); size: 12; look: "secondary" }
            AiLabelText { width: parent.width / 3; horizontalAlignment: Text.AlignHCenter; text: Lt.text("team_daily_quantity") + "(USDT)"; size: 12; look: "secondary" }
            AiLabelText { width: parent.width / 3; horizontalAlignment: Text.AlignRight; text: Lt.text("team_daily_percentage"); size: 12; look: "secondary" }
        }
        Repeater {
            model: root.d.rows
            delegate: Item {
                id: row
                required property var modelData
                required property int index
                objectName: "teamDailyDistributionRow" + row.index
                width: column.width
                height: ScreenUtil.w(28)
                Row {
                    width: parent.width / 3
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: ScreenUtil.w(6)
                    Rectangle {
                        anchors.verticalCenter: parent.verticalCenter
                        width: ScreenUtil.w(8)
                        height: width
                        radius: width / 2
                        color: row.modelData.color !== "" ? row.modelData.color : "transparent"
                        border.width: 1
                        border.color: row.modelData.color !== "" ? row.modelData.color : AppTheme.colors.textTertiary
                    }
                    AiLabelText { text: row.modelData.name; size: 12; look: row.modelData.selected ? "primary" : "secondary" }
                }
                AiLabelText { x: parent.width / 3; width: parent.width / 3; anchors.verticalCenter: parent.verticalCenter; horizontalAlignment: Text.AlignHCenter; text: row.modelData.amount; size: 12 }
                AiLabelText { anchors.right: parent.right; anchors.verticalCenter: parent.verticalCenter; text: row.modelData.share; size: 12 }
                TapHandler { onTapped: root.ctrl.selectDistribution(row.index) }
            }
        }
        XTextButton {
            objectName: "teamDailyDistributionOk"
            width: parent.width
            height: ScreenUtil.w(44)
            backgroundColor: AppTheme.colors.btnPrimary
            onPressed: Router.closeDialog()
            StyledText { text: Lt.text("my_team_text_16"); weight: "medium"; pixelSize: ScreenUtil.sp(14); color: AppTheme.colors.textOnBtn }
        }
    }
}

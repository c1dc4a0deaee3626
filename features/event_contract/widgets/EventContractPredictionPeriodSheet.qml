import QtQuick
import App

// The prediction periods of the current symbol; the chosen one carries a check mark. A tap chooses
// the row (also the one already chosen) and closes the sheet.
EventContractSheetFrame {
    id: root

    property QtObject ctl

    objectName: "ecPeriodSheet"
    title: Lt.text("event_contract_prediction_period_sheet_title")
    closeName: "ecPeriodSheetClose"

    Text {
        visible: root.ctl !== null && root.ctl.periodLabels.length === 0
        width: parent.width
        height: visible ? ScreenUtil.h(60) : 0
        verticalAlignment: Text.AlignVCenter
        horizontalAlignment: Text.AlignHCenter
        text: Lt.text("event_contract_no_available_period")
        color: AppTheme.colors.textTertiary
        font.pointSize: ScreenUtil.spFont(13)
    }
    Repeater {
        model: root.ctl ? root.ctl.periodLabels : []
        delegate: Item {
            id: row
            required property string modelData
            required property int index
            readonly property bool chosen: root.ctl !== null && root.ctl.selectedPeriodIndex === index
            objectName: "ecPeriodRow" + index
            width: parent ? parent.width : 0
            height: ScreenUtil.h(48)
            Text {
                anchors.verticalCenter: parent.verticalCenter
                textFormat: Text.PlainText
                text: row.modelData
                color: AppTheme.colors.textPrimary
                font.pointSize: ScreenUtil.spFont(15)
                font.weight: row.chosen ? Font.DemiBold : Font.Normal
            }
            Rectangle {
                objectName: "ecPeriodSelectedMark" + row.index
                visible: row.chosen
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                width: ScreenUtil.w(18)
                height: width
                radius: width / 2
                color: AppTheme.colors.themeNormal
                // A drawn white check: the font's tick glyph reads as a "v".
                ThemedImage {
                    anchors.centerIn: parent
                    width: parent.width * 0.75
                    height: width
                    source: "assets/image/svg/icon_selected.svg"
                    tint: AppTheme.colors.staticWhite
                }
            }
            Rectangle {
                anchors.bottom: parent.bottom
                width: parent.width
                height: 0.5
                color: AppTheme.colors.dividerColor
            }
            TapHandler {
                onTapped: {
                    const i = row.index
                    if (root.ctl)
                        root.ctl.selectPeriod(i)
                    Router.closeBottomSheet()
                }
            }
        }
    }
}

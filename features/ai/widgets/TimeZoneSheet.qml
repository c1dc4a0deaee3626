import QtQuick
import App
import App.features.ai

// When the AI profits of a day are settled, in the local time of each zone.
AiSheetFrame {
    id: root

    readonly property var controller: binding.safeController
    readonly property var rows: root.controller ? root.controller.rows : []

    objectName: "timeZoneSheet"

    PageControllerBinding {
        id: binding
        typeName: "TimeZoneSheetController"
        createController: false
        deleteOnClose: false
    }

    // The header: the title with the close icon at its right end, then a divider.
    Item {
        objectName: "timeZoneHeader"
        width: parent.width
        height: Math.max(timeZoneTitle.implicitHeight, timeZoneClose.height)
        Text {
            id: timeZoneTitle
            objectName: "timeZoneTitle"
            width: parent.width - timeZoneClose.width - ScreenUtil.w(12)
            anchors.verticalCenter: parent.verticalCenter
            textFormat: Text.PlainText
            text: Lt.text("ai_bot_profit_timezone")
            color: AppTheme.colors.textPrimary
            font.family: AppTheme.fontFamily
            font.weight: Font.DemiBold
            font.pointSize: ScreenUtil.spFont(18)
            wrapMode: Text.Wrap
        }
        ExImage {
            id: timeZoneClose
            objectName: "timeZoneClose"
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            name: "icon_close"
            TapHandler { onTapped: Router.closeBottomSheet() }
        }
    }
    Rectangle { objectName: "timeZoneDivider"; width: parent.width; height: 0.5; color: AppTheme.colors.dividerColor }
    AiLabelText { width: parent.width; text: Lt.text("my_team_ai_bot_utc_info"); look: "secondary"; size: 12 }

    component Cell: Text {
        textFormat: Text.PlainText
        width: (ScreenUtil.screenWidth - ScreenUtil.w(32)) / 4
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        font.family: AppTheme.fontFamily
        font.pointSize: ScreenUtil.spFont(11)
    }
    Row {
        Cell { text: Lt.text("my_team_utc_timezone"); color: AppTheme.colors.textSecondary }
        Cell { text: Lt.text("my_team_compound_interest_pool"); color: AppTheme.colors.textSecondary }
        Cell { text: Lt.text("my_team_ai_bot_earnings"); color: AppTheme.colors.textSecondary }
        Cell { text: Lt.text("my_team_promotion_community_rewards"); color: AppTheme.colors.textSecondary }
    }
    Repeater {
        model: root.rows
        delegate: Row {
            required property var modelData
            required property int index
            objectName: "timeZoneRow" + index
            Cell { text: modelData[0]; color: AppTheme.colors.textPrimary }
            Cell { text: modelData[1]; color: AppTheme.colors.textPrimary }
            Cell { text: modelData[2]; color: AppTheme.colors.textPrimary }
            Cell { text: modelData[3]; color: AppTheme.colors.textPrimary }
        }
    }
}

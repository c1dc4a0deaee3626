import QtQuick
import App

// "/myTeam/main/testpage": a developer page with one button that does nothing.
BasePage {
    id: page
    property string routeName
    objectName: "myTeamTestpage"
    backgroundColor: AppTheme.colors.bgCommonPrimary

    readonly property var typeList: [Lt.text("my_team_text_26"), Lt.text("my_team_text_23"), Lt.text("my_team_text_24"), Lt.text("asset_bill_type_other")]
    readonly property var levelList: [Lt.text("my_team_text_26"), "VIP1", "VIP2", "VIP3", "VIP4", "VIP5", "VIP6"]

    XTextButton {
        objectName: "myTeamTestpageButton"
        backgroundColor: AppTheme.colors.btnPrimary
        x: 16
        y: 50
        width: parent.width - 32
        height: 44
        StyledText { text: "Show Dialog"; color: AppTheme.colors.textOnBtn }
    }
}

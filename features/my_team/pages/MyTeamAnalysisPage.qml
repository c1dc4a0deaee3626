import QtQuick
import App

// "/myTeam/main/analysis": the team analysis with its tabs "By Member" and "By Earnings".
BasePage {
    id: page
    property string routeName
    property int tab: 0
    objectName: "myTeamAnalysisPage"
    backgroundColor: AppTheme.colors.bgCommonPrimary

    appBar: Component {
        CommonAppBar {
            objectName: "myTeamAnalysisAppBar"
            width: parent ? parent.width : ScreenUtil.screenWidth
            title: Lt.text("my_team_team")
            backCallback: function() { Router.back() }
        }
    }

    Item {
        anchors.fill: parent
        Row {
            id: tabs
            x: 15
            height: 40
            spacing: 24
            Repeater {
                model: [Lt.text("my_team_text"), Lt.text("my_team_text_2")]
                delegate: Column {
                    objectName: "myTeamAnalysisTab" + index
                    topPadding: 8
                    spacing: 4
                    StyledText {
                        text: modelData
                        weight: index === page.tab ? "bold" : "regular"
                        pixelSize: ScreenUtil.sp(16)
                        color: index === page.tab ? AppTheme.colors.textPrimary : AppTheme.colors.textSecondary
                    }
                    Rectangle {
                        anchors.horizontalCenter: parent.horizontalCenter
                        width: 16
                        height: 3
                        radius: 1.5
                        color: AppTheme.colors.textPrimary
                        opacity: index === page.tab ? 1 : 0
                    }
                    TapHandler { onTapped: page.tab = index }
                }
            }
        }
        Loader {
            objectName: "myTeamAnalysisBody"
            anchors.top: tabs.bottom
            anchors.bottom: parent.bottom
            width: parent.width
            sourceComponent: page.tab === 0 ? memberTab : earningsTab
        }
        Component { id: memberTab; MyTeamMember {} }
        Component { id: earningsTab; MyTeamRevenue {} }
    }
}

import QtQuick
import App

// "/myTeam/main/levelRule": the level rules as one picture, the same in every language.
BasePage {
    id: page
    property string routeName
    objectName: "myTeamLevelRulePage"
    backgroundColor: AppTheme.colors.bgCommonPrimary

    appBar: Component {
        CommonAppBar {
            objectName: "myTeamLevelRuleAppBar"
            width: parent ? parent.width : ScreenUtil.screenWidth
            title: Lt.text("my_team_level_5")
            backCallback: function() { Router.back() }
        }
    }

    // Still while the picture fits; scrolls only on a screen too short for it.
    Flickable {
        objectName: "myTeamLevelRuleScroll"
        anchors.fill: parent
        contentHeight: picture.height
        interactive: contentHeight > height
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        Image {
            id: picture
            objectName: "myTeamLevelRulePicture"
            width: parent.width
            fillMode: Image.PreserveAspectFit
            source: "qrc:/assets/images/my_team/level_ins.png"
        }
    }
}

pragma Singleton
import QtQuick
import App

// Helpers of the team pages.
QtObject {
    /// The asset path of a team-page icon.
    function urlSpit(name) {
        return "assets/images/my_team/" + name + ".svg"
    }

    /// The team screens' empty view: the no-data picture 40 in from every side of a box as wide as
    /// the screen (or its holder) and 200 high.
    readonly property Component emptyView: Component {
        Item {
            objectName: "myTeamEmptyView"
            width: parent ? parent.width : ScreenUtil.screenWidth
            height: ScreenUtil.h(200)
            Image {
                anchors.fill: parent
                anchors.margins: ScreenUtil.w(40)
                fillMode: Image.PreserveAspectFit
                sourceSize.height: height * 3
                source: "qrc:/assets/images/my_team/my_team_no_data.svg"
            }
        }
    }
}

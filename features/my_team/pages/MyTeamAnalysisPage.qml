import QtQuick
import QtQuick.Controls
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
        // Scrolls sideways when longer labels outgrow the width.
        Flickable {
            id: tabStrip
            objectName: "myTeamAnalysisTabStrip"
            width: parent.width
            height: tabs.height
            contentWidth: tabs.width
            contentHeight: height
            interactive: contentWidth > width
            flickableDirection: Flickable.HorizontalFlick
            boundsBehavior: Flickable.StopAtBounds
            clip: true
            Row {
                id: tabs
                height: ScreenUtil.h(40)
                Repeater {
                    model: [Lt.text("my_team_text"), Lt.text("my_team_text_2")]
                    delegate: Item {
                        objectName: "myTeamAnalysisTab" + index
                        readonly property bool selected: index === page.tab
                        width: label.implicitWidth + ScreenUtil.w(20)
                        height: tabs.height
                        StyledText {
                            id: label
                            x: ScreenUtil.w(10)
                            anchors.verticalCenter: parent.verticalCenter
                            text: modelData
                            weight: parent.selected ? "bold" : "regular"
                            pixelSize: ScreenUtil.sp(16)
                            color: parent.selected ? AppTheme.colors.textPrimary : AppTheme.colors.textSecondary
                        }
                        // As wide as the label it marks.
                        Rectangle {
                            objectName: "myTeamAnalysisIndicator" + index
                            x: label.x
                            anchors.bottom: parent.bottom
                            width: label.width
                            height: ScreenUtil.h(3)
                            radius: ScreenUtil.r(1.5)
                            color: AppTheme.colors.textPrimary
                            visible: parent.selected
                        }
                        TapHandler { onTapped: page.tab = index }
                    }
                }
            }
        }
        Rectangle {
            id: divider
            objectName: "myTeamAnalysisDivider"
            anchors.top: tabStrip.bottom
            width: parent.width
            height: 0.5
            color: "#FFEAEBEC"
        }
        // Both views stay alive: a switch keeps what each has loaded and chosen.
        SwipeView {
            id: body
            objectName: "myTeamAnalysisBody"
            anchors.top: divider.bottom
            anchors.bottom: parent.bottom
            width: parent.width
            clip: true
            onCurrentIndexChanged: page.tab = currentIndex
            MyTeamMember {}
            MyTeamRevenue {}
        }
        // A tab tap moves the view without breaking its own index binding to swipes.
        Connections {
            target: page
            function onTabChanged() {
                if (body.currentIndex !== page.tab)
                    body.setCurrentIndex(page.tab)
            }
        }
    }
}

import QtQuick
import App

// "/myTeam/main/incomeAnalysis": yesterday's team earnings with the day-over-day change, the
// assistant card with "View Full Report", the earnings ring with its legend, the custody blocks
// and the level statistics. Everything is drawn as zeros until the loads have come back.
BasePage {
    id: page
    property string routeName
    objectName: "myTeamIncomeAnalysisPage"
    controllerType: "MyTeamIncomeAnalysisState"
    backgroundColor: AppTheme.colors.bgCommonPrimary
    readonly property QtObject st: page.safeController
    readonly property var v: st ? st.view : ({})

    appBar: Component {
        CommonAppBar {
            objectName: "myTeamIncomeAnalysisAppBar"
            width: parent ? parent.width : ScreenUtil.screenWidth
            title: Lt.text("my_team_text_3")
            backCallback: function() { Router.back() }
        }
    }

    component InfoTitle: Item {
        property string text
        property string which
        width: parent ? parent.width : 0
        height: ScreenUtil.h(28)
        Row {
            anchors.verticalCenter: parent.verticalCenter; spacing: ScreenUtil.w(4)
            StyledText { text: parent.parent.text; weight: "bold"; pixelSize: ScreenUtil.sp(14); color: AppTheme.colors.textPrimary }
            Image { anchors.verticalCenter: parent.verticalCenter; width: ScreenUtil.w(14); height: ScreenUtil.w(14); sourceSize.width: ScreenUtil.w(14); source: "qrc:/assets/images/my_team/my_team_import_img.svg" }
        }
        TapHandler { onTapped: page.st.showExplanation(parent.which) }
    }

    Flickable {
        objectName: "myTeamIncomeAnalysisList"
        anchors.fill: parent
        contentHeight: col.height + ScreenUtil.h(24)
        clip: true
        Column {
            id: col
            x: ScreenUtil.w(15); y: ScreenUtil.h(12); width: parent.width - ScreenUtil.w(30); spacing: ScreenUtil.w(12)

            Item {
                objectName: "myTeamIncomeHeader"
                width: parent.width; height: ScreenUtil.h(24)
                Row {
                    anchors.verticalCenter: parent.verticalCenter; spacing: ScreenUtil.w(4)
                    StyledText { text: Lt.text("my_team_team_2") + "(USDQ)"; pixelSize: ScreenUtil.sp(12); color: AppTheme.colors.textSecondary }
                    Image { anchors.verticalCenter: parent.verticalCenter; width: ScreenUtil.w(14); height: ScreenUtil.w(14); sourceSize.width: ScreenUtil.w(14); source: "qrc:/assets/images/my_team/my_team_import_img.svg" }
                }
                TapHandler { onTapped: page.st.showExplanation("header") }
            }
            Row {
                spacing: ScreenUtil.w(6)
                StyledText { id: headline; objectName: "myTeamIncomeProfit"; text: page.v.profit || "0.00"; weight: "bold"; pixelSize: ScreenUtil.sp(18); color: "#00BDDE" }
                StyledText { anchors.baseline: headline.baseline; text: "≈$ " + (page.v.profitUsd || "0.00"); pixelSize: ScreenUtil.sp(12); color: AppTheme.colors.textSecondary }
            }
            Row {
                spacing: ScreenUtil.w(4)
                StyledText { text: Lt.text("my_team_text_4"); pixelSize: ScreenUtil.sp(12); color: AppTheme.colors.textSecondary }
                StyledText { objectName: "myTeamIncomeDiff"; text: page.v.diff || "0.00"; pixelSize: ScreenUtil.sp(12); color: page.v.diffColor || "#FC495C" }
                StyledText { objectName: "myTeamIncomePercent"; text: page.v.percent || ""; pixelSize: ScreenUtil.sp(12); color: page.v.percentColor || "#FC495C" }
            }

            // The assistant card.
            Rectangle {
                objectName: "myTeamIncomeAiCard"
                width: parent.width; height: ai.height + ScreenUtil.h(24)
                radius: ScreenUtil.r(10); color: "transparent"; border.width: 0.5; border.color: "#FFEAEBEC"
                Column {
                    id: ai
                    x: ScreenUtil.w(12); y: ScreenUtil.h(12); width: parent.width - ScreenUtil.w(24); spacing: ScreenUtil.w(10)
                    Row {
                        spacing: ScreenUtil.w(6)
                        Image { width: ScreenUtil.w(20); height: ScreenUtil.w(20); sourceSize.width: ScreenUtil.w(20); source: "qrc:/assets/images/my_team/my_team_ai_img.svg" }
                        StyledText { anchors.verticalCenter: parent.verticalCenter; text: Lt.text("my_team_text_5"); weight: "medium"; color: AppTheme.colors.textPrimary }
                    }
                    StyledText {
                        objectName: "myTeamIncomeAssessment"
                        visible: !!page.v.hasAssessment
                        width: parent.width; wrapMode: Text.Wrap; horizontalAlignment: Text.AlignHCenter
                        text: page.v.assessment || ""; pixelSize: ScreenUtil.sp(12); color: AppTheme.colors.textPrimary
                    }
                    StyledText {
                        objectName: "myTeamIncomeViewReport"
                        visible: !!page.v.hasAssessment
                        anchors.right: parent.right
                        text: Lt.text("my_team_text_21"); font.underline: true; pixelSize: ScreenUtil.sp(12); color: "#00BDDE"
                        TapHandler { onTapped: page.st.openReport() }
                    }
                    Column {
                        objectName: "myTeamIncomeAiEmpty"
                        visible: !page.v.hasAssessment
                        width: parent.width; spacing: ScreenUtil.w(6)
                        Image { anchors.horizontalCenter: parent.horizontalCenter; width: ScreenUtil.w(96); height: ScreenUtil.w(72); sourceSize.width: ScreenUtil.w(96); source: "qrc:/assets/images/my_team/my_team_empty_img.svg" }
                        StyledText { anchors.horizontalCenter: parent.horizontalCenter; text: Lt.text("my_team_text_22"); pixelSize: ScreenUtil.sp(12); color: AppTheme.colors.textSecondary }
                    }
                }
            }

            StyledText { text: Lt.text("my_team_text_6"); weight: "bold"; color: AppTheme.colors.textPrimary }
            Item {
                width: parent.width; height: ScreenUtil.h(320)
                RingChart {
                    id: ring
                    objectName: "myTeamIncomeRing"
                    // Centred in the left half; its box holds the touched radius (42 + 40 + 10).
                    x: parent.width / 4 - width / 2; anchors.verticalCenter: parent.verticalCenter
                    width: 2 * ScreenUtil.w(92); height: width
                    readonly property var sections: page.st ? page.st.pieSections : []
                    values: sections.map(s => s.value)
                    colors: sections.map(s => s.color)
                    selectedIndex: page.st ? page.st.highlightedSection : -1
                    // A 42 hole, sections 40 deep and 50 when touched.
                    holeRadius: ScreenUtil.w(42)
                    thickness: ScreenUtil.w(40)
                    selectedExtra: ScreenUtil.w(10)
                    gap: 1
                    startAngle: 0
                    DragHandler { target: null; onActiveChanged: if (!active) page.st.highlightedSection = -1; onCentroidChanged: if (active) page.st.highlightedSection = ring.hitTest(centroid.position.x, centroid.position.y) }
                    TapHandler {
                        onPressedChanged: {
                            if (pressed) page.st.highlightedSection = ring.hitTest(point.position.x, point.position.y)
                            else page.st.highlightedSection = -1
                        }
                    }
                }
                Column {
                    objectName: "myTeamIncomeLegend"
                    x: parent.width / 2; width: parent.width / 2; anchors.verticalCenter: parent.verticalCenter; spacing: ScreenUtil.w(12)
                    Repeater {
                        model: page.v.legend || []
                        Column {
                            required property var modelData
                            width: parent ? parent.width : 0; spacing: ScreenUtil.w(3)
                            Row { spacing: ScreenUtil.w(4); Rectangle { anchors.verticalCenter: parent.verticalCenter; width: ScreenUtil.w(10); height: ScreenUtil.w(10); radius: ScreenUtil.r(5); color: modelData.color }
                                  StyledText { text: modelData.name; pixelSize: ScreenUtil.sp(12); color: AppTheme.colors.textPrimary } }
                            Row { spacing: ScreenUtil.w(4); StyledText { text: modelData.amount; weight: "bold"; pixelSize: ScreenUtil.sp(12); color: AppTheme.colors.textPrimary }
                                  StyledText { text: modelData.share; pixelSize: ScreenUtil.sp(12); color: AppTheme.colors.textSecondary } }
                            Row { spacing: ScreenUtil.w(4); StyledText { text: Lt.text("my_team_text_4"); pixelSize: ScreenUtil.sp(11); color: AppTheme.colors.textSecondary }
                                  StyledText { text: modelData.change; pixelSize: ScreenUtil.sp(11); color: modelData.changeColor } }
                        }
                    }
                }
            }

            Rectangle { width: parent.width; height: 0.5; color: AppTheme.colors.dividerColor }
            StyledText { text: Lt.text("ai_invest_data"); weight: "bold"; color: AppTheme.colors.textPrimary }
            AiInvestItem1 {
                objectName: "myTeamIncomeNewCustody"
                width: parent.width
                title: Lt.text("my_team_text_11"); onInfoTap: page.st.showExplanation("newCustody")
                leftLabel: Lt.text("ai_text_text_ae1dd1"); rightLabel: Lt.text("ai_text_text_a4262f")
                leftAmount: page.v.addFixed || "0.00"; leftCount: page.v.addFixedNum || ""
                rightAmount: page.v.addDemand || "0.00"; rightCount: page.v.addDemandNum || ""
            }
            AiInvestItem1 {
                objectName: "myTeamIncomeEndHosting"
                width: parent.width
                title: Lt.text("ai_text_end_hosting"); onInfoTap: page.st.showExplanation("endHosting")
                leftLabel: Lt.text("ai_text_text_ae1dd1"); rightLabel: Lt.text("ai_text_text_a4262f")
                leftAmount: page.v.reduceFixed || "0.00"; leftCount: page.v.reduceFixedNum || ""
                rightAmount: page.v.reduceDemand || "0.00"; rightCount: page.v.reduceDemandNum || ""
            }
            InfoTitle { text: Lt.text("my_team_level_2"); which: "levels" }
            Item {
                width: parent.width; height: ScreenUtil.h(24)
                StyledText { anchors.verticalCenter: parent.verticalCenter; text: Lt.text("my_team_level_3"); pixelSize: ScreenUtil.sp(12); color: AppTheme.colors.textSecondary }
                Row {
                    anchors.right: parent.right; anchors.verticalCenter: parent.verticalCenter; spacing: ScreenUtil.w(4)
                    StyledText { objectName: "myTeamIncomePersonalLevel"; text: page.v.personalLevel || "VIP0 -> VIP0"; pixelSize: ScreenUtil.sp(12); color: AppTheme.colors.textPrimary }
                    Image { visible: !!page.v.personalArrow; anchors.verticalCenter: parent.verticalCenter; width: ScreenUtil.w(12); height: ScreenUtil.w(12); sourceSize.width: ScreenUtil.w(12); source: page.v.personalArrow ? "qrc:/" + page.v.personalArrow : "" }
                }
            }
            Item {
                width: parent.width; height: ScreenUtil.h(48)
                StyledText { text: Lt.text("my_team_level_4"); pixelSize: ScreenUtil.sp(12); color: AppTheme.colors.textSecondary }
                Column {
                    anchors.right: parent.right; spacing: ScreenUtil.w(6)
                    Repeater {
                        model: [[page.v.upPeople || "", "my_team_up_img"], [page.v.downPeople || "", "my_team_down_img"]]
                        Row {
                            required property var modelData
                            anchors.right: parent ? parent.right : undefined; spacing: ScreenUtil.w(4)
                            StyledText { text: modelData[0]; pixelSize: ScreenUtil.sp(12); color: AppTheme.colors.textPrimary }
                            Image { anchors.verticalCenter: parent.verticalCenter; width: ScreenUtil.w(12); height: ScreenUtil.w(12); sourceSize.width: ScreenUtil.w(12); source: "qrc:/assets/images/my_team/" + modelData[1] + ".svg" }
                        }
                    }
                }
            }
        }
    }
}

import QtQuick
import App

// The header card: the level with its logo and "Level Rules", and the figures of the chosen
// category (yesterday's earnings, or team results) with "Team Analysis".
Column {
    id: root
    property var header: ({})
    readonly property bool yesterday: header.isYesterday !== false
    signal levelTap()
    signal analysisTap()
    signal earningsTap()
    signal categoryTap()

    objectName: "myTeamHeaderOneWidget"
    spacing: 0

    Item {
        objectName: "myTeamLevelRow"
        width: parent.width
        height: ScreenUtil.h(80)
        TapHandler { onTapped: root.levelTap() }
        Image {
            id: logo
            objectName: "myTeamLevelLogo"
            x: ScreenUtil.w(12)
            anchors.verticalCenter: parent.verticalCenter
            width: ScreenUtil.w(40)
            height: ScreenUtil.w(40)
            sourceSize.width: width
            source: root.header.levelLogo ? "qrc:/" + root.header.levelLogo : ""
        }
        Column {
            x: logo.x + logo.width + ScreenUtil.w(5)
            anchors.verticalCenter: parent.verticalCenter
            spacing: ScreenUtil.w(4)
            StyledText {
                objectName: "myTeamLevelName"
                text: root.header.levelName || ""
                pixelSize: ScreenUtil.sp(18)
                color: AppTheme.colors.textPrimary
            }
            Rectangle {
                objectName: "myTeamLevelRules"
                width: rulesRow.width + ScreenUtil.w(12)
                height: rulesRow.height + ScreenUtil.h(4)
                radius: ScreenUtil.r(6)
                color: "transparent"
                border.width: 1
                border.color: AppTheme.colors.dividerColor
                Row {
                    id: rulesRow
                    anchors.centerIn: parent
                    spacing: ScreenUtil.w(2)
                    StyledText { text: Lt.text("my_team_level_5"); pixelSize: ScreenUtil.sp(10); color: AppTheme.colors.textSecondary }
                    ThemedImage {
                        objectName: "myTeamLevelRulesArrow"
                        anchors.verticalCenter: parent.verticalCenter
                        width: ScreenUtil.w(10)
                        height: ScreenUtil.w(10)
                        source: "assets/images/common/ic_arrow_right.svg"
                        // The arrow's dark-theme form: the same stroke in the light ink.
                        tint: AppTheme.colors.textPrimary
                    }
                }
            }
        }
    }

    Rectangle {
        objectName: "myTeamFiguresCard"
        width: parent.width
        height: figures.height + ScreenUtil.h(24)
        radius: ScreenUtil.r(10)
        color: "transparent"
        border.width: 1
        border.color: AppTheme.colors.dividerColor
        Column {
            id: figures
            x: ScreenUtil.w(12)
            y: ScreenUtil.h(12)
            width: parent.width - ScreenUtil.w(24)
            spacing: 0
            Row {
                objectName: "myTeamCategory"
                spacing: ScreenUtil.w(6)
                StyledText { text: root.header.category || ""; pixelSize: ScreenUtil.sp(12); color: AppTheme.colors.textSecondary }
                Image {
                    anchors.verticalCenter: parent.verticalCenter
                    width: ScreenUtil.w(10)
                    height: ScreenUtil.w(10)
                    source: "qrc:/assets/images/my_team/my_team_arrow_down.svg"
                }
                TapHandler { onTapped: root.categoryTap() }
            }
            Item { width: 1; height: ScreenUtil.h(6) }
            Item {
                width: parent.width
                height: mainColumn.height
                Column {
                    id: mainColumn
                    spacing: ScreenUtil.w(2)
                    Row {
                        spacing: ScreenUtil.w(5)
                        StyledText {
                            objectName: "myTeamMainFigure"
                            text: root.header.main || "0.00"
                            weight: "bold"
                            pixelSize: ScreenUtil.sp(16)
                            color: AppTheme.colors.textPrimary
                        }
                        Image {
                            visible: root.yesterday
                            anchors.verticalCenter: parent.verticalCenter
                            width: ScreenUtil.w(14)
                            height: ScreenUtil.w(14)
                            source: "qrc:/assets/images/my_team/my_team_chart_img.svg"
                        }
                        StyledText {
                            visible: !root.yesterday
                            anchors.verticalCenter: parent.verticalCenter
                            text: Lt.text("compared_to_yesterday")
                            pixelSize: ScreenUtil.sp(12)
                            color: AppTheme.colors.textPrimary
                        }
                        StyledText {
                            objectName: "myTeamChange"
                            visible: !root.yesterday
                            anchors.verticalCenter: parent.verticalCenter
                            text: root.header.change || ""
                            weight: "bold"
                            pixelSize: ScreenUtil.sp(12)
                            color: root.header.changeDown ? AppTheme.colors.negative : AppTheme.colors.positive
                        }
                    }
                    StyledText { text: "≈ $ " + (root.header.main || "0.00"); pixelSize: ScreenUtil.sp(10); color: AppTheme.colors.textSecondary }
                    TapHandler { onTapped: root.earningsTap() }
                }
                Rectangle {
                    objectName: "myTeamAnalysisButton"
                    visible: root.yesterday
                    anchors.right: parent.right
                    width: analysisText.implicitWidth + ScreenUtil.w(24)
                    height: analysisText.implicitHeight + ScreenUtil.h(10)
                    radius: ScreenUtil.r(10)
                    color: "transparent"
                    border.width: 1
                    border.color: AppTheme.colors.dividerColor
                    StyledText {
                        id: analysisText
                        anchors.centerIn: parent
                        text: Lt.text("my_team_team")
                        pixelSize: ScreenUtil.sp(12)
                        color: AppTheme.colors.textPrimary
                    }
                    TapHandler { onTapped: root.analysisTap() }
                }
            }
            Item { width: 1; height: ScreenUtil.h(13) }
            Item {
                width: parent.width
                height: Math.max(leftCol.height, rightCol.height)
                Column {
                    id: leftCol
                    spacing: ScreenUtil.w(2)
                    StyledText { text: root.header.leftLabel || ""; pixelSize: ScreenUtil.sp(12); color: AppTheme.colors.textSecondary }
                    StyledText { objectName: "myTeamLeftFigure"; text: root.header.left || "0.00"; weight: "bold"; pixelSize: ScreenUtil.sp(12); color: AppTheme.colors.textPrimary }
                    StyledText { text: "≈ $ " + (root.header.left || "0.00"); pixelSize: ScreenUtil.sp(10); color: AppTheme.colors.textPrimary }
                }
                Column {
                    id: rightCol
                    anchors.right: parent.right
                    spacing: ScreenUtil.w(2)
                    StyledText { anchors.right: parent.right; text: root.header.rightLabel || ""; pixelSize: ScreenUtil.sp(12); color: AppTheme.colors.textSecondary }
                    StyledText { anchors.right: parent.right; objectName: "myTeamRightFigure"; text: root.header.right || "0.00"; weight: "bold"; pixelSize: ScreenUtil.sp(12); color: AppTheme.colors.textPrimary }
                    StyledText { anchors.right: parent.right; text: "≈ $ " + (root.header.right || "0.00"); pixelSize: ScreenUtil.sp(10); color: AppTheme.colors.textPrimary }
                }
            }
        }
    }
}

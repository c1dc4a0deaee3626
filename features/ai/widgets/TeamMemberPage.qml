import QtQuick
import App
import App.features.ai

// The team's member cards and, after a full page, "Load More".
Column {
    id: root

    property var ai: null
    property real margin: ScreenUtil.w(16)
    readonly property var members: root.ai ? root.ai.teamMemberRows : []

    objectName: "aiTeamMemberList"
    Repeater {
        model: root.members
        delegate: Item {
            id: member
            required property var modelData
            required property int index
            objectName: "aiTeamMember" + member.index
            x: root.margin
            width: root.width - 2 * root.margin
            height: card.height + ScreenUtil.w(10)
            Rectangle {
                id: card
                width: parent.width
                height: body.height + ScreenUtil.w(28)
                radius: ScreenUtil.w(10)
                color: AppTheme.colors.bgCommonPrimary
                border.width: 1
                border.color: AppTheme.colors.borderDefault
                TapHandler { onTapped: root.ai.openTeamMember(member.index) }
                ExImage {
                    anchors.right: parent.right
                    anchors.rightMargin: ScreenUtil.w(12)
                    y: ScreenUtil.w(14)
                    width: ScreenUtil.w(14)
                    height: ScreenUtil.w(14)
                    name: "arrow_right_small"
                }
                Column {
                    id: body
                    x: ScreenUtil.w(12)
                    y: ScreenUtil.w(14)
                    width: parent.width - ScreenUtil.w(24)
                    spacing: ScreenUtil.w(6)
                    Row {
                        spacing: ScreenUtil.w(6)
                        AiLabelText {
                            objectName: "aiTeamMemberName"
                            width: Math.min(implicitWidth, body.width - ScreenUtil.w(100))
                            elide: Text.ElideRight
                            wrapMode: Text.NoWrap
                            text: member.modelData.name
                            size: 15
                            bold: true
                        }
                        Image {
                            anchors.verticalCenter: parent.verticalCenter
                            width: ScreenUtil.w(36)
                            height: ScreenUtil.w(12)
                            source: "qrc:/assets/images/my_team/vip_intro_" + member.modelData.level
                                    + (member.modelData.level <= 6 && !AppTheme.isDarkMode ? "_light" : "") + ".svg"
                        }
                        Image {
                            objectName: "aiTeamMemberEdit"
                            anchors.verticalCenter: parent.verticalCenter
                            width: ScreenUtil.w(12) + 12
                            height: ScreenUtil.w(12) + 12
                            fillMode: Image.Pad
                            source: "qrc:/assets/images/my_team/my_team_edit_img.svg"
                            // Takes the press, so the card under it does not open the member.
                            MouseArea { anchors.fill: parent; onClicked: root.ai.editMemberRemark(member.index) }
                        }
                    }
                    Row {
                        spacing: ScreenUtil.w(4)
                        Repeater {
                            model: member.modelData.tags
                            delegate: Rectangle {
                                required property var modelData
                                width: tagText.implicitWidth + 8
                                height: tagText.implicitHeight + 4
                                radius: 2
                                color: modelData.background
                                AiLabelText { id: tagText; anchors.centerIn: parent; text: parent.modelData.text; size: 10; color: parent.modelData.color }
                            }
                        }
                        AiLabelText { text: "UID:" + member.modelData.uid; size: 11; look: "secondary" }
                    }
                    AiLabelText { topPadding: ScreenUtil.w(6); text: Lt.text("my_team_yesterday_profit"); size: 12; look: "secondary" }
                    Row {
                        spacing: ScreenUtil.w(4)
                        AiLabelText { id: profit; objectName: "aiTeamMemberProfit"; text: member.modelData.profit; size: 16; bold: true; look: "accent" }
                        AiLabelText { anchors.baseline: profit.baseline; text: "USDQ"; size: 12; look: "secondary" }
                        AiLabelText {
                            anchors.baseline: profit.baseline
                            text: member.modelData.change
                            size: 12
                            look: member.modelData.fall ? "fall" : "rise"
                        }
                    }
                    Item {
                        id: figures
                        objectName: "aiTeamMemberFigures"
                        width: body.width
                        height: figures.figure0.height + ScreenUtil.w(6)
                        // Ends apart: the free width is split between the two gaps; only when the three do
                        // not fit does each take an equal share, cut with an ellipsis.
                        readonly property real minGap: ScreenUtil.w(8)
                        readonly property real natural: figures.figure0.natural + figures.figure1.natural + figures.figure2.natural
                        readonly property bool fits: natural + 2 * minGap <= width
                        readonly property real share: (width - 2 * minGap) / 3
                        Repeater {
                            id: figureCells
                            model: [
                                [Lt.text("my_team_member_count"), member.modelData.teamNum, Text.AlignLeft],
                                [Lt.text("my_team_personal_performance"), member.modelData.selfPerformance, Text.AlignHCenter],
                                [Lt.text("my_team_team_9"), member.modelData.teamPerformance, Text.AlignRight]
                            ]
                            delegate: Column {
                                id: cell
                                required property var modelData
                                required property int index
                                readonly property real natural: Math.max(cellTitle.implicitWidth, cellValue.implicitWidth)
                                objectName: "aiTeamMemberFigure" + index
                                y: ScreenUtil.w(6)
                                width: figures.fits ? natural : figures.share
                                x: index === 0 ? 0
                                   : index === 2 ? figures.width - width
                                   : figures.fits ? figures.figure0.natural + (figures.width - figures.natural) / 2
                                   : figures.share + figures.minGap
                                AiLabelText {
                                    id: cellTitle
                                    width: parent.width
                                    horizontalAlignment: cell.modelData[2]
                                    elide: Text.ElideRight; wrapMode: Text.NoWrap
                                    text: cell.modelData[0]; size: 12; look: "secondary"
                                }
                                AiLabelText {
                                    id: cellValue
                                    width: parent.width
                                    horizontalAlignment: cell.modelData[2]
                                    elide: Text.ElideRight; wrapMode: Text.NoWrap
                                    text: cell.modelData[1]; size: 12
                                }
                            }
                        }
                        readonly property Item figure0: figureCells.count > 0 ? figureCells.itemAt(0) : placeholder
                        readonly property Item figure1: figureCells.count > 1 ? figureCells.itemAt(1) : placeholder
                        readonly property Item figure2: figureCells.count > 2 ? figureCells.itemAt(2) : placeholder
                        Item { id: placeholder; property real natural: 0 }
                    }
                }
            }
        }
    }
    AiDialogButton {
        objectName: "aiTeamMembersMore"
        x: root.margin
        width: root.width - 2 * root.margin
        visible: root.members.length > 0 && root.ai && root.ai.hasMoreMembers
        accent: false
        text: Lt.text("my_team_text_27")
        onPressed: root.ai.loadMoreMembers()
    }
}

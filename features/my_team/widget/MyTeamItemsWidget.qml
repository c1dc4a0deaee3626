import QtQuick
import App

// One member: the name with the search text in bold, the level badge, the remark button, the tags
// and UID, yesterday's contribution and the three figures.
Item {
    id: root
    property var row: ({})
    property string searchText: ""
    signal tapped()
    signal editTap()
    signal copyTap()

    objectName: "myTeamItemsWidget"
    width: parent ? parent.width : ScreenUtil.screenWidth
    height: column.height + ScreenUtil.h(14) + ScreenUtil.h(15)

    TapHandler { onTapped: root.tapped() }
    Rectangle { anchors.bottom: parent.bottom; x: ScreenUtil.w(15); width: parent.width - ScreenUtil.w(30); height: 0.5; color: AppTheme.colors.dividerColor }

    Column {
        id: column
        x: ScreenUtil.w(15)
        y: ScreenUtil.h(14)
        width: parent.width - ScreenUtil.w(30)
        Item {
            width: parent.width
            height: Math.max(nameBlock.height, view.height)
            Column {
                id: nameBlock
                spacing: ScreenUtil.w(4)
                // Name, 6, badge, 2, remark button (its 4 inset included).
                Row {
                    Row {
                        id: nameRow
                        objectName: "myTeamMemberName"
                        // Room left of the "View" button after the badge and the remark button; a long
                        // name elides in its last piece that fits.
                        readonly property real room: Math.max(0, column.width - view.width - ScreenUtil.w(8)
                                                              - 6 - ScreenUtil.w(36) - 2 - ScreenUtil.w(10) - 8)
                        Repeater {
                            model: MyTeamUtils.highlight(root.row.name || "", root.searchText)
                            delegate: StyledText {
                                objectName: "myTeamMemberNamePiece"
                                width: Math.min(implicitWidth, Math.max(0, nameRow.room - x))
                                elide: Text.ElideRight
                                text: modelData.text
                                weight: modelData.hit ? "bold" : "regular"
                                pixelSize: ScreenUtil.sp(14)
                                color: modelData.hit ? "#FF070808" : AppTheme.colors.brand
                            }
                        }
                    }
                    Item { width: ScreenUtil.w(6); height: 1 }
                    Image {
                        objectName: "myTeamLevelBadge"
                        anchors.verticalCenter: parent.verticalCenter
                        width: ScreenUtil.w(36)
                        height: ScreenUtil.w(12)
                        source: root.row.badge ? "qrc:/" + root.row.badge : ""
                    }
                    Item { width: ScreenUtil.w(2); height: 1 }
                    Image {
                        objectName: "myTeamEditRemark"
                        anchors.verticalCenter: parent.verticalCenter
                        width: ScreenUtil.w(10) + ScreenUtil.w(8)
                        height: ScreenUtil.w(10) + ScreenUtil.w(8)
                        fillMode: Image.Pad
                        source: "qrc:/assets/images/my_team/my_team_edit_img.svg"
                        TapHandler { onTapped: root.editTap() }
                    }
                }
                Row {
                    spacing: ScreenUtil.w(4)
                    Repeater {
                        model: root.row.tags || []
                        delegate: Rectangle {
                            width: tagText.implicitWidth + ScreenUtil.w(8)
                            height: tagText.implicitHeight + ScreenUtil.h(4)
                            radius: ScreenUtil.r(2)
                            color: modelData.background
                            StyledText { id: tagText; anchors.centerIn: parent; text: modelData.text; pixelSize: ScreenUtil.sp(10); color: modelData.color }
                        }
                    }
                    Row {
                        spacing: ScreenUtil.w(2)
                        StyledText { objectName: "myTeamMemberUid"; text: "UID:" + (root.row.uid || ""); pixelSize: ScreenUtil.sp(10); color: "#FF808080" }
                        Image {
                            objectName: "myTeamCopyUid"
                            anchors.verticalCenter: parent.verticalCenter
                            width: ScreenUtil.w(10)
                            height: ScreenUtil.w(10)
                            source: "qrc:/assets/images/my_team/my_team_copy_img.svg"
                            TapHandler { onTapped: root.copyTap() }
                        }
                    }
                }
            }
            Rectangle {
                id: view
                objectName: "myTeamViewButton"
                anchors.right: parent.right
                width: ScreenUtil.w(76)
                height: viewText.implicitHeight + ScreenUtil.h(12)
                radius: height / 2
                color: "#FF070808"
                StyledText { id: viewText; anchors.centerIn: parent; text: Lt.text("my_team_view"); weight: "medium"; pixelSize: ScreenUtil.sp(12); color: "#FFFFFFFF" }
                TapHandler { onTapped: root.tapped() }
            }
        }
        Item { width: 1; height: ScreenUtil.h(16) }
        StyledText { text: Lt.text("my_team_yesterday_profit"); pixelSize: ScreenUtil.sp(12); color: "#FF808080" }
        Row {
            spacing: ScreenUtil.w(4)
            StyledText { objectName: "myTeamMemberProfit"; text: root.row.profit || ""; weight: "bold"; pixelSize: ScreenUtil.sp(16); color: AppTheme.colors.brand }
            StyledText { anchors.baseline: parent.children[0].baseline; text: Lt.text("my_team_compared_to_previous_day"); pixelSize: ScreenUtil.sp(12); color: "#FF808080" }
            StyledText { anchors.baseline: parent.children[0].baseline; text: root.row.change || ""; pixelSize: ScreenUtil.sp(12); color: "#FF00BDDE" }
        }
        Item { width: 1; height: ScreenUtil.w(12) }
        Row {
            width: parent.width
            topPadding: ScreenUtil.w(12)
            bottomPadding: ScreenUtil.w(12)
            readonly property real unit: (width - ScreenUtil.w(16)) / 300
            Column {
                width: parent.unit * 60
                StyledText { width: parent.width; elide: Text.ElideRight; text: Lt.text("my_team_member_count"); pixelSize: ScreenUtil.sp(12); color: "#FF808080" }
                StyledText { width: parent.width; elide: Text.ElideRight; text: root.row.teamNum || "0"; pixelSize: ScreenUtil.sp(12); color: AppTheme.colors.blackWhite }
            }
            Column {
                width: parent.unit * 120
                StyledText { width: parent.width; horizontalAlignment: Text.AlignRight; elide: Text.ElideRight; text: Lt.text("my_team_personal_performance"); pixelSize: ScreenUtil.sp(12); color: "#FF808080" }
                StyledText { width: parent.width; horizontalAlignment: Text.AlignRight; elide: Text.ElideRight; text: root.row.selfPerformance || ""; pixelSize: ScreenUtil.sp(12); color: AppTheme.colors.blackWhite }
            }
            Item { width: ScreenUtil.w(16); height: 1 }
            Column {
                width: parent.unit * 120
                StyledText { width: parent.width; horizontalAlignment: Text.AlignRight; elide: Text.ElideRight; text: Lt.text("my_team_team_9"); pixelSize: ScreenUtil.sp(12); color: "#FF808080" }
                StyledText { width: parent.width; horizontalAlignment: Text.AlignRight; elide: Text.ElideRight; text: root.row.teamPerformance || ""; pixelSize: ScreenUtil.sp(12); color: AppTheme.colors.blackWhite }
            }
        }
    }
}

import QtQuick
import App

// "/myTeam/main/rewardDetail": one team-reward entry of the AI capital flow in a header, then the
// reward records that make it up, or the empty picture.
BasePage {
    id: page
    property string routeName
    objectName: "myTeamRewardDetailPage"
    controllerType: "MyTeamRewardDetailState"
    backgroundColor: AppTheme.colors.bgCommonPrimary
    readonly property QtObject st: page.safeController
    readonly property var h: st ? st.header : ({})

    appBar: Component {
        CommonAppBar {
            objectName: "myTeamRewardDetailAppBar"
            width: parent ? parent.width : ScreenUtil.screenWidth
            title: Lt.text("ai_text_details")
            backCallback: function() { Router.back() }
        }
    }

    component Line: Item {
        property string label
        property string value
        property string value2
        property bool info: false
        property string which
        property bool primary: false
        width: parent ? parent.width : 0
        height: Math.max(l.height, r.height)
        Row {
            id: l; spacing: 4
            StyledText { text: parent.parent.label; pixelSize: ScreenUtil.sp(12); color: AppTheme.colors.textSecondary }
            Image {
                visible: parent.parent.info
                anchors.verticalCenter: parent.verticalCenter; width: 14; height: 14; sourceSize.width: 14
                source: "qrc:/assets/images/my_team/my_team_import_img.svg"
                TapHandler { onTapped: page.st.showExplanation(parent.parent.parent.which) }
            }
        }
        Column {
            id: r; anchors.right: parent.right
            StyledText { anchors.right: parent.right; text: parent.parent.value; pixelSize: ScreenUtil.sp(parent.parent.primary ? 14 : 12); color: parent.parent.primary ? AppTheme.colors.textPrimary : AppTheme.colors.textSecondary }
            StyledText { anchors.right: parent.right; visible: parent.parent.value2 !== ""; text: parent.parent.value2; pixelSize: ScreenUtil.sp(12); color: AppTheme.colors.textSecondary }
        }
    }

    Flickable {
        objectName: "myTeamRewardDetailList"
        anchors.fill: parent
        contentHeight: Math.max(height + 1, col.height + 40)
        clip: true
        Column {
            id: col
            x: 16; y: 40; width: parent.width - 32; spacing: 0
            StyledText { text: Lt.text("my_team_text_49"); pixelSize: ScreenUtil.sp(12); color: AppTheme.colors.textSecondary }
            Item { width: 1; height: 6 }
            StyledText { objectName: "myTeamRewardAsset"; text: page.h.asset || ""; weight: "bold"; pixelSize: ScreenUtil.sp(18); color: AppTheme.colors.textPrimary }
            Item { width: 1; height: 20 }
            Rectangle {
                width: parent.width; height: box.height + 24
                objectName: "myTeamRewardHeaderBox"
                radius: 10; color: "transparent"; border.width: 0.5; border.color: "#EAEBEC"
                Column {
                    id: box
                    x: 12; y: 12; width: parent.width - 24; spacing: 12
                    Line { label: Lt.text("status"); value: Lt.text("Success") }
                    Line { objectName: "myTeamRewardType"; label: Lt.text("type"); value: page.h.type || "" }
                    Line { label: Lt.text("ai_msg_ai_account"); value: page.h.account || "" }
                    Line { label: Lt.text("my_team_amount"); info: true; which: "amount"; primary: true; value: page.h.amount || ""; value2: page.h.amountUsdt || "" }
                    Line { label: Lt.text("time"); info: true; which: "time"; value: page.h.time || "" }
                }
            }
            Item { width: 1; height: 20 }
            StyledText { text: Lt.text("finance_income_detail"); weight: "bold"; color: AppTheme.colors.textPrimary }
            // The team pages' empty picture: 200 high, 40 around it.
            Item {
                visible: !page.st || page.st.records.length === 0
                x: -16; width: page.width; height: 200 + 80
                Image {
                    objectName: "myTeamRewardEmpty"
                    x: 40; y: 40; width: parent.width - 80; height: 200; fillMode: Image.PreserveAspectFit
                    sourceSize.height: 200
                    source: "qrc:/assets/images/my_team/my_team_no_data.svg"
                }
            }
            Repeater {
                objectName: "myTeamRewardRecords"
                model: page.st ? page.st.records : []
                // 16 around each record, its divider along the bottom edge.
                Item {
                    id: rec
                    required property var modelData
                    required property int index
                    objectName: "myTeamRewardRecord" + index
                    width: col.width; height: recRows.height + 32
                    Rectangle { objectName: "myTeamRewardRecordLine" + rec.index; anchors.bottom: parent.bottom; width: parent.width; height: 0.5; color: "#EAEBEC" }
                Column {
                    id: recRows
                    objectName: "myTeamRewardRecordRows" + rec.index
                    x: 16; y: 16; width: parent.width - 32; spacing: 12
                    Line { label: Lt.text("my_team_amount"); primary: true; value: rec.modelData.amount; value2: rec.modelData.amountUsdt }
                    Line { label: Lt.text("my_team_text_44"); value: rec.modelData.settlement }
                    Line { label: Lt.text("ai_text_time"); value: rec.modelData.time }
                    Item {
                        width: parent.width; height: 18
                        StyledText { text: "UID"; pixelSize: ScreenUtil.sp(12); color: AppTheme.colors.textSecondary }
                        Row {
                            objectName: "myTeamRewardCopy" + rec.index
                            anchors.right: parent.right; spacing: 4
                            StyledText { text: rec.modelData.orderId; pixelSize: ScreenUtil.sp(12); color: AppTheme.colors.textSecondary }
                            Image { anchors.verticalCenter: parent.verticalCenter; width: 14; height: 14; sourceSize.width: 14; source: "qrc:/assets/images/my_team/my_team_copy_img.svg" }
                            TapHandler { onTapped: page.st.copyOrderId(rec.index) }
                        }
                    }
                    Line { label: Lt.text("my_team_text_48"); value: rec.modelData.category }
                }
                }
            }
        }
    }
}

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
            id: l; spacing: ScreenUtil.w(4)
            StyledText { text: parent.parent.label; pixelSize: ScreenUtil.sp(12); color: AppTheme.colors.textSecondary }
            Image {
                visible: parent.parent.info
                anchors.verticalCenter: parent.verticalCenter; width: ScreenUtil.w(14); height: ScreenUtil.w(14); sourceSize.width: ScreenUtil.w(14)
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
        contentHeight: Math.max(height + 1, col.height + ScreenUtil.h(40))
        clip: true
        Column {
            id: col
            x: ScreenUtil.w(16); y: ScreenUtil.h(40); width: parent.width - ScreenUtil.w(32); spacing: 0
            StyledText { text: Lt.text("my_team_text_49"); pixelSize: ScreenUtil.sp(12); color: AppTheme.colors.textSecondary }
            Item { width: 1; height: ScreenUtil.h(6) }
            StyledText { objectName: "myTeamRewardAsset"; text: page.h.asset || ""; weight: "bold"; pixelSize: ScreenUtil.sp(18); color: AppTheme.colors.textPrimary }
            Item { width: 1; height: ScreenUtil.h(20) }
            Rectangle {
                width: parent.width; height: box.height + ScreenUtil.h(24)
                objectName: "myTeamRewardHeaderBox"
                radius: ScreenUtil.r(10); color: "transparent"; border.width: 0.5; border.color: "#EAEBEC"
                Column {
                    id: box
                    x: ScreenUtil.w(12); y: ScreenUtil.h(12); width: parent.width - ScreenUtil.w(24); spacing: ScreenUtil.w(12)
                    Line { label: Lt.text("status"); value: Lt.text("Success") }
                    Line { objectName: "myTeamRewardType"; label: Lt.text("type"); value: page.h.type || "" }
                    Line { label: Lt.text("ai_msg_ai_account"); value: page.h.account || "" }
                    Line { label: Lt.text("my_team_amount"); info: true; which: "amount"; primary: true; value: page.h.amount || ""; value2: page.h.amountUsdt || "" }
                    Line { label: Lt.text("time"); info: true; which: "time"; value: page.h.time || "" }
                }
            }
            Item { width: 1; height: ScreenUtil.h(20) }
            StyledText { text: Lt.text("finance_income_detail"); weight: "bold"; color: AppTheme.colors.textPrimary }
            // The team pages' empty picture: 200 high, 40 around it.
            Item {
                visible: !page.st || page.st.records.length === 0
                x: -ScreenUtil.w(16); width: page.width; height: ScreenUtil.h(200) + ScreenUtil.h(80)
                Image {
                    objectName: "myTeamRewardEmpty"
                    x: ScreenUtil.w(40); y: ScreenUtil.h(40); width: parent.width - ScreenUtil.w(80); height: ScreenUtil.w(200); fillMode: Image.PreserveAspectFit
                    sourceSize.height: ScreenUtil.w(200)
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
                    width: col.width; height: recRows.height + ScreenUtil.h(32)
                    Rectangle { objectName: "myTeamRewardRecordLine" + rec.index; anchors.bottom: parent.bottom; width: parent.width; height: 0.5; color: "#EAEBEC" }
                Column {
                    id: recRows
                    objectName: "myTeamRewardRecordRows" + rec.index
                    x: ScreenUtil.w(16); y: ScreenUtil.h(16); width: parent.width - ScreenUtil.w(32); spacing: ScreenUtil.w(12)
                    Line { label: Lt.text("my_team_amount"); primary: true; value: rec.modelData.amount; value2: rec.modelData.amountUsdt }
                    Line { label: Lt.text("my_team_text_44"); value: rec.modelData.settlement }
                    Line { label: Lt.text("ai_text_time"); value: rec.modelData.time }
                    Item {
                        width: parent.width; height: ScreenUtil.h(18)
                        StyledText { text: "UID"; pixelSize: ScreenUtil.sp(12); color: AppTheme.colors.textSecondary }
                        Row {
                            objectName: "myTeamRewardCopy" + rec.index
                            anchors.right: parent.right; spacing: ScreenUtil.w(4)
                            StyledText { text: rec.modelData.orderId; pixelSize: ScreenUtil.sp(12); color: AppTheme.colors.textSecondary }
                            Image { anchors.verticalCenter: parent.verticalCenter; width: ScreenUtil.w(14); height: ScreenUtil.w(14); sourceSize.width: ScreenUtil.w(14); source: "qrc:/assets/images/my_team/my_team_copy_img.svg" }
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

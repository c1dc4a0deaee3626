import QtQuick
import App

// A member's team orders under "Team Results": one card per order, moved by the page's scroll, and
// "Load More" at the foot while more are to come.
Column {
    id: root
    objectName: "teamOrderPage"
    property QtObject ctl
    spacing: ScreenUtil.h(12)

    // One order: name and UID with its copy icon, product and status, amount, hosting period, time.
    component OrderEntry: Rectangle {
        id: entry
        property var row: ({})
        objectName: "teamOrderEntry"
        width: root.width
        height: rows.height + ScreenUtil.h(24)
        radius: ScreenUtil.r(8)
        color: AppTheme.colors.cardBg1
        Column {
            id: rows
            x: ScreenUtil.w(12)
            y: ScreenUtil.h(12)
            width: parent.width - ScreenUtil.w(24)
            spacing: ScreenUtil.h(8)
            Repeater {
                model: [
                    { "left": entry.row.name || "", "right": "UID:" + (entry.row.uid || ""), "strong": true, "copy": true },
                    { "left": entry.row.product || "", "right": entry.row.status || "", "strong": true, "status": true },
                    { "left": entry.row.amountLabel || "", "right": entry.row.amount || "" },
                    { "left": Lt.text("my_team_hosting_period"), "right": entry.row.period || "" },
                    { "left": Lt.text("ai_text_order_time"), "right": entry.row.time || "" }
                ]
                delegate: Item {
                    objectName: "teamOrderRow_" + index
                    width: rows.width
                    height: Math.max(left.implicitHeight, right.height)
                    StyledText {
                        id: left
                        anchors.verticalCenter: parent.verticalCenter
                        // A long remark elides before the UID and its copy icon.
                        width: Math.min(implicitWidth, Math.max(0, parent.width - right.width - ScreenUtil.w(8)))
                        elide: Text.ElideRight
                        text: modelData.left
                        weight: modelData.strong ? "semiBold" : "regular"
                        pixelSize: ScreenUtil.sp(modelData.strong ? 14 : 12)
                        color: modelData.strong ? AppTheme.colors.textPrimary : AppTheme.colors.textSecondary
                    }
                    Row {
                        id: right
                        objectName: "teamOrderRight_" + index
                        anchors.right: parent.right
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: ScreenUtil.w(4)
                        StyledText {
                            anchors.verticalCenter: parent.verticalCenter
                            text: modelData.right
                            pixelSize: ScreenUtil.sp(12)
                            color: modelData.status ? AppTheme.colors.brand : AppTheme.colors.textPrimary
                        }
                        ExImage {
                            objectName: "teamOrderCopy"
                            visible: modelData.copy === true
                            anchors.verticalCenter: parent.verticalCenter
                            width: ScreenUtil.w(12)
                            height: ScreenUtil.w(12)
                            name: "icon_ai_copy"
                        }
                        TapHandler { enabled: modelData.copy === true; onTapped: root.ctl.copyUid(entry.row.uid || "") }
                    }
                }
            }
        }
    }

    Repeater {
        model: root.ctl ? root.ctl.orders : []
        delegate: OrderEntry { required property var modelData; row: modelData }
    }
    XTextButton {
        objectName: "myTeamDetailLoadMore"
        visible: root.ctl !== null && root.ctl.hasMore && root.ctl.orders.length > 0
        width: root.width
        height: ScreenUtil.h(40)
        radius: ScreenUtil.h(20)
        backgroundColor: "#FF00BDDE"
        onPressed: root.ctl.loadMore()
        StyledText { text: Lt.text("my_team_text_27"); pixelSize: ScreenUtil.sp(12); color: "#FFFFFFFF" }
    }
}

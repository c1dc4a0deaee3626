import QtQuick
import App

// A member's team orders under "Team Results": one entry per order, moved by the page's scroll, and
// "Load More" at the foot while more are to come.
Column {
    id: root
    objectName: "teamOrderPage"
    property QtObject ctl
    spacing: ScreenUtil.w(12)

    Repeater {
        model: root.ctl ? root.ctl.orders : []
        delegate: MyTeamOrderItemsWidget { width: root.width + ScreenUtil.w(30); x: -ScreenUtil.w(15); row: modelData; onCopyTap: root.ctl.copyUid(modelData.uid) }
    }
    Rectangle {
        objectName: "myTeamDetailLoadMore"
        visible: root.ctl && root.ctl.hasMore
        width: root.width
        height: ScreenUtil.h(40)
        radius: ScreenUtil.r(20)
        color: "#FF00BDDE"
        StyledText { anchors.centerIn: parent; text: Lt.text("my_team_text_27"); pixelSize: ScreenUtil.sp(12); color: "#FFFFFFFF" }
        TapHandler { onTapped: root.ctl.loadMore() }
    }
}

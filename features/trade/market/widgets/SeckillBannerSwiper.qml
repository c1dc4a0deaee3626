import QtQuick
import App

// The flash-sale countdown banner for the first activity: its start time, "Double earnings", its
// name and the time until the next session. Nothing (zero size) without activities.
Item {
    id: root

    property var activities: []
    property string bannerType: "vevoz"
    property real bannerHeight: 120
    readonly property var first: root.activities.length > 0 ? root.activities[0] : null

    signal tapped(var activity)
    signal refresh()

    function startText(a) {
        if (!a || a.startTime < 1)
            return ""
        const d = new Date(a.startTime)
        const two = (n) => (n < 10 ? "0" : "") + n
        return two(d.getHours()) + ":" + two(d.getMinutes()) + " "
    }

    objectName: "seckillBannerSwiper"
    width: root.first ? (parent ? parent.width : 0) : 0
    height: root.first ? root.bannerHeight : 0
    visible: root.first !== null

    SeckillCountdown {
        id: countdown
        running: root.first !== null && root.first.status !== 1 && root.first.status !== 2 && root.first.status !== 3
        nowTime: root.first ? root.first.nowTime : 0
        startTime: root.first ? root.first.startTime : 0
        onFinished: root.refresh()
    }

    CustomInkWell {
        anchors.fill: parent
        implicitWidth: 0
        implicitHeight: 0
        onTap: root.tapped(root.first)
        Rectangle {
            anchors.fill: parent
            anchors.topMargin: root.bannerType === "watchlist" ? ScreenUtil.h(8) : 0
            radius: ScreenUtil.r(8)
            color: AppTheme.colors.cardBg1
            Column {
                x: ScreenUtil.w(16)
                anchors.verticalCenter: parent.verticalCenter
                spacing: ScreenUtil.h(4)
                TokenText {
                    objectName: "seckillBannerTitle"
                    token: "medium16textPrimary"
                    text: root.startText(root.first) + " " + Lt.text("activity_double_rewards")
                }
                TokenText {
                    objectName: "seckillBannerName"
                    token: "regular14textSecondary"
                    text: root.first ? root.first.activityName : ""
                }
                TokenText {
                    objectName: "seckillBannerCountdown"
                    visible: countdown.running
                    token: "regular12textSecondary"
                    text: Lt.text("next_flash_sale_countdown") + " " + countdown.text
                }
            }
        }
    }
}

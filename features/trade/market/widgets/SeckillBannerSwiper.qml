import QtQuick
import App
import App.features.trade

// The flash-sale banner: one card for the first activity (later ones are not shown), titled with
// its start time and "Double earnings". Nothing (zero size) without activities.
Item {
    id: root

    /// SeckillActivityModel::toMap of each activity.
    property var activities: []
    property string bannerType: "vevoz"
    property real bannerHeight: 120
    /// False while the banner is off screen: its countdown pauses.
    property bool running: true
    readonly property var first: root.activities.length > 0 ? root.activities[0] : null

    signal tapped(var activity)
    signal refresh()

    // "20:00 " for a start at 20:00 local time, "" without one.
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

    // Made only with an activity, so an empty list never counts down or asks for a refresh.
    Loader {
        id: loader
        anchors.fill: parent
        active: root.first !== null
        sourceComponent: VevozCountdownBanner {
            title: root.startText(root.first) + " " + Lt.text("activity_double_rewards")
            subtitle: root.first ? root.first.activityName : ""
            description: Lt.text("next_flash_sale_countdown")
            activity: root.first ?? ({})
            saleStatus: root.first && root.first.saleStatus !== undefined ? root.first.saleStatus : 0
            bannerType: root.bannerType
            running: root.running
            onTap: root.tapped(root.first)
            onCountdownEnd: root.refresh()
        }
    }
}

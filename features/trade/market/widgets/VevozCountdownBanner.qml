import QtQuick
import App
import App.features.trade

// The flash-sale card: picture, title, the activity's name, a caption shown before the sale starts,
// three time boxes and the status. "watchlist" (market tab) is the large form, "vevoz" (AI assets)
// the compact one. The whole card is one tap area.
CustomInkWell {
    id: root

    property string title
    property string subtitle
    property string description
    property var activity: ({})
    /// 0 not started, 1 ongoing, 2 sold out, 3 ended.
    property int saleStatus: 0
    property string bannerType: "watchlist"
    /// False while the card is off screen: the count pauses.
    property bool running: true
    readonly property bool compact: root.bannerType === "vevoz"
    readonly property alias countdown: state

    signal countdownEnd()

    objectName: "vevozCountdownBanner"
    implicitHeight: row.implicitHeight + ScreenUtil.h(16)

    VevozCountdownBannerState {
        id: state
        activity: root.activity
        saleStatus: root.saleStatus
        running: root.running
        onCountdownEnd: root.countdownEnd()
    }

    // The background runs corner to corner, top left to bottom right, which a Rectangle's gradient cannot.
    Canvas {
        id: background
        objectName: "vevozBannerBackground"
        anchors.fill: parent
        readonly property color from: AppTheme.isDarkMode ? "#0A5E6D" : "#D1F8FF"
        readonly property color to: AppTheme.isDarkMode ? "#000000" : "#FFFFFF"
        readonly property real radius: ScreenUtil.r(12)
        onFromChanged: requestPaint()
        onWidthChanged: requestPaint()
        onHeightChanged: requestPaint()
        onPaint: {
            const ctx = getContext("2d")
            ctx.reset()
            const g = ctx.createLinearGradient(0, 0, width, height)
            g.addColorStop(0, background.from)
            g.addColorStop(1, background.to)
            ctx.fillStyle = g
            ctx.beginPath()
            ctx.roundedRect(0, 0, width, height, background.radius, background.radius)
            ctx.fill()
        }
    }

    Row {
        id: row
        x: ScreenUtil.w(12)
        y: ScreenUtil.h(8)
        width: parent.width - 2 * ScreenUtil.w(12)
        spacing: ScreenUtil.w(15)

        ExImage {
            objectName: "vevozBannerIcon"
            y: root.compact ? 0 : ScreenUtil.h(8)
            name: "vevoz_banner_icon"
            args: root.compact ? ({ "width": ScreenUtil.w(72), "height": ScreenUtil.w(72) }) : ({})
        }

        Column {
            width: row.width - x
            spacing: ScreenUtil.h(2)
            Text {
                objectName: "vevozBannerTitle"
                width: parent.width
                height: implicitHeight
                // A long title shrinks to one line before it is cut.
                fontSizeMode: Text.HorizontalFit
                minimumPointSize: ScreenUtil.spFont(12)
                elide: Text.ElideRight
                textFormat: Text.PlainText
                text: root.title
                color: AppTheme.colors.textPrimary
                font.family: AppTheme.fontFamily
                font.weight: Font.DemiBold
                font.pointSize: ScreenUtil.spFont(root.compact ? 14 : 18)
            }
            Text {
                objectName: "vevozBannerSubtitle"
                width: parent.width
                elide: Text.ElideRight
                textFormat: Text.PlainText
                text: root.subtitle
                color: "#00BDDE"
                font.family: AppTheme.fontFamily
                font.weight: Font.Medium
                font.pointSize: ScreenUtil.spFont(12)
            }
            // Keeps its height when hidden, so the time boxes stay in place.
            Item {
                width: parent.width
                height: ScreenUtil.h(root.compact ? 12 : 14)
                Text {
                    objectName: "vevozBannerDescription"
                    anchors.verticalCenter: parent.verticalCenter
                    width: parent.width
                    elide: Text.ElideRight
                    visible: root.saleStatus === 0
                    textFormat: Text.PlainText
                    text: root.description
                    color: AppTheme.colors.textSecondary
                    font.family: AppTheme.fontFamily
                    font.pointSize: ScreenUtil.spFont(root.compact ? 9 : 10)
                }
            }
            Item {
                width: parent.width
                height: boxes.implicitHeight + ScreenUtil.h(4)
                Row {
                    id: boxes
                    y: ScreenUtil.h(4)
                    spacing: ScreenUtil.w(4)
                    Repeater {
                        // Three boxes kept for good, their texts changed in place; while the card
                        // is hidden they keep their last texts, so a hidden countdown draws nothing.
                        id: timeBoxes
                        property var times: []
                        Binding on times {
                            when: root.visible
                            value: [state.hoursText, state.minutesText, state.secondsText]
                            restoreMode: Binding.RestoreNone
                        }
                        model: 3
                        delegate: Row {
                            required property int index
                            readonly property string modelData: timeBoxes.times[index] || ""
                            spacing: ScreenUtil.w(4)
                            Rectangle {
                                objectName: "vevozTimeBox" + index
                                width: boxText.implicitWidth + ScreenUtil.w(8)
                                height: boxText.implicitHeight + ScreenUtil.h(4)
                                radius: 4
                                color: AppTheme.isDarkMode ? "#092A2E" : AppTheme.colors.pagePrimary
                                border.width: 0.5
                                border.color: AppTheme.colors.brandBg
                                Text {
                                    id: boxText
                                    anchors.centerIn: parent
                                    textFormat: Text.PlainText
                                    text: modelData
                                    color: AppTheme.colors.textPrimary
                                    font.family: AppTheme.fontFamily
                                    font.weight: Font.Medium
                                    font.pointSize: ScreenUtil.spFont(root.compact ? 12 : 14)
                                }
                            }
                            Text {
                                visible: index < 2
                                anchors.verticalCenter: parent.verticalCenter
                                text: ":"
                                color: AppTheme.colors.textPrimary
                                font.family: AppTheme.fontFamily
                                font.weight: Font.Medium
                                font.pointSize: ScreenUtil.spFont(root.compact ? 12 : 14)
                            }
                        }
                    }
                }
                Row {
                    objectName: "vevozBannerStatus"
                    anchors.right: parent.right
                    anchors.verticalCenter: boxes.verticalCenter
                    spacing: ScreenUtil.w(4)
                    readonly property bool active: root.saleStatus === 0 || root.saleStatus === 1
                    Text {
                        objectName: "vevozBannerStatusText"
                        anchors.verticalCenter: parent.verticalCenter
                        textFormat: Text.PlainText
                        text: root.saleStatus === 0 ? Lt.text("join_now")
                            : root.saleStatus === 1 ? Lt.text("flash_sale_ongoing")
                            : root.saleStatus === 2 ? Lt.text("flash_sale_sold_out") : Lt.text("flash_sale_ended")
                        color: parent.active ? AppTheme.colors.brand : AppTheme.colors.textSecondary
                        font.family: AppTheme.fontFamily
                        font.weight: Font.Medium
                        font.pointSize: ScreenUtil.spFont(root.compact ? 10 : 12)
                    }
                    ExImage {
                        objectName: "vevozBannerCaret"
                        anchors.verticalCenter: parent.verticalCenter
                        visible: parent.active
                        name: "caret_right"
                    }
                }
            }
        }
    }
}

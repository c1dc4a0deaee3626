import QtQuick
import App
import App.features.trade

// The display switches as a panel over the right side of the landscape chart.
Item {
    id: root

    property bool isSpot: false
    property real rightSafeInset: 0
    readonly property KlineParamsState params: KlineSettingsStore.params

    objectName: "klineFullscreenChartSettingWidget"
    width: parent ? parent.width : 812
    height: parent ? parent.height : 375

    MouseArea {
        anchors.fill: parent
        onClicked: Router.closeDialog()
    }
    Rectangle {
        objectName: "klineFullscreenSettingPanel"
        anchors.right: parent.right
        // 375 for the content plus the right safe area (none is known on this platform: 0).
        width: 375 + root.rightSafeInset
        height: parent.height
        color: AppTheme.colors.bgCommonPrimary
        MouseArea { anchors.fill: parent }

        Flickable {
            objectName: "klineFullscreenSettingContent"
            anchors.fill: parent
            anchors.margins: 16
            // Clear of the top, right and bottom safe areas.
            anchors.topMargin: 16 + ScreenUtil.statusBarHeight
            anchors.rightMargin: 16 + root.rightSafeInset
            anchors.bottomMargin: 16 + ScreenUtil.bottomSafeInset
            contentHeight: column.implicitHeight
            clip: true
            Column {
                id: column
                width: parent.width
                spacing: 12

                component Heading: Text {
                    color: AppTheme.colors.textSecondary
                    font.family: AppTheme.fontFamily
                    font.pixelSize: 13
                }
                component ThreeRow: Item {
                    default property alias items: holder.data
                    width: column.width
                    height: 36
                    Item { id: holder; anchors.fill: parent }
                }

                Heading { text: Lt.text("chart_display") }
                ThreeRow {
                    SwitchItem {
                        objectName: "panelLastPrice"; square: true; twoButtonExplanation: true; labelMaxWidth: 90
                        value: root.params.lastPriceDisplay; label: Lt.text("last_price"); tips: Lt.text("last_price_tips")
                        onToggled: (v) => root.params.updateLastPrice(v)
                    }
                    SwitchItem {
                        objectName: "panelCountDown"; square: true; twoButtonExplanation: true; labelMaxWidth: 90
                        anchors.horizontalCenter: parent.horizontalCenter
                        value: root.params.countDownDisplay; label: Lt.text("count_down"); tips: Lt.text("count_down_tips")
                        onToggled: (v) => root.params.updateCountdown(v)
                    }
                    SwitchItem {
                        objectName: "panelDepthPrice"; square: true; twoButtonExplanation: true; labelMaxWidth: 90
                        anchors.right: parent.right
                        value: root.params.depthPriceDisplay; label: Lt.text("depth_price"); tips: Lt.text("depth_price_tips")
                        onToggled: (v) => root.params.updateDepthPrice(v)
                    }
                }
                Heading { text: Lt.text("order_show") }
                ThreeRow {
                    SwitchItem {
                        objectName: "panelCurrentEntrust"; square: true; twoButtonExplanation: true; labelMaxWidth: 90
                        value: root.params.currentEntrustDisplay; label: Lt.text("current_ordering"); tips: Lt.text("current_ordering_tips")
                        onToggled: (v) => root.params.updateCurrentEntrust(v)
                    }
                    SwitchItem {
                        objectName: "panelHistoryEntrust"; square: true; labelMaxWidth: 90
                        anchors.horizontalCenter: parent.horizontalCenter
                        value: root.params.historyEntrustDisplay; label: Lt.text("history_order"); tips: Lt.text("history_order_tips")
                        onToggled: (v) => root.params.updateHistoryEntrust(v)
                    }
                    SwitchItem {
                        objectName: "panelHoldPos"; square: true; twoButtonExplanation: true; labelMaxWidth: 90
                        visible: !root.isSpot
                        anchors.right: parent.right
                        value: root.params.holdPosDisplay; label: Lt.text("hold_pos"); tips: Lt.text("hold_pos_tips")
                        onToggled: (v) => root.params.updateHoldPos(v)
                    }
                }
            }
        }
    }
}

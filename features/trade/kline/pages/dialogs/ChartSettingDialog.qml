import QtQuick
import QtQuick.Controls.Basic as T
import App
import App.features.trade

// The chart settings sheet of the portrait chart: the display switches, the chart height slider and the
// ways into the indicator and chart settings lists.
Rectangle {
    id: root

    property bool isSpot: false
    property bool dragging: false
    // What the app's bottom-sheet call hands every sheet: the sheet draws its own card, so the
    // background asked for is the one behind it.
    property bool enableDrag: true
    property bool isScrollControlled: false
    property color backgroundColor: "transparent"
    readonly property KlineParamsState params: KlineSettingsStore.params

    objectName: "chartSettingDialog"
    implicitWidth: parent ? parent.width : 375
    implicitHeight: column.implicitHeight
    color: root.dragging ? "transparent" : AppTheme.colors.dialogBackground
    radius: 12

    component Heading: Text {
        color: AppTheme.colors.textSecondary
        font.family: AppTheme.fontFamily
        font.pixelSize: 13
        topPadding: 16
        bottomPadding: 10
    }

    Column {
        id: column
        x: 16
        width: parent.width - 32

        Text {
            textFormat: Text.PlainText
            visible: !root.dragging
            objectName: "chartSettingTitle"
            topPadding: 16
            bottomPadding: 12
            text: Lt.text("chart_setting")
            color: AppTheme.colors.textPrimary
            font.family: AppTheme.fontFamily
            font.pixelSize: 16
            font.weight: Font.Medium
        }
        Row {
            visible: !root.dragging
            spacing: 8
            Repeater {
                model: [{ key: "indicator_settings", name: "chartSettingIndicators" }, { key: "more_setting", name: "chartSettingMore" }]
                delegate: XOutlinedButton {
                    required property var modelData
                    objectName: modelData.name
                    width: (column.width - 8) / 2
                    height: 36
                    radius: 4
                    borderWidth: 1
                    color: AppTheme.colors.border
                    onPressed: modelData.key === "indicator_settings" ? KlineSettingsActions.openIndicatorSettings()
                                                                       : KlineSettingsActions.openChartsSetting()
                    Text {
                        width: (column.width - 8) / 2 - 24
                        horizontalAlignment: Text.AlignHCenter
                        fontSizeMode: Text.HorizontalFit
                        minimumPixelSize: 9
                        textFormat: Text.PlainText
                        text: Lt.text(modelData.key)
                        color: AppTheme.colors.textPrimary
                        font.family: AppTheme.fontFamily
                        font.pixelSize: 13
                    }
                }
            }
        }
        Heading { visible: !root.dragging; text: Lt.text("chart_display") }
        Row {
            visible: !root.dragging
            width: column.width
            SwitchItem {
                objectName: "switchLastPrice"; width: column.width / 3; labelMaxWidth: column.width / 3 - 24
                value: root.params.lastPriceDisplay; label: Lt.text("last_price"); tips: Lt.text("last_price_tips")
                onToggled: (v) => root.params.updateLastPrice(v)
            }
            SwitchItem {
                objectName: "switchCountDown"; width: column.width / 3; labelMaxWidth: column.width / 3 - 24
                value: root.params.countDownDisplay; label: Lt.text("count_down"); tips: Lt.text("count_down_tips")
                onToggled: (v) => root.params.updateCountdown(v)
            }
            SwitchItem {
                objectName: "switchDepthPrice"; width: column.width / 3; labelMaxWidth: column.width / 3 - 24
                value: root.params.depthPriceDisplay; label: Lt.text("depth_price"); tips: Lt.text("depth_price_tips")
                onToggled: (v) => root.params.updateDepthPrice(v)
            }
        }
        Heading { visible: !root.dragging; text: Lt.text("order_show") }
        Row {
            visible: !root.dragging
            width: column.width
            SwitchItem {
                objectName: "switchCurrentEntrust"; width: column.width / 3; labelMaxWidth: column.width / 3 - 24
                value: root.params.currentEntrustDisplay; label: Lt.text("current_ordering"); tips: Lt.text("current_ordering_tips")
                onToggled: (v) => root.params.updateCurrentEntrust(v)
            }
            SwitchItem {
                objectName: "switchHistoryEntrust"; width: column.width / 3; labelMaxWidth: column.width / 3 - 24
                value: root.params.historyEntrustDisplay; label: Lt.text("history_order"); tips: Lt.text("history_order_tips")
                onToggled: (v) => root.params.updateHistoryEntrust(v)
            }
            Item {
                width: column.width / 3
                height: 20
                SwitchItem {
                    objectName: "switchHoldPos"; visible: !root.isSpot; labelMaxWidth: column.width / 3 - 24
                    value: root.params.holdPosDisplay; label: Lt.text("hold_pos"); tips: Lt.text("hold_pos_tips")
                    onToggled: (v) => root.params.updateHoldPos(v)
                }
            }
        }
        Heading { visible: !root.dragging; text: Lt.text("chart_height") }
        T.Slider {
            id: slider
            objectName: "chartHeightSlider"
            width: column.width
            from: 240
            to: 610
            stepSize: (610 - 240) / 250
            snapMode: T.Slider.SnapAlways
            value: root.params ? root.params.chartHeight : 330
            onPressedChanged: {
                if (pressed && !root.dragging) {
                    KlineSettingsActions.storeChartHeight(slider.value)
                    root.dragging = true
                } else if (!pressed && root.dragging) {
                    KlineSettingsActions.storeChartHeight(slider.value)
                    root.dragging = false
                }
            }
            onMoved: root.params.updateChartHeight(slider.value)
            // The app's ink (#151517) on the slider's line colour. On the dark sheet (#131516) that ink
            // would vanish, so the dark theme draws in its primary text colour.
            readonly property color ink: AppTheme.isDarkMode ? AppTheme.colors.textPrimary : "#151517"
            implicitHeight: 32
            background: Rectangle {
                objectName: "chartHeightSliderTrack"
                x: slider.leftPadding
                y: slider.topPadding + (slider.availableHeight - height) / 2
                width: slider.availableWidth
                height: 4
                radius: 2
                color: AppTheme.colors.sliderBarLine
                Rectangle {
                    objectName: "chartHeightSliderFill"
                    width: slider.visualPosition * parent.width
                    height: parent.height
                    radius: 2
                    color: slider.ink
                }
            }
            handle: Rectangle {
                objectName: "chartHeightSliderThumb"
                x: slider.leftPadding + slider.visualPosition * (slider.availableWidth - width)
                y: slider.topPadding + (slider.availableHeight - height) / 2
                width: 20
                height: 20
                radius: 10
                color: slider.ink
            }
        }
        Item { width: 1; height: 16 }
        // Clear of the bottom safe area, in the sheet's colour (see-through while dragging).
        Rectangle {
            objectName: "chartSettingBottomFiller"
            width: column.width
            height: ScreenUtil.bottomSafeInset
            color: root.dragging ? "transparent" : AppTheme.colors.dialogBackground
        }
    }
}

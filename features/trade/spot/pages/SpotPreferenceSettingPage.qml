import QtQuick
import App
import App.features.trade

// The spot trading preferences: the switches of the order confirmations, chart and depth taps,
// continuous orders and the trade pages' price chart; and the side of the order panel.
Rectangle {
    id: root
    objectName: "spotPreferenceSettingPage"
    property SpotPreferenceSettingPageState pageState: SpotPreferenceSettingPageState {}
    property int currentTab: 0
    color: AppTheme.colors.bgCommonPrimary

    AppNavBar {
        id: bar
        objectName: "spotPreferenceNavBar"
        width: parent.width
        title: Lt.text("futures_preferences")
    }

    // A start-aligned bar that scrolls sideways when the titles outgrow it.
    Flickable {
        id: tabs
        objectName: "spotPreferenceTabs"
        anchors.top: bar.bottom
        width: parent.width
        height: ScreenUtil.h(40)
        clip: true
        contentWidth: tabRow.width + 2 * ScreenUtil.w(16)
        contentHeight: height
        flickableDirection: Flickable.HorizontalFlick
        interactive: contentWidth > width
        boundsBehavior: Flickable.StopAtBounds
        Row {
        id: tabRow
        x: ScreenUtil.w(16)
        height: tabs.height
        spacing: ScreenUtil.w(24)
        Repeater {
            model: root.pageState.tabTitles
            delegate: Item {
                id: tab
                required property int index
                required property string modelData
                readonly property bool selected: root.currentTab === index
                objectName: "spotPreferenceTab_" + index
                width: tabText.implicitWidth
                height: tabs.height
                Text {
                    id: tabText
                    anchors.verticalCenter: parent.verticalCenter
                    textFormat: Text.PlainText
                    text: tab.modelData
                    font.family: AppTheme.fontFamily
                    font.pointSize: ScreenUtil.spFont(14)
                    font.weight: tab.selected ? Font.Medium : Font.Normal
                    color: tab.selected ? AppTheme.colors.textPrimary : AppTheme.colors.textSecondary
                }
                // The underline spans the label.
                Rectangle {
                    objectName: "spotPreferenceTabIndicator_" + tab.index
                    visible: tab.selected
                    anchors.bottom: parent.bottom
                    width: parent.width; height: ScreenUtil.h(2)
                    color: AppTheme.colors.textPrimary
                }
                MouseArea { anchors.fill: parent; onClicked: root.currentTab = tab.index }
            }
        }
        }
    }
    Rectangle { anchors.top: tabs.bottom; width: parent.width; height: 0.5; color: AppTheme.colors.dividerColor }

    // Tab "Preferences".
    Flickable {
        objectName: "spotPreferenceToggles"
        visible: root.currentTab === 0
        anchors.top: tabs.bottom
        anchors.topMargin: 1
        anchors.bottom: parent.bottom
        width: parent.width
        contentHeight: toggles.implicitHeight
        clip: true
        boundsBehavior: Flickable.StopAtBounds

        Column {
            id: toggles
            width: parent.width

            Column {
                x: ScreenUtil.w(16)
                width: parent.width - 2 * ScreenUtil.w(16)
                topPadding: ScreenUtil.h(16)
                spacing: ScreenUtil.h(4)
                Text {
                    text: Lt.text("order_confirmation")
                    font.family: AppTheme.fontFamily
                    font.pointSize: ScreenUtil.spFont(14)
                    font.weight: Font.Medium
                    color: AppTheme.colors.textPrimary
                }
                Text {
                    width: parent.width
                    text: Lt.text("order_confirmation_tips")
                    wrapMode: Text.WordWrap
                    font.family: AppTheme.fontFamily
                    font.pointSize: ScreenUtil.spFont(12)
                    color: AppTheme.colors.textTertiary
                }
            }

            Repeater {
                model: [
                    { key: "limitOrder", label: "limit_order", info: "" },
                    { key: "marketOrder", label: "market_order", info: "" },
                    { key: "clickChart", label: "click_k_input_price", info: "clickChart" },
                    { key: "clickDepth", label: "click_depth_bring_number", info: "" },
                    { key: "continuous", label: "continuously_placing_orders", info: "continuous" },
                    { key: "showChart", label: "trade_page_show_kchart", info: "showChart" }
                ]
                delegate: Item {
                    id: row
                    required property var modelData
                    objectName: "spotPreferenceRow_" + modelData.key
                    width: toggles.width
                    height: Math.max(label.implicitHeight, ScreenUtil.w(24)) + 2 * ScreenUtil.h(16)
                    readonly property bool value: {
                        const s = root.pageState
                        switch (modelData.key) {
                        case "limitOrder": return s.limitOrderPopup
                        case "marketOrder": return s.marketOrderPopup
                        case "clickChart": return s.clickInputPrice
                        case "clickDepth": return s.depthBringAmount
                        case "continuous": return s.continuousOrders
                        default: return s.showKChart
                        }
                    }
                    function set(v) {
                        const s = root.pageState
                        switch (modelData.key) {
                        case "limitOrder": s.limitOrderPopup = v; break
                        case "marketOrder": s.marketOrderPopup = v; break
                        case "clickChart": s.clickInputPrice = v; break
                        case "clickDepth": s.depthBringAmount = v; break
                        case "continuous": s.continuousOrders = v; break
                        default: s.showKChart = v
                        }
                    }
                    Text {
                        id: label
                        x: ScreenUtil.w(16)
                        anchors.verticalCenter: parent.verticalCenter
                        width: Math.min(implicitWidth, root.width - ScreenUtil.w(114))
                        textFormat: Text.PlainText
                        text: Lt.text(row.modelData.label)
                        wrapMode: Text.WordWrap
                        font.family: AppTheme.fontFamily
                        font.pointSize: ScreenUtil.spFont(14)
                        color: AppTheme.colors.textPrimary
                    }
                    ThemedImage {
                        objectName: "spotPreferenceInfo_" + row.modelData.key
                        visible: row.modelData.info.length > 0
                        anchors.left: label.right
                        anchors.leftMargin: ScreenUtil.w(8)
                        anchors.verticalCenter: parent.verticalCenter
                        width: ScreenUtil.w(14); height: ScreenUtil.w(14)
                        source: "assets/ravu_images/set_info_mini.svg"
                        tint: AppTheme.colors.textTertiary
                        MouseArea { anchors.fill: parent; anchors.margins: -ScreenUtil.w(8); onClicked: root.pageState.showInfo(row.modelData.info) }
                    }
                    AppSwitch {
                        objectName: "spotPreferenceSwitch_" + row.modelData.key
                        anchors.right: parent.right
                        anchors.rightMargin: ScreenUtil.w(16)
                        anchors.verticalCenter: parent.verticalCenter
                        width: ScreenUtil.w(42); height: ScreenUtil.w(24); toggleSize: ScreenUtil.w(18)
                        // The kit's near-black track would vanish on the dark page.
                        activeColor: AppTheme.isDarkMode ? AppTheme.colors.themeNormal : "#151517"
                        value: row.value
                        onToggle: (v) => row.set(v)
                    }
                }
            }
        }
    }

    // Tab "Layout Options".
    Item {
        objectName: "spotPreferenceLayout"
        visible: root.currentTab === 1
        anchors.top: tabs.bottom
        anchors.topMargin: 1
        width: parent.width
        height: ScreenUtil.h(200)

        Text {
            x: ScreenUtil.w(16)
            y: ScreenUtil.h(16)
            text: Lt.text("spot_order_layout")
            font.family: AppTheme.fontFamily
            font.pointSize: ScreenUtil.spFont(14)
            font.weight: Font.Medium
            color: AppTheme.colors.textPrimary
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            y: ScreenUtil.h(52)
            spacing: ScreenUtil.w(40)
            Repeater {
                model: [
                    { key: "left", left: true, label: "spot_layoutleft",
                      on: "assets/ravu_images/trade/spot_preference_leftSelected.svg",
                      off: "assets/ravu_images/trade/spot_preference_leftNoSelected.svg" },
                    { key: "right", left: false, label: "spot_layoutright",
                      on: "assets/ravu_images/trade/spot_preference_right_selected.svg",
                      off: "assets/ravu_images/trade/spot_preference_right_noSelected.svg" }
                ]
                delegate: Column {
                    id: choice
                    required property var modelData
                    readonly property bool chosen: root.pageState.layoutLeft === modelData.left
                    spacing: ScreenUtil.h(8)
                    ThemedImage {
                        objectName: "spotPreferenceLayout_" + choice.modelData.key
                        width: ScreenUtil.w(100); height: ScreenUtil.w(113)
                        source: AppThemeData.asset(choice.chosen ? choice.modelData.on : choice.modelData.off)
                        recolor: ({ "#17C186": AppTheme.colors.positive, "#FD5760": AppTheme.colors.negative })
                        MouseArea { anchors.fill: parent; onClicked: root.pageState.layoutLeft = choice.modelData.left }
                    }
                    Text {
                        anchors.horizontalCenter: parent.horizontalCenter
                        textFormat: Text.PlainText
                        text: Lt.text(choice.modelData.label)
                        font.family: AppTheme.fontFamily
                        font.pointSize: ScreenUtil.spFont(12)
                        color: choice.chosen ? AppTheme.colors.textPrimary : AppTheme.colors.textSecondary
                    }
                }
            }
        }
    }
}

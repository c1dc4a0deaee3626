import QtQuick
import App
import App.features.trade

// The futures preferences: the trading unit, order confirmations, trade-screen behaviours and the
// side of the order panel. Each change takes effect at once.
Rectangle {
    id: root
    objectName: "futuresSettingsPage"
    property int marketType: 2
    property FuturesSettingsPageState pageState: FuturesSettingsPageState { marketType: root.marketType }
    color: AppTheme.colors.bgCommonPrimary
    Component.onCompleted: pageState.load()

    AppNavBar {
        id: bar
        objectName: "futuresSettingsNavBar"
        width: parent.width
        title: Lt.text("futures_preferences")
    }

    Flickable {
        anchors.top: bar.bottom
        anchors.bottom: parent.bottom
        width: parent.width
        contentHeight: content.implicitHeight + 24
        clip: true
        boundsBehavior: Flickable.StopAtBounds

        Column {
            id: content
            width: parent.width
            topPadding: 12

            Text {
                x: 16
                text: Lt.text("my_team_preference")
                font.pointSize: ScreenUtil.spFont(16)
                font.weight: Font.DemiBold
                color: AppTheme.colors.textPrimary
            }
            Item {
                objectName: "futuresSettingsUnitRow"
                width: parent.width
                height: 52
                Text {
                    x: 16
                    anchors.verticalCenter: parent.verticalCenter
                    text: Lt.text("futures_trading_unit")
                    font.pointSize: ScreenUtil.spFont(14)
                    color: AppTheme.colors.textPrimary
                }
                Row {
                    objectName: "futuresSettingsUnit"
                    anchors.right: parent.right
                    anchors.rightMargin: 16
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 4
                    Text {
                        objectName: "futuresSettingsUnitLabel"
                        textFormat: Text.PlainText
                        text: root.pageState.unitLabel
                        font.pointSize: ScreenUtil.spFont(14)
                        color: AppTheme.colors.textSecondary
                    }
                    SafeSvgAsset {
                        anchors.verticalCenter: parent.verticalCenter
                        width: 10; height: 10
                        path: "assets/images/common/ic_arrow_down_single.svg"
                        colorFilter: AppTheme.colors.textSecondary
                    }
                    TapHandler { onTapped: root.pageState.chooseUnit() }
                }
            }
            Column {
                x: 16
                width: parent.width - 32
                topPadding: 8
                spacing: 4
                Text {
                    text: Lt.text("order_confirmation")
                    font.pointSize: ScreenUtil.spFont(14)
                    font.weight: Font.Medium
                    color: AppTheme.colors.textPrimary
                }
                Text {
                    width: parent.width
                    text: Lt.text("order_confirmation_tips")
                    wrapMode: Text.WordWrap
                    font.pointSize: ScreenUtil.spFont(12)
                    color: AppTheme.colors.textTertiary
                }
            }
            Repeater {
                model: [
                    { key: "limitOrder", label: "limit_order", info: "" },
                    { key: "marketOrder", label: "market_order", info: "" },
                    { key: "stopPL", label: "profit_stop_loss_notification_trigger", info: "stopPL" },
                    { key: "kline", label: "click_k_input_price", info: "kline" },
                    { key: "clickDepth", label: "click_depth_bring_number", info: "" },
                    { key: "continuous", label: "continuously_placing_orders", info: "continuous" },
                    { key: "showChart", label: "trade_page_show_kchart", info: "showChart" }
                ]
                delegate: Item {
                    id: row
                    required property var modelData
                    objectName: "futuresSettingsRow_" + modelData.key
                    width: content.width
                    height: Math.max(label.implicitHeight, 24) + 28
                    readonly property bool value: {
                        const s = root.pageState
                        switch (modelData.key) {
                        case "limitOrder": return s.limitOrderIsOn
                        case "marketOrder": return s.marketOrderIsOn
                        case "stopPL": return s.stopPLIsOn
                        case "kline": return s.klineIsOn
                        case "clickDepth": return s.clickDepthBringNumberIsOn
                        case "continuous": return s.continuouslyPlacingOrdersIsOn
                        default: return s.tradePageShowKchartIsOn
                        }
                    }
                    function set(v) {
                        const s = root.pageState
                        switch (modelData.key) {
                        case "limitOrder": s.limitOrderIsOn = v; break
                        case "marketOrder": s.marketOrderIsOn = v; break
                        case "stopPL": s.stopPLIsOn = v; break
                        case "kline": s.klineIsOn = v; break
                        case "clickDepth": s.clickDepthBringNumberIsOn = v; break
                        case "continuous": s.continuouslyPlacingOrdersIsOn = v; break
                        default: s.tradePageShowKchartIsOn = v
                        }
                    }
                    Text {
                        id: label
                        x: 16
                        anchors.verticalCenter: parent.verticalCenter
                        width: Math.min(implicitWidth, root.width - ScreenUtil.w(114))
                        textFormat: Text.PlainText
                        text: Lt.text(row.modelData.label)
                        wrapMode: Text.WordWrap
                        font.pointSize: ScreenUtil.spFont(14)
                        color: AppTheme.colors.textPrimary
                    }
                    ThemedImage {
                        objectName: "futuresSettingsInfo_" + row.modelData.key
                        visible: row.modelData.info.length > 0
                        anchors.left: label.right
                        anchors.leftMargin: 8
                        anchors.verticalCenter: parent.verticalCenter
                        width: 14; height: 14
                        source: "assets/image/svg/icon_trade_info.svg"
                        tint: AppTheme.colors.textTertiary
                        MouseArea { anchors.fill: parent; anchors.margins: -8; onClicked: root.pageState.showInfo(row.modelData.info) }
                    }
                    AppSwitch {
                        objectName: "futuresSettingsSwitch_" + row.modelData.key
                        anchors.right: parent.right
                        anchors.rightMargin: 16
                        anchors.verticalCenter: parent.verticalCenter
                        width: 42; height: 24; toggleSize: 18
                        activeColor: AppTheme.colors.themeNormal
                        value: row.value
                        onToggle: (v) => row.set(v)
                    }
                }
            }
            Text {
                x: 16
                topPadding: 16
                text: Lt.text("spot_layout")
                font.pointSize: ScreenUtil.spFont(16)
                font.weight: Font.DemiBold
                color: AppTheme.colors.textPrimary
            }
            Text {
                x: 16
                topPadding: 8
                text: Lt.text("spot_order_layout")
                font.pointSize: ScreenUtil.spFont(14)
                font.weight: Font.Medium
                color: AppTheme.colors.textPrimary
            }
            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                topPadding: 16
                spacing: 40
                Repeater {
                    model: [
                        { key: "left", left: true, label: "spot_layoutleft",
                          image: "assets/ravu_images/trade/spot_preference_leftNoSelected.svg" },
                        { key: "right", left: false, label: "spot_layoutright",
                          image: "assets/ravu_images/trade/spot_preference_right_noSelected.svg" }
                    ]
                    delegate: Column {
                        id: choice
                        required property var modelData
                        readonly property bool chosen: root.pageState.layoutLeft === modelData.left
                        spacing: 8
                        Rectangle {
                            objectName: "futuresSettingsLayout_" + choice.modelData.key
                            width: 104; height: 117
                            radius: 8
                            color: "transparent"
                            border.width: 1
                            border.color: choice.chosen ? AppTheme.colors.textPrimary : AppTheme.colors.dividerColor
                            ThemedImage {
                                anchors.centerIn: parent
                                width: 100; height: 113
                                source: AppThemeData.asset(choice.modelData.image)
                                recolor: ({ "#17C186": AppTheme.colors.positive, "#FD5760": AppTheme.colors.negative })
                            }
                            MouseArea { anchors.fill: parent; onClicked: root.pageState.layoutLeft = choice.modelData.left }
                        }
                        Text {
                            objectName: "futuresSettingsLayoutLabel_" + choice.modelData.key
                            anchors.horizontalCenter: parent.horizontalCenter
                            textFormat: Text.PlainText
                            text: Lt.text(choice.modelData.label)
                            font.pointSize: ScreenUtil.spFont(12)
                            color: choice.chosen ? AppTheme.colors.textPrimary : AppTheme.colors.textSecondary
                        }
                    }
                }
            }
        }
    }
}

import QtQuick
import QtQuick.Controls
import App

// "Preferences" of spot trading: the switches under "Preferences" and the order panel side under
// "Layout Options". Every change is stored at once.
Rectangle {
    id: root
    property var routeArguments: ({})
    property SpotPreferenceSettingState state: SpotPreferenceSettingState {}
    property int currentIndex: 0

    objectName: "spotPreferenceSettingPage"
    color: AppTheme.colors.bgCommonPrimary

    component SwitchRow: Item {
        id: switchRow
        property string label
        property bool value
        // "" for none; "chart" opens the chart price explanation, anything else is a tip text.
        property string info
        property string infoTitle
        signal toggled(bool value)
        width: parent ? parent.width : 0
        height: Math.max(labelText.implicitHeight, toggle.height) + 32
        Row {
            x: 16
            anchors.verticalCenter: parent.verticalCenter
            spacing: 4
            Text {
                id: labelText
                anchors.verticalCenter: parent.verticalCenter
                width: Math.min(implicitWidth, root.width - ScreenUtil.w(114))
                wrapMode: Text.Wrap
                text: switchRow.label
                font.pointSize: ScreenUtil.spFont(14)
                color: AppTheme.colors.textPrimary
            }
            SafeSvgAsset {
                objectName: switchRow.objectName + "Info"
                visible: switchRow.info !== ""
                anchors.verticalCenter: parent.verticalCenter
                width: 22
                height: 22
                path: "assets/ravu_images/set_info_mini.svg"
                MouseArea {
                    anchors.fill: parent
                    onClicked: switchRow.info === "chart"
                               ? KlineSettingsActions.showExplanation(switchRow.infoTitle, "", false)
                               : KlineSettingsActions.showKlineTipDialog(switchRow.info, switchRow.infoTitle)
                }
            }
        }
        ToggleSwitch {
            id: toggle
            objectName: switchRow.objectName + "Switch"
            anchors.right: parent.right
            anchors.rightMargin: 16
            anchors.verticalCenter: parent.verticalCenter
            width: 42
            height: 24
            toggleSize: 18
            value: switchRow.value
            onToggle: (v) => switchRow.toggled(v)
        }
    }

    component LayoutChoice: Column {
        id: choice
        property bool chosen
        property string chosenPath
        property string plainPath
        property string label
        signal picked()
        spacing: 8
        SafeSvgAsset {
            objectName: choice.objectName + "Image"
            width: 100
            height: 113
            path: choice.chosen ? choice.chosenPath : choice.plainPath
            MouseArea { anchors.fill: parent; onClicked: choice.picked() }
        }
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: choice.label
            font.pointSize: ScreenUtil.spFont(13)
            color: choice.chosen ? AppTheme.colors.textPrimary : AppTheme.colors.textSecondary
        }
    }

    AppNavBar {
        id: bar
        width: parent.width
        title: Lt.text("futures_preferences")
    }

    Row {
        id: tabs
        anchors.top: bar.bottom
        x: 16
        height: 40
        spacing: 20
        Repeater {
            model: root.state.tabTitles
            delegate: Item {
                required property string modelData
                required property int index
                objectName: "preferenceTab" + index
                width: tabLabel.implicitWidth
                height: tabs.height
                Text {
                    id: tabLabel
                    anchors.verticalCenter: parent.verticalCenter
                    text: modelData
                    color: root.currentIndex === index ? AppTheme.colors.textPrimary : AppTheme.colors.textSecondary
                    font.pointSize: ScreenUtil.spFont(14)
                    font.weight: root.currentIndex === index ? Font.Medium : Font.Normal
                }
                Rectangle {
                    visible: root.currentIndex === index
                    anchors.bottom: parent.bottom
                    width: parent.width; height: 2
                    color: AppTheme.colors.textPrimary
                }
                MouseArea { anchors.fill: parent; onClicked: root.currentIndex = index }
            }
        }
    }
    Rectangle {
        id: divider
        anchors.top: tabs.bottom
        width: parent.width; height: 1
        color: AppTheme.colors.dividerColor
    }

    SwipeView {
        id: pages
        anchors.top: divider.bottom
        anchors.bottom: parent.bottom
        width: parent.width
        clip: true
        currentIndex: root.currentIndex
        onCurrentIndexChanged: root.currentIndex = currentIndex

        Flickable {
            contentHeight: prefColumn.height
            Column {
                id: prefColumn
                width: pages.width
                topPadding: 16
                Text {
                    x: 16
                    text: Lt.text("order_confirmation")
                    font.pointSize: ScreenUtil.spFont(15)
                    font.weight: Font.Medium
                    color: AppTheme.colors.textPrimary
                }
                Text {
                    x: 16
                    width: parent.width - 32
                    topPadding: 4
                    wrapMode: Text.Wrap
                    text: Lt.text("order_confirmation_tips")
                    font.pointSize: ScreenUtil.spFont(11)
                    color: AppTheme.colors.textTertiary
                }
                SwitchRow {
                    objectName: "limitOrderPopup"
                    label: Lt.text("limit_order")
                    value: root.state.limitOrderPopup
                    onToggled: (v) => root.state.limitOrderPopup = v
                }
                SwitchRow {
                    objectName: "marketOrderPopup"
                    label: Lt.text("market_order")
                    value: root.state.marketOrderPopup
                    onToggled: (v) => root.state.marketOrderPopup = v
                }
                SwitchRow {
                    objectName: "clickInputPrice"
                    label: Lt.text("click_k_input_price")
                    info: "chart"
                    infoTitle: Lt.text("spot_kline_price")
                    value: root.state.clickInputPrice
                    onToggled: (v) => root.state.clickInputPrice = v
                }
                SwitchRow {
                    objectName: "depthBringAmount"
                    label: Lt.text("click_depth_bring_number")
                    value: root.state.depthBringAmount
                    onToggled: (v) => root.state.depthBringAmount = v
                }
                SwitchRow {
                    objectName: "continuousOrders"
                    label: Lt.text("continuously_placing_orders")
                    info: Lt.text("continuously_placing_orders_tips")
                    infoTitle: Lt.text("continuously_placing_orders")
                    value: root.state.continuousOrders
                    onToggled: (v) => root.state.continuousOrders = v
                }
                SwitchRow {
                    objectName: "showKChart"
                    label: Lt.text("trade_page_show_kchart")
                    info: Lt.text("trade_page_show_kchart_tips")
                    infoTitle: Lt.text("trade_page_show_kchart")
                    value: root.state.showKChart
                    onToggled: (v) => root.state.showKChart = v
                }
            }
        }

        Item {
            Column {
                width: pages.width
                height: 200
                topPadding: 16
                spacing: 16
                Text {
                    x: 16
                    text: Lt.text("spot_order_layout")
                    font.pointSize: ScreenUtil.spFont(15)
                    font.weight: Font.Medium
                    color: AppTheme.colors.textPrimary
                }
                Row {
                    anchors.horizontalCenter: parent.horizontalCenter
                    spacing: 40
                    LayoutChoice {
                        objectName: "layoutLeft"
                        chosen: root.state.layout === "left"
                        chosenPath: "assets/ravu_images/trade/spot_preference_leftSelected.svg"
                        plainPath: "assets/ravu_images/trade/spot_preference_leftNoSelected.svg"
                        label: Lt.text("spot_layoutleft")
                        onPicked: root.state.layout = "left"
                    }
                    LayoutChoice {
                        objectName: "layoutRight"
                        chosen: root.state.layout !== "left"
                        chosenPath: "assets/ravu_images/trade/spot_preference_right_selected.svg"
                        plainPath: "assets/ravu_images/trade/spot_preference_right_noSelected.svg"
                        label: Lt.text("spot_layoutright")
                        onPicked: root.state.layout = "right"
                    }
                }
            }
        }
    }
}

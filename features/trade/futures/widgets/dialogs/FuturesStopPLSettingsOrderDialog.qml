import QtQuick
import QtQuick.Layouts
import App
import App.features.trade

// "Set TP/SL" for an order about to be placed: the side tabs over the order-tab form; Confirm
// checks the triggers and keeps them for the order, the close icon restores what was set before.
Rectangle {
    id: root
    objectName: "futuresStopPLSettingsOrderDialog"
    property int marketType: 2
    property FuturesStopPLSettingsDialogState dialog: FuturesStopPLSettingsDialogState {
        coinType: root.marketType
        onClosed: Router.back()
        onSideSwitched: formLoader.item.form.clearInput()
    }
    implicitWidth: 375
    implicitHeight: column.implicitHeight + 32 + ScreenUtil.bottomSafeInset
    color: AppTheme.colors.pageSecondary
    radius: 12

    // The two side tabs; the copy pinned over the body shows once the inline one has scrolled away.
    component SideTabs: Row {
        id: tabsRow
        property string namePrefix: "orderStopPLSide_"
        spacing: 16
        Repeater {
            model: ["futures_buy_open_long", "futures_sell_open_short"]
            delegate: Column {
                required property string modelData
                required property int index
                objectName: tabsRow.namePrefix + index
                readonly property bool selected: root.dialog.tabIndex === index
                spacing: 4
                Text {
                    textFormat: Text.PlainText
                    text: Lt.text(parent.modelData)
                    font.pointSize: ScreenUtil.spFont(14)
                    font.weight: parent.selected ? Font.Medium : Font.Normal
                    color: !parent.selected ? AppTheme.colors.textSecondary
                         : parent.index === 0 ? AppTheme.colors.positive : AppTheme.colors.negative
                }
                Rectangle {
                    width: parent.width; height: 2
                    visible: parent.selected
                    color: parent.index === 0 ? AppTheme.colors.positive : AppTheme.colors.negative
                }
                TapHandler { onTapped: root.dialog.updateTabIndex(parent.index) }
            }
        }
    }

    ColumnLayout {
        id: column
        x: 16; y: 16
        width: parent.width - 32
        spacing: 12
        RowLayout {
            Layout.fillWidth: true
            Text { textFormat: Text.PlainText; text: Lt.text("futures_set_profit_loss"); font.pointSize: ScreenUtil.spFont(16); font.weight: Font.DemiBold; color: AppTheme.colors.textPrimary }
            Item { Layout.fillWidth: true }
            Text {
                textFormat: Text.PlainText
                objectName: "orderStopPLClose"
                text: "✕"
                font.pointSize: ScreenUtil.spFont(16)
                color: AppTheme.colors.textSecondary
                TapHandler { onTapped: root.dialog.close() }
            }
        }
        Rectangle { Layout.fillWidth: true; height: 1; color: AppTheme.colors.dividerColor }
        // The body scrolls within 65 % of the screen; the title and Confirm stay, and the side tabs
        // stay pinned at its top once the header card has scrolled away.
        Item {
            Layout.fillWidth: true
            Layout.preferredHeight: body.height
            Flickable {
                id: body
                objectName: "orderStopPLBodyScroll"
                width: parent.width
                height: Math.min(bodyColumn.implicitHeight, ScreenUtil.screenHeight * 0.65)
                contentHeight: bodyColumn.implicitHeight
                interactive: contentHeight > height
                boundsBehavior: Flickable.StopAtBounds
                clip: true
                ColumnLayout {
                    id: bodyColumn
                    width: body.width
                    spacing: 12
                    // The contract, side and leverage over its mark and latest prices.
                    ColumnLayout {
                        objectName: "orderStopPLHeader"
                        Layout.fillWidth: true
                        spacing: 8
                        FuturesSymbolNameWidget {
                            Layout.fillWidth: true
                            partPrefix: "orderStopPL"
                            displayName: root.dialog.symbolName
                            contractTypeDesc: root.dialog.contractTypeDesc
                            sideLong: root.dialog.tabIndex === 0
                            sideText: root.dialog.sideText
                            tagText: root.dialog.tagText
                        }
                        Repeater {
                            model: root.dialog.priceRows
                            delegate: FuturesDetailRows.LeftTitleRightValue {
                                required property var modelData
                                required property int index
                                objectName: "orderStopPLPrice_" + index
                                titleName: "orderStopPLPriceTitle_" + index
                                valueName: "orderStopPLPriceValue_" + index
                                Layout.fillWidth: true
                                title: modelData.title
                                value: modelData.value
                            }
                        }
                    }
                    SideTabs { id: inlineTabs }
                    Loader {
                        id: formLoader
                        Layout.fillWidth: true
                        sourceComponent: FuturesStopPLSettingsFormWidget {
                            marketType: root.marketType
                            tabType: 0
                        }
                    }
                }
            }
            StickyWidgetDelegate {
                objectName: "orderStopPLStickyTabs"
                flickable: body
                anchorItem: inlineTabs
                width: body.width
                preferredSize: inlineTabs.height
                Rectangle {
                    anchors.fill: parent
                    color: root.color
                    SideTabs { namePrefix: "orderStopPLStickySide_" }
                }
            }
        }
        Rectangle {
            objectName: "orderStopPLConfirm"
            Layout.fillWidth: true
            implicitHeight: 40
            radius: 20
            color: AppTheme.colors.themeNormal
            Text { textFormat: Text.PlainText; anchors.centerIn: parent; text: Lt.text("confirm"); font.pointSize: ScreenUtil.spFont(14); font.weight: Font.Medium; color: AppTheme.colors.bgCommonPrimary }
            TapHandler { onTapped: root.dialog.confirm() }
        }
    }
}

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import App

// The spot trade page: header, then (pulled down to refresh) the opening countdown, the order form
// beside the order book, and the open orders or assets below; the minimum-amount bar lies over the
// bottom while a quantity or total is typed.
Rectangle {
    id: root
    objectName: "spotTradePage"
    property SpotTradePageState pageState: SpotTradePageState {}
    /// Start the follows when shown (a test may start the state itself).
    property bool autoStart: true
    property bool _started: false
    Component.onCompleted: if (autoStart && pageState) { pageState.start(""); _started = true }
    // A hidden tab stops every follow; shown again, they restart.
    onVisibleChanged: if (_started && pageState) visible ? pageState.onVisible() : pageState.onInvisible()
    Component.onDestruction: if (pageState) pageState.stop()
    readonly property var form: pageState ? pageState.form : null
    readonly property bool buying: form ? form.side === 0 : true
    color: AppTheme.colors.bgCommonPrimary

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        MainTipsWarningWidget { Layout.fillWidth: true }

        SpotHeadMarketWidget {
            id: header
            Layout.fillWidth: true
            pageState: root.pageState
            onSymbolTap: root.pageState.openSymbolPicker()
            onMore: root.pageState.openMore()
            onChartToggle: (on) => root.pageState.chartSwitchOn = on
        }

        Flickable {
            id: scroller
            objectName: "spotTradeScroll"
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            contentWidth: width
            contentHeight: content.implicitHeight + 60
            boundsBehavior: Flickable.DragOverBounds
            onDragEnded: if (contentY < -60) root.pageState.pullRefresh()

            Column {
                id: content
                width: scroller.width
                spacing: 0

                SpotAdvanceOpenWidget {
                    width: parent.width
                    visible: root.pageState ? !root.pageState.hideOpening : false
                    countdown: root.pageState ? root.pageState.countdown : null
                }

                RowLayout {
                    id: orderRow
                    objectName: "orderRow"
                    x: 16
                    width: parent.width - 32
                    spacing: 15
                    layoutDirection: root.pageState && root.pageState.layoutLeft ? Qt.LeftToRight : Qt.RightToLeft
                    SpotTradeLeftWidget {
                        objectName: "spotTradeLeftWidget"
                        Layout.alignment: Qt.AlignTop
                        Layout.preferredWidth: (orderRow.width - 15) * 208 / 375
                        form: root.form
                    }
                    SpotTradeRightWidget {
                        Layout.alignment: Qt.AlignTop
                        Layout.preferredWidth: (orderRow.width - 15) * 167 / 375
                        Layout.preferredHeight: 372
                        book: root.pageState ? root.pageState.book : null
                    }
                }

                SpotRiskWarningWidget { width: parent.width; visible: false }

                Item { width: 1; height: 20 }

                // Bottom tabs: open orders, assets.
                Row {
                    objectName: "bottomTabs"
                    x: 16
                    spacing: 24
                    Repeater {
                        model: [Lt.text("current_ordering") + " (" + (root.pageState ? root.pageState.openOrders.length : 0) + ")",
                                Lt.text("tab_asset")]
                        delegate: Column {
                            required property int index
                            required property string modelData
                            objectName: index === 0 ? "ordersTab" : "assetsTab"
                            spacing: 4
                            readonly property bool selected: root.pageState && root.pageState.bottomTabIndex === index
                            Text {
                                text: modelData
                                font.pointSize: ScreenUtil.spFont(14)
                                font.weight: parent.selected ? Font.DemiBold : Font.Normal
                                color: parent.selected ? AppTheme.colors.textPrimary : AppTheme.colors.textSecondary
                                MouseArea { anchors.fill: parent; onClicked: root.pageState.bottomTabIndex = index }
                            }
                            Rectangle {
                                anchors.horizontalCenter: parent.horizontalCenter
                                width: 16; height: 2; radius: 1
                                color: parent.selected ? AppTheme.colors.themeNormal : "transparent"
                            }
                        }
                    }
                }
                Rectangle { width: parent.width; height: 0.5; color: AppTheme.colors.dividerColor }

                // Open orders (tab 0).
                Column {
                    objectName: "openOrdersArea"
                    width: parent.width
                    visible: root.pageState ? root.pageState.bottomTabIndex === 0 : true
                    RowLayout {
                        x: 16
                        width: parent.width - 32
                        height: 32
                        Item { Layout.fillWidth: true }
                        Text {
                            objectName: "cancelAllOrders"
                            text: Lt.text("spot_cancel_all")
                            visible: ordersView.count > 0
                            font.pointSize: ScreenUtil.spFont(12)
                            color: AppTheme.colors.brand
                            MouseArea { anchors.fill: parent; onClicked: root.pageState.cancelAll() }
                        }
                    }
                    ListView {
                        id: ordersView
                        objectName: "openOrdersList"
                        width: parent.width
                        height: Math.max(count * 56, 80)
                        interactive: false
                        model: root.pageState ? root.pageState.openOrders : []
                        delegate: Item {
                            objectName: "openOrderRow"
                            width: ordersView.width
                            height: 56
                            required property var modelData
                            Column {
                                x: 16
                                anchors.verticalCenter: parent.verticalCenter
                                spacing: 4
                                Text {
                                    text: (modelData.side === "BUY" ? Lt.text("trade_side_buy") : Lt.text("trade_side_sell")) + "  " + String(modelData.symbol).toUpperCase().replace("_", "/")
                                    font.pointSize: ScreenUtil.spFont(13)
                                    color: modelData.side === "BUY" ? AppTheme.colors.positive : AppTheme.colors.negative
                                }
                                Text {
                                    text: Lt.text("price") + " " + modelData.price + "   " + Lt.text("count") + " " + modelData.origQty
                                    font.pointSize: ScreenUtil.spFont(11)
                                    color: AppTheme.colors.textIconCommonSecondary
                                }
                            }
                            Rectangle {
                                objectName: "cancelOrder"
                                anchors.right: parent.right
                                anchors.rightMargin: 16
                                anchors.verticalCenter: parent.verticalCenter
                                width: 64; height: 26; radius: 13
                                color: AppTheme.colors.bgButtonGray
                                Text {
                                    anchors.centerIn: parent
                                    text: Lt.text("cancel")
                                    font.pointSize: ScreenUtil.spFont(12)
                                    color: AppTheme.colors.textPrimary
                                }
                                MouseArea { anchors.fill: parent; onClicked: root.pageState.cancelOrder(modelData.orderId) }
                            }
                        }
                        Text {
                            anchors.centerIn: parent
                            visible: ordersView.count === 0
                            text: Lt.text("no_data")
                            font.pointSize: ScreenUtil.spFont(12)
                            color: AppTheme.colors.textHintColor
                        }
                    }
                }

                // Assets (tab 1): the notes on a note market, else the balances.
                SpotTradeAsset {
                    width: parent.width
                    visible: root.pageState ? root.pageState.bottomTabIndex === 1 && !root.pageState.isNft : false
                    assets: root.pageState ? root.pageState.assets : null
                }
                NftCouponAsset {
                    width: parent.width
                    visible: root.pageState ? root.pageState.bottomTabIndex === 1 && root.pageState.isNft : false
                    notes: root.pageState ? root.pageState.softnotes : []
                    signedIn: root.pageState ? root.pageState.signedIn : false
                }
            }
        }
    }

    SpotInputMinHintWidget {
        hint: root.form ? root.form.minHint : null
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
    }
}

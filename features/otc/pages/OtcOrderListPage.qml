import QtQuick
import App
import App.features.otc

// The purchase orders: filters, pull-down refresh and pull-up paging by 20, and the detail.
Item {
    id: page
    objectName: "otcOrderListPage"
    readonly property QtObject ctl: OtcServices.orderList(page)

    component Filter: Row {
        property string label
        signal tapped()
        spacing: 4
        Text {
            textFormat: Text.PlainText
            text: parent.label
            color: AppTheme.colors.textPrimary
            font.pointSize: ScreenUtil.spFont(13)
        }
        ThemedImage {
            anchors.verticalCenter: parent.verticalCenter
            width: 10
            height: 10
            source: "assets/ravu_images/asset/caret_down.svg"
            tint: AppTheme.colors.textSecondary
        }
        TapHandler { onTapped: parent.tapped() }
    }

    Row {
        id: filters
        x: 16
        y: 8
        height: 32
        spacing: 20
        Filter { objectName: "otcFilterCurrency"; label: Lt.text("asset_all_currency"); onTapped: page.ctl.showSelectCurrencyDialog() }
        Filter { objectName: "otcFilterDate"; label: Lt.text("date"); onTapped: page.ctl.showSelectDateDialog() }
        Filter { objectName: "otcFilterStatus"; label: Lt.text("status"); onTapped: page.ctl.showSelectStatusDialog() }
    }

    EmptyDataWidget {
        objectName: "otcOrdersEmpty"
        visible: list.count === 0
        anchors.top: filters.bottom
        anchors.topMargin: 40
        width: parent.width
        image: "assets/ravu_images/asset/ic-empty-assets.png"
        message: Lt.text("no_data")
    }

    PullToRefresh {
        objectName: "otcOrderRefresh"
        anchors.top: filters.bottom
        anchors.topMargin: 8
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        enablePullUp: true
        controller: page.ctl.refreshController
        onRefresh: page.ctl.onPullRefresh()
        onLoadMore: page.ctl.onPullLoad()
        ListView {
            id: list
            objectName: "otcOrderList"
            anchors.fill: parent
            clip: true
            boundsBehavior: Flickable.DragOverBounds
            spacing: 12
            model: page.ctl.orders
            delegate: Rectangle {
                required property var modelData
                required property int index
                objectName: "otcOrder" + index
                x: 16
                width: list.width - 32
                height: card.implicitHeight + 24
                radius: 12
                color: AppTheme.colors.bgCommonSecondary
                Column {
                    id: card
                    x: 12
                    y: 12
                    width: parent.width - 24
                    spacing: 6
                    Row {
                        spacing: 8
                        Text {
                            textFormat: Text.PlainText
                            text: modelData.currency
                            color: AppTheme.colors.textPrimary
                            font.pointSize: ScreenUtil.spFont(15)
                            font.weight: Font.Bold
                        }
                        Rectangle {
                            anchors.verticalCenter: parent.verticalCenter
                            width: buyTag.implicitWidth + 8
                            height: buyTag.implicitHeight + 2
                            radius: 3
                            color: AppTheme.colors.positiveA10
                            Text {
                                textFormat: Text.PlainText
                                id: buyTag
                                anchors.centerIn: parent
                                text: Lt.text("flutter_buy_short")
                                color: AppTheme.colors.positive
                                font.pointSize: ScreenUtil.spFont(10)
                            }
                        }
                    }
                    Repeater {
                        // The quantity bought stands out.
                        model: [[Lt.text("finance_bill_amount"), modelData.quantity, true, "otcOrderQuantity" + index],
                                [Lt.text("ravu_transaction_amount"), modelData.payment, false, "otcOrderPayment" + index],
                                [Lt.text("time"), modelData.time, false, ""]]
                        Item {
                            required property var modelData
                            width: card.width
                            height: 20
                            Text { textFormat: Text.PlainText; text: modelData[0]; color: AppTheme.colors.textSecondary; font.pointSize: ScreenUtil.spFont(12) }
                            Text {
                                objectName: modelData[3]
                                anchors.right: parent.right
                                textFormat: Text.PlainText
                                text: modelData[1]
                                color: AppTheme.colors.textPrimary
                                font.pointSize: ScreenUtil.spFont(12)
                                font.weight: modelData[2] ? Font.Bold : Font.Normal
                            }
                        }
                    }
                    Item {
                        width: card.width
                        height: 20
                        Text { textFormat: Text.PlainText; text: Lt.text("status"); color: AppTheme.colors.textSecondary; font.pointSize: ScreenUtil.spFont(12) }
                        Row {
                            anchors.right: parent.right
                            spacing: 4
                            ExImage { visible: modelData.statusImage !== ""; width: 14; height: 14; name: modelData.statusImage || "icon_otc_wait" }
                            // A status the app does not know: a small help symbol.
                            ThemedImage {
                                objectName: "otcOrderStatusUnknown" + index
                                visible: modelData.statusImage === ""
                                anchors.verticalCenter: parent.verticalCenter
                                width: 14
                                height: 14
                                source: "assets/image/svg/icon_question.svg"
                                tint: AppTheme.colors.textSecondary
                            }
                            Text {
                                objectName: "otcOrderStatus" + index
                                textFormat: Text.PlainText
                                text: modelData.statusText
                                color: AppTheme.colors.textPrimary
                                font.pointSize: ScreenUtil.spFont(12)
                            }
                        }
                    }
                }
                TapHandler { onTapped: page.ctl.openDetail(index) }
            }
        }
    }
}

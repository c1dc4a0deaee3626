import QtQuick
import QtQuick.Layouts
import App
import App.features.trade
import App.features.user_guide

// The trade page's bottom section: the "Orders(n)" and "Assets" tabs, the coupon centre's icon with
// the count waiting to be claimed, the all-orders icon, and the selected tab's content (open orders,
// or the assets given by the page).
ColumnLayout {
    id: root
    property SpotTradePageState pageState: null
    // The page state keeps the chosen tab; without one the widget keeps it itself.
    property int currentIndex: pageState ? pageState.bottomTabIndex : 0
    default property alias assetsContent: assetsHolder.data

    objectName: "spotTradeBottomWidget"
    spacing: 0

    RowLayout {
        Layout.fillWidth: true
        Layout.leftMargin: ScreenUtil.w(16)
        Layout.rightMargin: ScreenUtil.w(16)
        Layout.preferredHeight: ScreenUtil.h(30)
        Layout.maximumHeight: ScreenUtil.h(30)
        spacing: ScreenUtil.w(16)
        // The tabs, start-aligned; they scroll sideways when a language's labels outgrow the room.
        Flickable {
            objectName: "spotTradeBottomTabs"
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            contentWidth: tabsRow.implicitWidth
            contentHeight: height
            flickableDirection: Flickable.HorizontalFlick
            interactive: contentWidth > width
            boundsBehavior: Flickable.StopAtBounds
            Row {
                id: tabsRow
                height: parent.height
                spacing: ScreenUtil.w(16)
                Repeater {
                    model: [Lt.text("current_ordering") + "(" + orders.ordersCount + ")", Lt.text("property")]
                    delegate: Item {
                        required property string modelData
                        required property int index
                        objectName: index === 0 ? "spotPositionTab" : "spotAssetsTab"
                        IntroStepWidget.key: objectName
                        width: tabText.implicitWidth
                        height: tabsRow.height
                        Text {
                            id: tabText
                            objectName: parent.objectName + "Text"
                            anchors.verticalCenter: parent.verticalCenter
                            textFormat: Text.PlainText
                            text: modelData
                            color: root.currentIndex === index ? AppTheme.colors.textPrimary : AppTheme.colors.textSecondary
                            font.pointSize: ScreenUtil.spFont(12)
                            font.weight: Font.Medium
                        }
                        Rectangle {
                            visible: root.currentIndex === index
                            anchors.bottom: parent.bottom
                            anchors.horizontalCenter: parent.horizontalCenter
                            width: ScreenUtil.w(16); height: ScreenUtil.h(2); radius: ScreenUtil.r(1)
                            color: AppTheme.colors.textPrimary
                        }
                        MouseArea {
                            anchors.fill: parent
                            onClicked: if (root.pageState) root.pageState.bottomTabIndex = index; else root.currentIndex = index
                        }
                    }
                }
            }
        }
        Item {
            objectName: "spotCouponsEntry"
            visible: root.pageState !== null
            Layout.preferredWidth: ScreenUtil.w(24)
            Layout.preferredHeight: ScreenUtil.h(24)
            SafeSvgAsset {
                anchors.centerIn: parent
                width: ScreenUtil.w(18)
                height: ScreenUtil.w(18)
                path: "assets/images/trade/icon_coupon.svg"
                colorFilter: AppTheme.colors.textPrimary
            }
            Rectangle {
                objectName: "spotCouponsBadge"
                readonly property int count: root.pageState ? root.pageState.unclaimedCouponCount : 0
                visible: count > 0
                x: parent.width - width / 2 - ScreenUtil.w(2)
                y: -height / 2 + ScreenUtil.h(3)
                height: ScreenUtil.h(14)
                width: Math.max(height, couponCount.implicitWidth + ScreenUtil.w(8))
                radius: height / 2
                color: AppTheme.colors.badgeColor
                Text {
                    id: couponCount
                    objectName: "spotCouponsCount"
                    anchors.centerIn: parent
                    textFormat: Text.PlainText
                    text: parent.count > 99 ? "99+" : String(parent.count)
                    font.pointSize: ScreenUtil.spFont(9)
                    color: AppTheme.colors.textWhiteFixed
                }
            }
            MouseArea { anchors.fill: parent; onClicked: root.pageState.openCoupons() }
        }
        Item {
            objectName: "allOrdersEntry"
            Layout.preferredWidth: ScreenUtil.w(24)
            Layout.preferredHeight: ScreenUtil.h(24)
            ExImage { anchors.centerIn: parent; name: "icon_order" }
            MouseArea { anchors.fill: parent; onClicked: orders.listState.openAllOrders() }
        }
    }

    StackLayout {
        Layout.fillWidth: true
        Layout.fillHeight: true
        currentIndex: root.currentIndex
        SpotTradeCurrentOrdering {
            id: orders
            pageState: root.pageState
        }
        Item { id: assetsHolder }
    }
}

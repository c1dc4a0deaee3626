import QtQuick
import QtQuick.Layouts
import App
import App.features.ai
import App.features.trade

// The VeVoz sub-tab of the favourites: the user's AI orders and, when there are fewer than four
// (or none), the recommended products under a divider line. Reloads whenever it is shown. The
// favourites tab loads it by name and it holds its own controller, made and removed with it.
VisibilityDetector {
    id: root

    readonly property StarVevozSubTabController controller: binding.controller

    readonly property int orderCount: root.controller ? root.controller.aiOrders.count : 0
    readonly property bool showProducts: root.orderCount < 4

    objectName: "marketStarVevozSubTab"
    key: "market_page_star_vevoz_sravu_tab"

    PageControllerBinding {
        id: binding
        typeName: "StarVevozSubTabController"
    }

    // Reloads each time the sub-tab is fully on screen.
    Binding { target: root.controller; property: "visible"; value: root.visibleFraction >= 1; when: root.controller !== null }

    ListView {
        id: list
        objectName: "marketStarVevozList"
        anchors.fill: parent
        anchors.leftMargin: ScreenUtil.w(16)
        anchors.rightMargin: ScreenUtil.w(16)
        clip: true
        spacing: ScreenUtil.h(16)
        model: root.showProducts && root.controller ? root.controller.aiProducts : null
        boundsBehavior: Flickable.StopAtBounds
        header: Column {
            width: list.width
            // Orders arriving later grow the header; keep it in view rather than above the top.
            onHeightChanged: if (!list.moving) list.positionViewAtBeginning()
            // A handful of orders at most before the products: laid out in full, not scrolled apart.
            Column {
                objectName: "marketStarVevozOrders"
                visible: root.orderCount > 0
                width: list.width
                topPadding: ScreenUtil.h(16)
                spacing: ScreenUtil.h(16)
                Repeater {
                    model: root.controller ? root.controller.aiOrders : null
                    delegate: VevozOrderCard {
                        required property int index
                        required orderId
                        required productName
                        required icon
                        required isUsdq
                        required overPeriod
                        required hostingPeriod
                        required amountText
                        required yearRateText
                        required paidProfitText
                        required earningsUnit
                        width: list.width
                        onTapped: root.controller.openOrder(index)
                    }
                }
            }
            Item { visible: root.showProducts; width: 1; height: ScreenUtil.h(10) }
            // "No investments yet · Recommended products" between two hairlines.
            RowLayout {
                objectName: "marketStarVevozDivider"
                visible: root.showProducts
                width: list.width
                spacing: 0
                Rectangle { Layout.fillWidth: true; height: ScreenUtil.h(0.5); color: AppTheme.colors.dividerColor }
                Text {
                    Layout.maximumWidth: ScreenUtil.sw(0.6)
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.WordWrap
                    textFormat: Text.PlainText
                    text: Lt.text("team_v1_text32")
                    color: AppTheme.colors.textSecondary
                    font.family: AppTheme.fontFamily
                    font.weight: Font.Medium
                    font.pointSize: ScreenUtil.spFont(12)
                }
                Rectangle { Layout.fillWidth: true; height: ScreenUtil.h(0.5); color: AppTheme.colors.dividerColor }
            }
            // The first product card, 16 below the line as each card is below the one before.
            Item { visible: root.showProducts; width: 1; height: ScreenUtil.h(16) }
        }
        footer: Item { width: 1; height: ScreenUtil.h(32) }
        delegate: VevozProductCard {
            required property int index
            required productId
            required productName
            required descriptionText
            required isRecommended
            required isFlexible
            required yieldText
            required chartPoints
            required historicalProfitText
            required ordersCountText
            required hostedNumberText
            required volatilityText
            width: list.width
            onTapped: root.controller.pushVevozCreateOrder(index)
            onDepositTapped: root.controller.deposit(index)
            onInfoRequested: (title, text) => root.controller.showInfo(title, text)
        }
    }
}

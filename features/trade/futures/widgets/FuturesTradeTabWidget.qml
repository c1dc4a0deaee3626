import QtQuick
import QtQuick.Layouts
import App
import App.features.user_guide

// "Positions(n)" and "Orders(m)" over the panel, with the order-history and trial-bonus buttons and,
// on the live market, the coupon centre's button with the count of coupons waiting to be claimed.
Rectangle {
    id: root
    objectName: "futuresTradeTabWidget"
    property int marketType: 2
    /// The host's selected panel tab.
    property int currentIndex: 0
    /// Unclaimed futures coupons, shown on the coupon button.
    signal tabTapped(int index)
    property FuturesTradeTabWidgetState tabs: FuturesTradeTabWidgetState { marketType: root.marketType }
    implicitHeight: 32
    color: AppTheme.colors.bgCommonPrimary

    // The labels keep off the screen's edge as the cards below do.
    Row {
        x: 16
        height: parent.height
        spacing: 20
        Repeater {
            model: [Lt.text("futures_position_name") + "(" + root.tabs.positionsCount + ")",
                    Lt.text("current_ordering") + "(" + root.tabs.ordersCount + ")"]
            delegate: Item {
                required property int index
                required property string modelData
                objectName: "futuresTradeTab_" + index
                IntroStepWidget.key: index === 0 ? "futurePositionTab" : ""
                width: label.implicitWidth
                height: parent.height
                Text {
                    id: label
                    objectName: "futuresTradeTabLabel_" + index
                    anchors.verticalCenter: parent.verticalCenter
                    textFormat: Text.PlainText
                    text: modelData
                    font.pointSize: ScreenUtil.spFont(14)
                    font.weight: Font.Medium
                    color: root.currentIndex === index ? AppTheme.colors.textPrimary : AppTheme.colors.textSecondary
                }
                Rectangle {
                    visible: root.currentIndex === index
                    anchors.bottom: parent.bottom
                    width: parent.width
                    height: 2
                    color: AppTheme.colors.textPrimary
                }
                MouseArea { anchors.fill: parent; onClicked: root.tabTapped(index) }
            }
        }
    }
    SafeSvgAsset {
        id: gift
        objectName: "futuresTradeTabGift"
        anchors.right: history.left
        anchors.rightMargin: 11
        anchors.verticalCenter: parent.verticalCenter
        width: 19
        height: 19
        path: "assets/image/svg/contract_hand_coin.svg"
        colorFilter: AppTheme.colors.textPrimary
        MouseArea { anchors.fill: parent; anchors.margins: -6; onClicked: root.tabs.tapGift() }
    }
    SafeSvgAsset {
        id: history
        objectName: "futuresTradeTabHistory"
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        width: 19
        height: 19
        path: "assets/image/svg/order.svg"
        colorFilter: AppTheme.colors.textPrimary
        MouseArea { anchors.fill: parent; anchors.margins: -6; onClicked: root.tabs.tapHistory() }
    }
    Rectangle {
        anchors.bottom: parent.bottom
        width: parent.width
        height: 1
        color: AppTheme.colors.dividerPrimary
    }
}

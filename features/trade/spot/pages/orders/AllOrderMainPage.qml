import QtQuick
import QtQuick.Controls
import App
import App.features.trade

// "All Orders": open orders, order history and fills under one tab bar; the lists also swipe.
Rectangle {
    id: root
    property var routeArguments: ({})
    property int currentIndex: 0

    objectName: "allOrderMainPage"
    color: AppTheme.colors.bgCommonPrimary

    ScreenController { id: screen }

    CommonAppBar {
        id: bar
        width: parent.width
        title: Lt.text("spot_all_order")
    }

    // The tab bar scrolls sideways when a language's labels outgrow the screen.
    Flickable {
        id: tabBar
        objectName: "allOrdersTabBar"
        anchors.top: bar.bottom
        width: parent.width
        height: 40
        clip: true
        contentWidth: tabs.width + 32
        contentHeight: height
        flickableDirection: Flickable.HorizontalFlick
        interactive: contentWidth > width
        boundsBehavior: Flickable.StopAtBounds
        Row {
            id: tabs
            x: 16
            height: 40
            spacing: 20
            Repeater {
                model: [Lt.text("current_ordering"), Lt.text("history_order"), Lt.text("wallets_deal_history")]
                delegate: Item {
                    required property string modelData
                    required property int index
                    objectName: "allOrdersTab" + index
                    width: label.implicitWidth
                    height: tabs.height
                    Text {
                        id: label
                        anchors.verticalCenter: parent.verticalCenter
                        textFormat: Text.PlainText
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
    }
    Rectangle {
        id: divider
        anchors.top: tabBar.bottom
        width: parent.width; height: 1
        color: AppTheme.colors.dividerColor
    }

    SwipeView {
        id: pages
        objectName: "allOrdersPages"
        anchors.top: divider.bottom
        anchors.bottom: parent.bottom
        width: parent.width
        clip: true
        currentIndex: root.currentIndex
        onCurrentIndexChanged: root.currentIndex = currentIndex
        CurrentOrderWidget { shown: SwipeView.isCurrentItem }
        HistoryOrderWidget { shown: SwipeView.isCurrentItem; screenController: screen }
        HistoryDealWidget { shown: SwipeView.isCurrentItem; screenController: screen }
    }
}

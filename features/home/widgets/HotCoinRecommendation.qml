import QtQuick
import App
import App.features.home

// Popular coins for visitors who are not signed in: logo, name, last price and 24-hour change.
Column {
    id: root

    property HomeController home: null
    // While the page is hidden the cards keep what they show: a hidden card that changes still
    // draws a frame.
    property var coins: []
    Binding on coins {
        when: !root.parent || root.parent.visible
        value: root.home ? root.home.market.hotCoinList : []
        restoreMode: Binding.RestoreNone
    }

    objectName: "hotCoinRecommendation"
    visible: !!root.home && !root.home.isLogin && root.coins.length > 0
    height: visible ? implicitHeight : 0
    topPadding: ScreenUtil.h(16)
    spacing: ScreenUtil.h(12)

    StyledText {
        x: 16
        text: Lt.text("home_hot_coins")
        weight: "semiBold"
        pixelSize: ScreenUtil.sp(16)
        color: AppTheme.colors.textPrimary
    }

    ListView {
        objectName: "hotCoinCards"
        width: root.width
        height: ScreenUtil.h(105)
        orientation: ListView.Horizontal
        leftMargin: 16
        rightMargin: 16
        spacing: ScreenUtil.w(12)
        clip: true
        // By count: a new price changes the cards' texts in place instead of making new cards.
        model: root.coins.length
        delegate: Rectangle {
            id: card
            required property int index
            readonly property var modelData: root.coins[index] || ({})
            objectName: "hotCoin_" + modelData.symbol
            width: ScreenUtil.w(120)
            height: ScreenUtil.h(105)
            radius: ScreenUtil.r(8)
            color: AppTheme.colors.bg2
            Column {
                x: 12; y: 12
                width: parent.width - 24
                spacing: ScreenUtil.h(8)
                Row {
                    spacing: 6
                    NetWorkImage {
                        width: ScreenUtil.w(24); height: width
                        radius: width / 2
                        url: card.modelData.logo
                        placeholder: Component {
                            ThemedImage {
                                objectName: "hotCoinEmptyLogo"
                                source: ImageLoader.emptyCoin(card, ScreenUtil.w(24), ScreenUtil.w(24)).source
                            }
                        }
                    }
                    StyledText {
                        objectName: "hotCoinName"
                        anchors.verticalCenter: parent.verticalCenter
                        width: Math.min(implicitWidth, card.width - 24 - ScreenUtil.w(24) - 6)
                        maximumLineCount: 1
                        elide: Text.ElideRight
                        text: card.modelData.base || "--"
                        weight: "bold"
                        pixelSize: ScreenUtil.sp(14)
                        color: AppTheme.colors.textPrimary
                    }
                }
                StyledText {
                    objectName: "hotCoinPrice"
                    width: parent.width
                    elide: Text.ElideRight
                    text: "$" + card.modelData.price
                    weight: "semiBold"
                    pixelSize: ScreenUtil.sp(14)
                    color: AppTheme.colors.textPrimary
                }
                Row {
                    spacing: 2
                    StyledText {
                        objectName: "hotCoinChange"
                        anchors.verticalCenter: parent.verticalCenter
                        text: card.modelData.changeText
                        pixelSize: ScreenUtil.sp(12)
                        color: ChangeColors.of(card.modelData.sign)
                    }
                    // The rising arrow goes with the rise colour only.
                    ExImage {
                        anchors.verticalCenter: parent.verticalCenter
                        name: card.modelData.sign > 0 ? "icon_arrow_up_up" : "icon_arrow_up_small"
                    }
                }
            }
            MouseArea { anchors.fill: parent; onClicked: root.home.market.openHotCoin(card.modelData.symbol) }
        }
    }
}

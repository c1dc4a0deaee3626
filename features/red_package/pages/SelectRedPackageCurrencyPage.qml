import QtQuick
import App

// "/selectRedPackageCurrency": MVT and USDT with their spot balances and a search; a card's head
// picks its coin, its arrow opens or closes the balance.
BasePage {
    id: page
    property string routeName
    objectName: "selectRedPackageCurrencyPage"
    controllerType: "SelectRedPackageCurrencyController"
    readonly property QtObject ctl: page.safeController

    appBar: Component {
        CommonAppBar {
            width: parent ? parent.width : ScreenUtil.screenWidth
            title: Lt.text("red_package_select_currency")
            backCallback: function() { Router.back() }
        }
    }

    Item {
        id: searchRow
        x: ScreenUtil.w(16)
        y: ScreenUtil.h(8)
        width: parent.width - ScreenUtil.w(32)
        height: ScreenUtil.h(40)
        Rectangle {
            width: parent.width - searchLabel.width - ScreenUtil.w(12)
            height: ScreenUtil.h(40)
            radius: ScreenUtil.r(20)
            color: AppTheme.colors.bgCommonSecondary
            ThemedImage {
                id: findIcon
                x: ScreenUtil.w(12)
                anchors.verticalCenter: parent.verticalCenter
                width: ScreenUtil.w(20)
                height: ScreenUtil.w(20)
                tint: AppTheme.colors.textPrimary
                source: "assets/image/svg/icon_red_select_coin_find.svg"
            }
            TextInput {
                id: searchField
                objectName: "currencySearchField"
                anchors.left: findIcon.right
                anchors.leftMargin: ScreenUtil.w(8)
                anchors.right: parent.right
                anchors.rightMargin: ScreenUtil.w(12)
                anchors.verticalCenter: parent.verticalCenter
                clip: true
                color: AppTheme.colors.textPrimary
                font.pointSize: ScreenUtil.spFont(14)
                onTextEdited: if (page.ctl) page.ctl.searchEdited(text)
                Text { visible: !searchField.text; text: Lt.text("red_package_currency"); color: AppTheme.colors.textTertiary; font: searchField.font }
            }
        }
        Text {
            id: searchLabel
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            text: Lt.text("red_package_search")
            color: AppTheme.colors.textPrimary
            font.pointSize: ScreenUtil.spFont(14)
            MouseArea { anchors.fill: parent; onClicked: page.forceActiveFocus() }
        }
    }

    ListView {
        id: list
        objectName: "currencyList"
        anchors.fill: parent
        anchors.topMargin: searchRow.y + searchRow.height + ScreenUtil.h(12)
        anchors.leftMargin: ScreenUtil.w(16)
        anchors.rightMargin: ScreenUtil.w(16)
        clip: true
        spacing: ScreenUtil.w(12)
        model: page.ctl ? page.ctl.cards : []
        delegate: Rectangle {
            objectName: "currencyCard_" + modelData.currency
            width: list.width
            height: head.height + (modelData.expanded ? account.height + ScreenUtil.h(12) : 0)
            radius: ScreenUtil.r(12)
            color: AppTheme.colors.bgCommonSecondary
            Item {
                id: head
                width: parent.width
                height: ScreenUtil.h(56)
                MouseArea { anchors.fill: parent; onClicked: page.ctl.pick(index) }
                NetWorkImage {
                    id: coinLogo
                    objectName: "currencyLogo_" + modelData.currency
                    x: ScreenUtil.w(12)
                    anchors.verticalCenter: parent.verticalCenter
                    width: ScreenUtil.w(20)
                    height: ScreenUtil.w(20)
                    radius: ScreenUtil.r(10)
                    url: modelData.logo
                    // The default coin picture while the logo loads and when it fails.
                    placeholder: ThemedImage { objectName: "coinLogoPlaceholder"; width: parent ? parent.width : 0; height: width; source: ImageLoader.emptyCoin(coinLogo).source }
                }
                Text {
                    id: coinTitle
                    anchors.left: coinLogo.right
                    anchors.leftMargin: ScreenUtil.w(8)
                    anchors.verticalCenter: parent.verticalCenter
                    textFormat: Text.PlainText
                    text: modelData.title
                    color: AppTheme.colors.textPrimary
                    font.pointSize: ScreenUtil.spFont(15)
                    font.weight: Font.Medium
                }
                Text {
                    visible: modelData.displayName !== ""
                    anchors.left: coinTitle.right
                    anchors.leftMargin: ScreenUtil.w(6)
                    anchors.right: arrow.left
                    anchors.rightMargin: ScreenUtil.w(8)
                    anchors.verticalCenter: parent.verticalCenter
                    elide: Text.ElideRight
                    textFormat: Text.PlainText
                    text: modelData.displayName
                    color: AppTheme.colors.textSecondary
                    font.pointSize: ScreenUtil.spFont(12)
                }
                ThemedImage {
                    id: arrow
                    objectName: "currencyArrow_" + modelData.currency
                    anchors.right: parent.right
                    anchors.rightMargin: ScreenUtil.w(12)
                    anchors.verticalCenter: parent.verticalCenter
                    width: ScreenUtil.w(16)
                    height: ScreenUtil.w(16)
                    rotation: modelData.expanded ? 90 : 0
                    tint: AppTheme.colors.textSecondary
                    source: "assets/image/svg/icon_red_package_next.svg"
                    MouseArea { anchors.fill: parent; anchors.margins: -ScreenUtil.w(10); onClicked: page.ctl.toggle(modelData.currency) }
                }
            }
            Rectangle {
                id: account
                visible: modelData.expanded
                x: ScreenUtil.w(12)
                y: head.height
                width: parent.width - ScreenUtil.w(24)
                height: ScreenUtil.h(56)
                radius: ScreenUtil.r(8)
                color: "transparent"
                border.width: 1
                border.color: AppTheme.colors.dividerPrimary
                Text { textFormat: Text.PlainText; x: ScreenUtil.w(12); anchors.verticalCenter: parent.verticalCenter; text: Lt.text("red_package_spot_account"); color: AppTheme.colors.textSecondary; font.pointSize: ScreenUtil.spFont(13) }
                Column {
                    anchors.right: parent.right
                    anchors.rightMargin: ScreenUtil.w(12)
                    anchors.verticalCenter: parent.verticalCenter
                    Text { objectName: "currencySpot_" + modelData.currency; anchors.right: parent.right; textFormat: Text.PlainText; text: modelData.spotAmount; color: AppTheme.colors.textPrimary; font.pointSize: ScreenUtil.spFont(14) }
                    Text { visible: modelData.usdtLine !== ""; anchors.right: parent.right; textFormat: Text.PlainText; text: modelData.usdtLine; color: AppTheme.colors.textSecondary; font.pointSize: ScreenUtil.spFont(12) }
                }
            }
        }
    }
    Text {
        objectName: "currencyEmpty"
        visible: list.count === 0
        anchors.centerIn: parent
        text: Lt.text("red_package_no_currency")
        color: AppTheme.colors.textSecondary
        font.pointSize: ScreenUtil.spFont(14)
    }
}

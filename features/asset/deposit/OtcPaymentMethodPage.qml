import QtQuick
import App
import App.features.asset

// "/ravu/otc/payment/method/page": the deposit method choice as a page of cards.
BasePage {
    id: page
    objectName: "otcPaymentMethodPage"
    property string routeName
    property var routeArguments
    readonly property QtObject ctl: DepositServices.otcPaymentMethod()

    Component.onCompleted: {
        const a = page.routeArguments
        let id = 0
        let name = ""
        if (a !== undefined && a !== null && typeof a === "object" && !Array.isArray(a)) {
            id = Number.isInteger(a.id) ? a.id : 0
            name = typeof a.displayName === "string" ? a.displayName : ""
        } else if (a !== undefined && a !== null && !Array.isArray(a)) {
            // A list's text form is no id ([7] is not 7).
            const text = String(a)
            id = /^-?\d+$/.test(text) ? parseInt(text) : 0
        }
        ctl.tokenId = id
        ctl.displayName = name
    }

    component Card: Rectangle {
        id: card
        property string image
        property string title
        property string description
        signal tapped()
        width: parent ? parent.width : 0
        height: Math.max(76, texts.implicitHeight + 32)
        radius: 12
        color: AppTheme.colors.bgCommonSecondary
        ExImage {
            id: icon
            x: 16
            anchors.verticalCenter: parent.verticalCenter
            width: 40
            height: 40
            name: card.image
        }
        Column {
            id: texts
            anchors.left: icon.right
            anchors.leftMargin: 12
            anchors.right: parent.right
            anchors.rightMargin: 36
            anchors.verticalCenter: parent.verticalCenter
            spacing: 4
            Text {
                width: parent.width
                wrapMode: Text.Wrap
                textFormat: Text.PlainText
                text: card.title
                color: AppTheme.colors.textPrimary
                font.pointSize: ScreenUtil.spFont(15)
                font.weight: Font.Medium
            }
            Text {
                width: parent.width
                wrapMode: Text.Wrap
                textFormat: Text.PlainText
                text: card.description
                color: AppTheme.colors.textSecondary
                font.pointSize: ScreenUtil.spFont(12)
            }
        }
        ExImage {
            anchors.right: parent.right
            anchors.rightMargin: 12
            anchors.verticalCenter: parent.verticalCenter
            width: 16
            height: 16
            name: "arrow_right_small"
        }
        TapHandler { onTapped: card.tapped() }
    }

    Column {
        x: 16
        y: 12
        width: parent.width - 32
        spacing: 12
        Text {
            text: Lt.text("buy_crypto_select_method")
            color: AppTheme.colors.textPrimary
            font.pointSize: ScreenUtil.spFont(20)
            font.weight: Font.Bold
        }
        Text {
            text: Lt.text("buy_crypto_already_have_asset")
            color: AppTheme.colors.textSecondary
            font.pointSize: ScreenUtil.spFont(13)
        }
        Card {
            objectName: "otcPageOnChain"
            image: "icon_otc_deposit_chain"
            title: Lt.text("buy_crypto_onchain_deposit")
            description: Lt.text("buy_crypto_onchain_desc")
            onTapped: {
                Router.back()
                page.ctl.onSelectChain()
            }
        }
        Text {
            visible: page.ctl.purchaseVisible
            text: Lt.text("buy_crypto_no_asset")
            color: AppTheme.colors.textSecondary
            font.pointSize: ScreenUtil.spFont(13)
        }
        Card {
            objectName: "otcPageThirdParty"
            visible: page.ctl.purchaseVisible
            image: "icon_otc_third_party"
            title: Lt.text("buy_crypto_third_party_buy")
            description: Lt.text("buy_crypto_third_party_desc")
            onTapped: {
                Router.back()
                page.ctl.onSelectThirdParty()
            }
        }
    }
}

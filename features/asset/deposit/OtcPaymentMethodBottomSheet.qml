import QtQuick
import App
import App.features.asset

// The deposit-method sheet: on-chain deposit, and buying through the provider when it is open.
Rectangle {
    id: root
    objectName: "otcPaymentMethodSheet"
    property OtcPaymentMethodController controller: null
    property int tokenId: 0
    property string displayName: ""
    // What the navigator hands every sheet page; the panel draws its own background.
    property var backgroundColor: undefined
    property bool enableDrag: true
    property bool isScrollControlled: false
    readonly property bool purchaseVisible: controller ? controller.purchaseVisible : false

    width: parent ? parent.width : 375
    implicitHeight: content.implicitHeight
    height: implicitHeight
    color: AppTheme.colors.pageSecondary
    // Rounded top corners only: a radius on the whole box and a square patch over the bottom ones.
    radius: ScreenUtil.w(12)
    Rectangle {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: root.radius
        color: root.color
    }

    Component.onCompleted: {
        if (controller) {
            controller.tokenId = root.tokenId
            controller.displayName = root.displayName
        }
    }

    component Heading: Text {
        x: 16
        width: root.width - 32
        color: AppTheme.colors.textSecondary
        font.pointSize: ScreenUtil.spFont(13)
        wrapMode: Text.Wrap
    }

    component Method: Item {
        id: method
        property string image
        property string title
        property string description
        property bool divider: false
        signal tapped()
        width: root.width
        height: Math.max(72, texts.implicitHeight + 32)
        ExImage {
            id: icon
            x: 16
            anchors.verticalCenter: parent.verticalCenter
            width: 40
            height: 40
            name: method.image
        }
        Column {
            id: texts
            anchors.left: icon.right
            anchors.leftMargin: 12
            anchors.right: chevron.left
            anchors.rightMargin: 8
            anchors.verticalCenter: parent.verticalCenter
            spacing: 4
            Text {
                width: parent.width
                textFormat: Text.PlainText
                text: method.title
                color: AppTheme.colors.textPrimary
                font.pointSize: ScreenUtil.spFont(15)
                font.weight: Font.Medium
                wrapMode: Text.Wrap
            }
            Text {
                width: parent.width
                textFormat: Text.PlainText
                text: method.description
                color: AppTheme.colors.textSecondary
                font.pointSize: ScreenUtil.spFont(12)
                wrapMode: Text.Wrap
            }
        }
        ExImage {
            id: chevron
            anchors.right: parent.right
            anchors.rightMargin: 16
            anchors.verticalCenter: parent.verticalCenter
            width: 16
            height: 16
            name: "arrow_right_small"
        }
        Rectangle {
            visible: method.divider
            x: 16
            width: parent.width - 32
            anchors.bottom: parent.bottom
            height: 1
            color: AppTheme.colors.dividerPrimary
        }
        MouseArea { anchors.fill: parent; onClicked: method.tapped() }
    }

    Column {
        id: content
        width: root.width
        topPadding: 8
        bottomPadding: 24 + ScreenUtil.bottomSafeInset
        spacing: 8

        Rectangle {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 36
            height: 4
            radius: 2
            color: AppTheme.colors.dividerPrimary
        }
        Item { width: 1; height: 4 }
        Heading {
            objectName: "otcHaveAssetsHeading"
            text: Lt.text("buy_crypto_already_have_asset")
        }
        Method {
            objectName: "otcOnChainItem"
            image: "icon_otc_deposit_chain"
            title: Lt.text("buy_crypto_onchain_deposit")
            description: Lt.text("buy_crypto_onchain_desc")
            divider: true
            onTapped: if (root.controller) root.controller.onSelectChain()
        }
        Item { width: 1; height: 8 }
        Heading {
            objectName: "otcNoAssetsHeading"
            visible: root.purchaseVisible
            text: Lt.text("buy_crypto_no_asset")
        }
        Method {
            objectName: "otcThirdPartyItem"
            visible: root.purchaseVisible
            image: "icon_otc_third_party"
            title: Lt.text("buy_crypto_third_party_buy")
            description: Lt.text("buy_crypto_third_party_desc")
            onTapped: if (root.controller) root.controller.onSelectThirdParty()
        }
    }
}

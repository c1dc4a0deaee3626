import QtQuick
import App
import App.features.asset

// The valuation currency sheet's content: search, the crypto valuation and the fiat currencies.
Item {
    id: root
    property bool hideCryptoSection: false
    objectName: "selectConvertCurrencyDialog"
    width: parent ? parent.width : 375
    implicitHeight: 600

    SelectConvertCurrencyController {
        id: controller
        hideCryptoSection: root.hideCryptoSection
    }

    component Row2: Item {
        id: row
        property string icon
        property string label
        property bool selected: false
        // A fiat logo shows the default currency picture while it loads.
        property bool fiat: false
        signal tapped()
        width: root.width
        height: 52
        NetWorkImage {
            id: rowLogo
            x: 16
            anchors.verticalCenter: parent.verticalCenter
            width: 24
            height: 24
            radius: 12
            url: row.icon
            placeholder: ThemedImage {
                width: 24
                height: 24
                source: row.fiat && rowLogo.status === Image.Loading ? ImageLoader.defaultCurrency().source
                                                                      : ImageLoader.emptyCoin(rowLogo).source
            }
        }
        Text {
            x: 52
            anchors.verticalCenter: parent.verticalCenter
            textFormat: Text.PlainText
            text: row.label
            color: row.selected ? AppTheme.colors.btnPrimary : AppTheme.colors.textPrimary
            font.pointSize: ScreenUtil.spFont(15)
        }
        ThemedImage {
            visible: row.selected
            anchors.right: parent.right
            anchors.rightMargin: 16
            anchors.verticalCenter: parent.verticalCenter
            width: 18
            height: 18
            source: "assets/ravu_images/asset/list-item-selected.svg"
            tint: AppTheme.colors.btnPrimary
        }
        TapHandler { onTapped: row.tapped() }
    }

    SearchBox {
        id: search
        objectName: "convertCurrencySearch"
        x: 16
        y: 8
        width: root.width - 32
        maxLength: 20
        // ASCII letters and digits only.
        inputFormatters: [{ formatText: (old, t) => t.replace(/[^A-Za-z0-9]/g, "") }]
        inputMethodHints: Qt.ImhNoPredictiveText
        textInputAction: Qt.EnterKeySearch
        onChanged: (text) => controller.onSearchChanged(text)
        onClear: controller.clearSearch()
    }

    Flickable {
        anchors.top: search.bottom
        anchors.topMargin: 8
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        contentHeight: lists.height
        clip: true
        Column {
            id: lists
            width: root.width
            Text {
                visible: !controller.hideCryptoSection
                x: 16
                height: 32
                verticalAlignment: Text.AlignVCenter
                text: Lt.text("crypto_currency")
                color: AppTheme.colors.textSecondary
                font.pointSize: ScreenUtil.spFont(13)
            }
            Repeater {
                model: controller.hideCryptoSection ? [] : controller.cryptoRows
                Row2 {
                    required property var modelData
                    objectName: "cryptoRow_" + modelData.displayName
                    icon: modelData.logo
                    label: modelData.displayName
                    selected: modelData.selected
                    onTapped: if (controller.chooseCrypto(modelData.currency || modelData.displayName)) Router.closeBottomSheet(true)
                }
            }
            Text {
                x: 16
                height: 32
                verticalAlignment: Text.AlignVCenter
                text: Lt.text("exchange_rate")
                color: AppTheme.colors.textSecondary
                font.pointSize: ScreenUtil.spFont(13)
            }
            Repeater {
                model: controller.fiatRows
                Row2 {
                    required property var modelData
                    objectName: "fiatRow_" + modelData.symbol
                    fiat: true
                    icon: modelData.logo
                    label: modelData.symbol
                    selected: modelData.selected
                    onTapped: if (controller.chooseFiat(modelData.index)) Router.closeBottomSheet(true)
                }
            }
        }
    }
}

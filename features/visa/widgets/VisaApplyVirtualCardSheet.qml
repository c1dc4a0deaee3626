import QtQuick
import App

// The card application sheet: products of this platform first (virtual), the opening fee, the spot
// USDT it is paid from, the AI custody promotion and Confirm. A physical card has one product and
// the older layout without product cards.
Rectangle {
    id: root
    objectName: "visaApplySheet"
    width: parent ? parent.width : ScreenUtil.screenWidth
    height: Math.min(column.implicitHeight + 24 + ScreenUtil.bottomSafeInset, ScreenUtil.screenHeight * 0.9)
    radius: 16
    color: AppTheme.colors.bgCommonPrimary

    PageControllerBinding { id: binding; typeName: "VisaApplyVirtualCardController"; createController: false; deleteOnClose: false }
    readonly property QtObject ctl: binding.safeController
    readonly property bool physical: ctl ? ctl.isPhysical : false
    readonly property color accent: "#00BDDE"
    readonly property color amber: "#FECA39"

    component Label: Text {
        color: AppTheme.colors.textSecondary
        font.pointSize: ScreenUtil.spFont(13)
    }
    component Value: Text {
        textFormat: Text.PlainText
        color: AppTheme.colors.textPrimary
        font.pointSize: ScreenUtil.spFont(13)
        font.weight: Font.Medium
    }

    Flickable {
        anchors.fill: parent
        contentHeight: column.implicitHeight + 24
        interactive: !root.physical && contentHeight > height
        clip: true
        boundsBehavior: Flickable.StopAtBounds

        Column {
            id: column
            x: 16
            width: root.width - 32
            spacing: 16
            topPadding: 8

            Rectangle {
                visible: !root.physical
                anchors.horizontalCenter: parent.horizontalCenter
                width: 36; height: 4; radius: 2
                color: AppTheme.colors.dividerColor
            }

            Item {
                width: parent.width
                height: header.implicitHeight
                Column {
                    id: header
                    width: parent.width - 40
                    spacing: 4
                    Text {
                        objectName: "visaApplyTitle"
                        textFormat: Text.PlainText
                        text: Lt.text(root.physical ? "visa_physical_card_apply" : "visa_card_apply_virtual")
                        color: AppTheme.colors.textPrimary
                        font.pointSize: ScreenUtil.spFont(17)
                        font.weight: Font.Bold
                    }
                    Label {
                        textFormat: Text.PlainText
                        visible: !root.physical
                        width: parent.width
                        wrapMode: Text.WordWrap
                        text: Lt.text("visa_card_select_product")
                    }
                }
                Text {
                    textFormat: Text.PlainText
                    objectName: "visaApplyClose"
                    anchors.right: parent.right
                    text: "✕"
                    color: AppTheme.colors.textSecondary
                    font.pointSize: ScreenUtil.spFont(16)
                    MouseArea { anchors.fill: parent; anchors.margins: -8; onClicked: Router.closeBottomSheet() }
                }
            }

            // Product cards, side by side with equal widths.
            Row {
                id: products
                visible: !root.physical && count > 0
                readonly property int count: root.ctl ? root.ctl.products.length : 0
                width: parent.width
                spacing: 12
                Repeater {
                    model: root.ctl && !root.physical ? root.ctl.products : []
                    Rectangle {
                        id: product
                        required property var modelData
                        required property int index
                        readonly property bool selected: root.ctl && root.ctl.selectedIndex === index
                        objectName: "visaApplyProduct" + index
                        width: (products.width - products.spacing * (products.count - 1)) / Math.max(1, products.count)
                        height: productColumn.implicitHeight + 16
                        radius: 10
                        border.width: 1
                        border.color: selected ? root.accent : AppTheme.colors.dividerColor
                        color: selected ? Qt.rgba(0, 0.74, 0.87, 0.1) : AppTheme.colors.bgCommonPrimary
                        Column {
                            id: productColumn
                            x: 8; y: 8
                            width: parent.width - 16
                            spacing: 8
                            Rectangle {
                                width: parent.width
                                height: width / 1.587962962962963
                                radius: 6
                                clip: true
                                color: "#1B2A3A"
                                SafeSvgAsset {
                                    anchors.fill: parent
                                    path: "assets/images/card/" + (product.modelData.android ? "and_other" : "ios_other") + ".svg"
                                }
                                Row {
                                    anchors.left: parent.left; anchors.bottom: parent.bottom; anchors.margins: 6
                                    spacing: 4
                                    SafeSvgAsset {
                                        visible: !product.modelData.android
                                        width: 14; height: 14
                                        path: "assets/images/card/icon_apple.svg"
                                    }
                                    SafeSvgAsset { width: 14; height: 14; path: "assets/images/card/icon_google.svg" }
                                }
                                Text {
                                    textFormat: Text.PlainText
                                    anchors.right: parent.right; anchors.bottom: parent.bottom; anchors.margins: 6
                                    text: "VISA"
                                    color: "white"
                                    font.bold: true
                                    font.letterSpacing: 1
                                    font.pointSize: ScreenUtil.spFont(10)
                                }
                            }
                            Text {
                                objectName: "visaApplySupport" + product.index
                                width: parent.width
                                height: Math.ceil(fontMetrics.lineSpacing * 2) + 2
                                horizontalAlignment: Text.AlignHCenter
                                wrapMode: Text.WordWrap
                                maximumLineCount: 2
                                elide: Text.ElideRight
                                textFormat: Text.PlainText
                                text: Lt.text(product.modelData.android ? "visa_card_support_google_only" : "visa_card_support_apple_google")
                                color: AppTheme.colors.textSecondary
                                font.pointSize: ScreenUtil.spFont(11)
                                FontMetrics { id: fontMetrics; font.pointSize: ScreenUtil.spFont(11) }
                            }
                        }
                        Rectangle {
                            visible: product.index === 0
                            objectName: "visaApplyRecommend"
                            x: 0; y: 0
                            width: badge.implicitWidth + 12
                            height: badge.implicitHeight + 4
                            radius: 6
                            color: Qt.rgba(0.996, 0.792, 0.224, 0.15)
                            Row {
                                id: badge
                                anchors.centerIn: parent
                                spacing: 2
                                ThemedImage {
                                    objectName: "visaApplyRecommendIcon"
                                    anchors.verticalCenter: parent.verticalCenter
                                    width: 10; height: 10
                                    source: "assets/images/visa/icon_thumb_up.svg"
                                    tint: root.amber
                                }
                                Text {
                                    textFormat: Text.PlainText
                                    text: Lt.text("visa_card_recommend")
                                    color: root.amber
                                    font.pointSize: ScreenUtil.spFont(10)
                                }
                            }
                        }
                        MouseArea { anchors.fill: parent; onClicked: root.ctl.selectProduct(product.index) }
                    }
                }
            }

            // Fee row; the physical layout shows a waived fee struck through under "0.00 USDT".
            Item {
                width: parent.width
                height: Math.max(feeLabel.implicitHeight, feeColumn.implicitHeight)
                Label { textFormat: Text.PlainText; id: feeLabel; text: Lt.text("ravu_card_open_fee") }
                Column {
                    id: feeColumn
                    anchors.right: parent.right
                    Value {
                        objectName: "visaApplyFee"
                        anchors.right: parent.right
                        text: root.ctl ? root.ctl.feeText : "0.00 USDT"
                    }
                    Text {
                        objectName: "visaApplyFeeWaived"
                        anchors.right: parent.right
                        visible: root.physical && root.ctl && root.ctl.legacyFeeWaived
                        textFormat: Text.PlainText
                        text: root.ctl ? root.ctl.legacyFullFeeText : ""
                        font.strikeout: true
                        color: AppTheme.colors.textSecondary
                        font.pointSize: ScreenUtil.spFont(11)
                    }
                }
            }

            Column {
                width: parent.width
                spacing: 8
                Item {
                    width: parent.width
                    height: debit.implicitHeight
                    Label { textFormat: Text.PlainText; id: debit; text: Lt.text("visa_account_4") }
                    Value { anchors.right: parent.right; text: Lt.text("asset_tab_spot") + " " + Lt.text("account") }
                }
                Item {
                    width: parent.width
                    height: available.implicitHeight
                    Label {
                        id: available
                        objectName: "visaApplyAvailable"
                        textFormat: Text.PlainText
                        text: Lt.text("available_balance") + ": " + (root.ctl ? root.ctl.availableText : "0.00 USDT")
                    }
                    Row {
                        id: topUpRow
                        anchors.right: parent.right
                        Text {
                            objectName: "visaApplyTopUp"
                            textFormat: Text.PlainText
                            text: Lt.text("my_team_supplement") + " USDT"
                            color: root.accent
                            font.pointSize: ScreenUtil.spFont(13)
                        }
                        ThemedImage {
                            anchors.verticalCenter: parent.verticalCenter
                            width: 14; height: 14
                            source: "assets/ravu_images/asset/chevron_right.svg"
                            tint: root.accent
                        }
                    }
                    MouseArea { anchors.fill: topUpRow; anchors.margins: -6; onClicked: root.ctl.onTopUp() }
                }
                Text {
                    textFormat: Text.PlainText
                    objectName: "visaApplyBalanceError"
                    visible: root.ctl ? root.ctl.insufficient : false
                    width: parent.width
                    wrapMode: Text.WordWrap
                    text: Lt.text("visa_balance")
                    color: AppTheme.colors.red3
                    font.pointSize: ScreenUtil.spFont(12)
                }
            }

            Rectangle {
                width: parent.width
                height: promo.implicitHeight + 20
                radius: 8
                color: Qt.rgba(0.996, 0.792, 0.224, 0.1)
                Column {
                    id: promo
                    x: 10; y: 10
                    width: parent.width - 20
                    spacing: 8
                    Row {
                        width: parent.width
                        spacing: 4
                    ThemedImage {
                        objectName: "visaApplyPromoIcon"
                        y: 1
                        width: 14; height: 14
                        source: root.physical ? "assets/images/visa/icon_clock.svg" : "assets/images/visa/icon_info.svg"
                        tint: root.amber
                    }
                    Text {
                        objectName: "visaApplyPromo"
                        width: parent.width - 18
                        wrapMode: Text.WordWrap
                        textFormat: Text.PlainText
                        text: Lt.message("visa_free_dev_fee", [root.ctl ? root.ctl.promoValue : ""])
                        color: root.amber
                        font.pointSize: ScreenUtil.spFont(12)
                    }
                    }
                    Item {
                        width: parent.width
                        height: holdings.implicitHeight
                        Text {
                            id: holdings
                            objectName: "visaApplyHoldings"
                            textFormat: Text.PlainText
                            text: Lt.text("visa_position") + ": " + (root.ctl ? root.ctl.holdingsText : "0.00") + "/" + (root.ctl ? root.ctl.thresholdText : "")
                            color: root.amber
                            font.pointSize: ScreenUtil.spFont(12)
                        }
                        Row {
                            id: goAiRow
                            anchors.right: parent.right
                            Text {
                                textFormat: Text.PlainText
                                objectName: "visaApplyGoAi"
                                text: Lt.text("my_team_go_to_vevoz")
                                color: AppTheme.colors.textPrimary
                                font.pointSize: ScreenUtil.spFont(12)
                            }
                            ThemedImage {
                                anchors.verticalCenter: parent.verticalCenter
                                width: 12; height: 12
                                source: "assets/ravu_images/asset/chevron_right.svg"
                                tint: AppTheme.colors.textPrimary
                            }
                        }
                        MouseArea { anchors.fill: goAiRow; anchors.margins: -6; onClicked: root.ctl.onGoToSmartInvestment() }
                    }
                }
            }

            Row {
                width: parent.width
                spacing: 12
                Rectangle {
                    objectName: "visaApplyCancel"
                    width: (parent.width - 12) / 2
                    height: 44
                    radius: 22
                    color: AppTheme.colors.bgCommonSecondary
                    Text { textFormat: Text.PlainText; anchors.centerIn: parent; text: Lt.text("cancel"); color: AppTheme.colors.textSecondary; font.pointSize: ScreenUtil.spFont(15) }
                    MouseArea { anchors.fill: parent; onClicked: Router.closeBottomSheet() }
                }
                Rectangle {
                    id: confirm
                    objectName: "visaApplyConfirm"
                    readonly property bool enabled: (root.physical || (root.ctl ? root.ctl.hasSelectedProduct : false)) && !(root.ctl && root.ctl.applying)
                    width: (parent.width - 12) / 2
                    height: 44
                    radius: 22
                    color: enabled ? AppTheme.colors.btnPrimary : AppTheme.colors.bgCommonSecondary
                    Text {
                        textFormat: Text.PlainText
                        anchors.centerIn: parent
                        text: Lt.text("confirm")
                        color: confirm.enabled ? AppTheme.colors.textOnBtn : AppTheme.colors.textSecondary
                        font.pointSize: ScreenUtil.spFont(15)
                        font.weight: Font.Medium
                    }
                    MouseArea { anchors.fill: parent; enabled: confirm.enabled; onClicked: root.ctl.onConfirm() }
                }
            }
            Item { width: 1; height: ScreenUtil.bottomSafeInset }
        }
    }
}

import QtQuick
import App
import App.features.asset

// "/deposit": the address of the chosen network with its QR code, memo, warnings and details,
// and a poster of it that can be saved to the gallery.
BasePage {
    id: page
    objectName: "depositPage"
    property string routeName
    property var routeArguments
    readonly property QtObject ctl: DepositServices.deposit()
    readonly property var token: ctl ? ctl.token : ({})
    readonly property var net: ctl ? ctl.network : ({})

    Component.onCompleted: ctl.pageStarted(page.routeArguments === undefined ? null : page.routeArguments)
    Component.onDestruction: if (ctl) ctl.pageClosed()

    appBar: Component {
        AppToolbar {
            objectName: "depositAppBar"
            titleWidget: Component {
                Row {
                    objectName: "depositTitle"
                    spacing: 4
                    NetWorkImage {
                        id: titleLogo
                        width: 24
                        height: 24
                        radius: 12
                        url: page.token.logo || ""
                        placeholder: ThemedImage { width: 24; height: 24; source: ImageLoader.emptyCoin(titleLogo).source }
                    }
                    Text {
                        objectName: "depositTitleName"
                        anchors.verticalCenter: parent.verticalCenter
                        textFormat: Text.PlainText
                        text: (page.token.displayName || "").toUpperCase()
                        color: AppTheme.colors.textPrimary
                        font.pointSize: ScreenUtil.spFont(16)
                        font.weight: Font.Medium
                    }
                    ThemedImage {
                        anchors.verticalCenter: parent.verticalCenter
                        width: 12
                        height: 12
                        source: "assets/ravu_images/asset/caret_down.svg"
                        tint: AppTheme.colors.textPrimary
                    }
                    TapHandler { onTapped: page.ctl.openCurrencyList() }
                }
            }
            trailing: Component {
                Row {
                    spacing: 8
                    rightPadding: 12
                    ThemedImage {
                        objectName: "depositHelp"
                        width: 20
                        height: 20
                        source: "assets/images/common/ic_info_w20.svg"
                        tint: AppTheme.colors.textPrimary
                        TapHandler { onTapped: page.ctl.openHelp(true) }
                    }
                    ThemedImage {
                        objectName: "depositRecords"
                        width: 20
                        height: 20
                        source: "assets/ravu_images/asset/notes_new.svg"
                        tint: AppTheme.colors.textPrimary
                        TapHandler { onTapped: page.ctl.openRecords() }
                    }
                }
            }
        }
    }

    // The coin's logo over the code's centre at a fifth of its size; the code's high error
    // correction reads through it.
    component CoinLogoInQr: Rectangle {
        property Item code
        visible: (page.token.logo || "") !== ""
        anchors.centerIn: code
        width: code.width * 0.2
        height: width
        color: "white"
        NetWorkImage {
            anchors.fill: parent
            url: page.token.logo || ""
        }
    }

    component Row2: Item {
        property string label
        property string value
        property bool dotted: false
        signal labelTapped()
        width: parent ? parent.width : 0
        height: Math.max(labelText.implicitHeight, valueText.implicitHeight) + 8
        Text {
            id: labelText
            textFormat: Text.PlainText
            text: parent.label
            color: AppTheme.colors.textSecondary
            font.pointSize: ScreenUtil.spFont(13)
            TapHandler { onTapped: labelText.parent.labelTapped() }
        }
        DashedUnderlinePainter {
            objectName: parent.objectName + "LabelLine"
            visible: parent.dotted
            y: labelText.height + 1
            width: labelText.width
            dashWidth: 3
            dashSpace: 2
            thickness: 0.5
            color: AppTheme.colors.textSecondary
        }
        Text {
            id: valueText
            objectName: parent.objectName + "Value"
            anchors.right: parent.right
            width: parent.width * 0.55
            horizontalAlignment: Text.AlignRight
            wrapMode: Text.WrapAnywhere
            textFormat: Text.PlainText
            text: parent.value
            color: AppTheme.colors.textPrimary
            font.pointSize: ScreenUtil.spFont(13)
        }
    }

    // The poster sits under the page's own content: drawn, never seen, captured when saved.
    Rectangle {
        id: poster
        objectName: "depositPoster"
        width: parent.width
        height: posterColumn.implicitHeight + 72
        color: AppTheme.colors.dialogBackground
        Column {
            id: posterColumn
            x: 16
            y: 36
            width: parent.width - 32
            spacing: 12
            AutoSizeText {
                objectName: "posterTitle"
                width: parent.width
                text: page.net.posterTitle || ""
                color: AppTheme.colors.textPrimary
                font.pointSize: ScreenUtil.spFont(18)
                font.weight: Font.Bold
            }
            Rectangle {
                anchors.horizontalCenter: parent.horizontalCenter
                width: 200
                height: 200
                radius: 12
                color: "white"
                QrCodeItem {
                    id: posterQrItem
                    objectName: "posterQr"
                    anchors.fill: parent
                    anchors.margins: 10
                    text: page.net.address || ""
                }
                CoinLogoInQr { code: posterQrItem }
            }
            Row2 { label: Lt.text("deposit_network"); value: page.net.name || "" }
            Row2 {
                objectName: "posterAddress"
                visible: (page.net.address || "") !== ""
                label: Lt.text("address")
                value: page.net.address || ""
            }
            Row2 {
                objectName: "posterMemo"
                visible: page.net.posterMemo === true
                label: "MEMO"
                value: page.net.memo || ""
            }
            Text {
                textFormat: Text.PlainText
                width: parent.width
                wrapMode: Text.Wrap
                text: Lt.text("ravu_do_not_deposit_nft")
                color: AppTheme.colors.textSecondary
                font.pointSize: ScreenUtil.spFont(12)
            }
            Row {
                spacing: 8
                ThemedImage { objectName: "depositFooterLogo"; width: 24; height: 24; source: "assets/ravu_images/logo.png" }
                Text {
                    textFormat: Text.PlainText
                    anchors.verticalCenter: parent.verticalCenter
                    text: "Morventa"
                    color: AppTheme.colors.textPrimary
                    font.pointSize: ScreenUtil.spFont(14)
                    font.weight: Font.Bold
                }
            }
        }
    }

    Rectangle {
        anchors.fill: parent
        color: page.backgroundColor
    }

    Flickable {
        id: scroller
        anchors.fill: parent
        anchors.bottomMargin: saveBar.visible ? saveBar.height : 0
        contentHeight: content.height + 24
        clip: true

        Column {
            id: content
            x: 16
            y: 12
            width: scroller.width - 32
            spacing: 14

            Rectangle {
                objectName: "depositSelectNetworkCard"
                visible: !page.ctl.hasNetwork
                width: parent.width
                height: 72
                radius: 12
                color: AppTheme.colors.bgCommonSecondary
                Column {
                    x: 16
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 6
                    Text { textFormat: Text.PlainText; text: Lt.text("deposit_network"); color: AppTheme.colors.textSecondary; font.pointSize: ScreenUtil.spFont(12) }
                    Text {
                        textFormat: Text.PlainText
                        text: Lt.text("deposit_please_select_network_name")
                        color: AppTheme.colors.textPrimary
                        font.pointSize: ScreenUtil.spFont(15)
                        font.weight: Font.Medium
                    }
                }
                ThemedImage {
                    anchors.right: parent.right
                    anchors.rightMargin: 16
                    anchors.verticalCenter: parent.verticalCenter
                    width: 20
                    height: 20
                    source: "assets/images/common/icon_switch.svg"
                    tint: AppTheme.colors.textPrimary
                }
                TapHandler { onTapped: page.ctl.switchNetwork() }
            }

            Column {
                objectName: "depositAddressBlock"
                visible: page.ctl.hasNetwork
                width: parent.width
                spacing: 14

                Rectangle {
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: 164
                    height: 164
                    radius: 12
                    color: "white"
                    QrCodeItem {
                        id: depositQrItem
                        objectName: "depositQr"
                        anchors.fill: parent
                        anchors.margins: 10
                        text: page.net.address || ""
                    }
                    CoinLogoInQr { code: depositQrItem }
                }
                Item {
                    width: parent.width
                    height: netColumn.implicitHeight
                    Column {
                        id: netColumn
                        width: parent.width - 40
                        spacing: 4
                        Text { textFormat: Text.PlainText; text: Lt.text("deposit_network"); color: AppTheme.colors.textSecondary; font.pointSize: ScreenUtil.spFont(12) }
                        Text {
                            objectName: "depositNetworkName"
                            textFormat: Text.PlainText
                            text: page.net.name || ""
                            color: AppTheme.colors.textPrimary
                            font.pointSize: ScreenUtil.spFont(15)
                            font.weight: Font.Medium
                        }
                        Row {
                            objectName: "depositContract"
                            visible: (page.net.contract || "") !== ""
                            Text {
                                textFormat: Text.PlainText
                                text: Lt.text("contract_address") + ": "
                                color: AppTheme.colors.textSecondary
                                font.pointSize: ScreenUtil.spFont(12)
                            }
                            Text {
                                objectName: "depositContractMasked"
                                textFormat: Text.PlainText
                                text: page.net.contractTail || ""
                                color: AppTheme.colors.textSecondary
                                font.pointSize: ScreenUtil.spFont(12)
                                font.underline: true
                            }
                            TapHandler { onTapped: page.ctl.showContractSheet() }
                        }
                    }
                    ThemedImage {
                        objectName: "depositSwitchNetwork"
                        anchors.right: parent.right
                        anchors.verticalCenter: parent.verticalCenter
                        width: 20
                        height: 20
                        source: "assets/images/common/icon_switch.svg"
                        tint: AppTheme.colors.textPrimary
                        TapHandler { onTapped: page.ctl.switchNetwork() }
                    }
                }
                Rectangle { width: parent.width; height: 1; color: AppTheme.colors.dividerPrimary }
                Item {
                    width: parent.width
                    height: addrColumn.implicitHeight
                    Column {
                        id: addrColumn
                        width: parent.width - 40
                        spacing: 4
                        Text { textFormat: Text.PlainText; text: Lt.text("address"); color: AppTheme.colors.textSecondary; font.pointSize: ScreenUtil.spFont(12) }
                        Text {
                            objectName: "depositAddress"
                            width: parent.width
                            wrapMode: Text.WrapAnywhere
                            textFormat: Text.PlainText
                            text: page.net.address || ""
                            color: AppTheme.colors.textPrimary
                            font.pointSize: ScreenUtil.spFont(16)
                            font.weight: Font.Medium
                        }
                    }
                    ThemedImage {
                        objectName: "depositCopyAddress"
                        anchors.right: parent.right
                        anchors.verticalCenter: parent.verticalCenter
                        width: 20
                        height: 20
                        source: AppTheme.isDarkMode ? "assets/images/common/icon_copy_roung_dark.svg"
                                                    : "assets/images/common/icon_copy_roung_light.svg"
                        TapHandler { onTapped: page.ctl.copyText(page.net.address || "") }
                    }
                }
                Rectangle {
                    width: parent.width
                    height: warnText.implicitHeight + 20
                    radius: 8
                    color: AppTheme.colors.warningBg
                    ExImage {
                        id: warnIcon
                        x: 10
                        y: 10
                        width: 16
                        height: 16
                        name: "recharge_warning_icon"
                    }
                    Text {
                        id: warnText
                        objectName: "depositWarning"
                        anchors.left: warnIcon.right
                        anchors.leftMargin: 8
                        anchors.right: parent.right
                        anchors.rightMargin: 10
                        y: 10
                        wrapMode: Text.Wrap
                        maximumLineCount: 100
                        textFormat: Text.PlainText
                        text: page.net.warning || ""
                        color: AppTheme.colors.textPrimary
                        font.pointSize: ScreenUtil.spFont(12)
                    }
                }
                Rectangle { width: parent.width; height: 1; color: AppTheme.colors.dividerPrimary }
                Item {
                    objectName: "depositMemoBlock"
                    visible: page.net.showMemo === true
                    width: parent.width
                    height: visible ? memoColumn.implicitHeight : 0
                    Column {
                        id: memoColumn
                        width: parent.width - 40
                        spacing: 4
                        Text { textFormat: Text.PlainText; text: "MEMO"; color: AppTheme.colors.textSecondary; font.pointSize: ScreenUtil.spFont(12) }
                        Text {
                            objectName: "depositMemo"
                            textFormat: Text.PlainText
                            text: page.net.memo || ""
                            color: AppTheme.colors.textPrimary
                            font.pointSize: ScreenUtil.spFont(16)
                            font.weight: Font.Medium
                        }
                        Text {
                            width: parent.width
                            wrapMode: Text.Wrap
                            textFormat: Text.PlainText
                            text: "* " + Lt.text("deposit_memo_hint2")
                            color: AppTheme.colors.accentError
                            font.pointSize: ScreenUtil.spFont(11)
                        }
                    }
                    ThemedImage {
                        objectName: "depositCopyMemo"
                        anchors.right: parent.right
                        anchors.top: parent.top
                        anchors.topMargin: 16
                        width: 20
                        height: 20
                        source: AppTheme.isDarkMode ? "assets/images/common/icon_copy_roung_dark.svg"
                                                    : "assets/images/common/icon_copy_roung_light.svg"
                        TapHandler { onTapped: page.ctl.copyText(page.net.memo || "") }
                    }
                }
                Row2 {
                    objectName: "depositMinRow"
                    label: Lt.text("min_recharge_amount_title")
                    value: page.net.minText || ""
                    dotted: true
                    onLabelTapped: page.ctl.showMinAmountTip()
                }
                Row2 {
                    objectName: "depositAccountRow"
                    label: Lt.text("deposit_account")
                    value: page.ctl.toAccountName
                }
                Row2 {
                    objectName: "depositConfirmRow"
                    label: Lt.text("recharge_time")
                    value: page.net.confirmText || ""
                }
            }
        }
    }

    Item {
        id: saveBar
        visible: page.ctl.hasNetwork
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        // Above the bottom safe area.
        height: 64 + ScreenUtil.bottomSafeInset
        XTextButton {
            objectName: "depositSave"
            x: 16
            y: 12
            width: parent.width - 32
            height: 40
            radius: 20
            backgroundColor: AppTheme.colors.btnPrimary
            onPressed: page.ctl.saveImage(poster)
            Text {
                textFormat: Text.PlainText
                text: Lt.text("deposit_save_picture")
                color: AppTheme.colors.textOnButton
                font.pointSize: ScreenUtil.spFont(15)
                font.weight: Font.Medium
            }
        }
    }
}

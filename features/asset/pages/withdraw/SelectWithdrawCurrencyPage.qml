import QtQuick
import App
import App.features.asset

// "/withdraw/selectCurrency": the spot holdings that may be withdrawn, with search and recent searches.
BasePage {
    id: page
    objectName: "selectWithdrawCurrencyPage"
    property string routeName
    property var routeArguments
    property var routeParameters: ({})
    property QtObject ctl: WithdrawServices.make("selectCurrency", page, routeArguments, routeParameters || {})
    Component.onDestruction: if (ctl) WithdrawServices.release("selectCurrency", ctl)

    appBar: Component {
        CommonAppBar {
            width: parent ? parent.width : 375
            title: Lt.text("asset_select_currency")
            backCallback: function() { Router.back() }
            action: Component {
                Row {
                    spacing: 16
                    ThemedImage {
                        width: 24
                        height: 24
                        source: "assets/ravu_images/asset/info.svg"
                        tint: AppTheme.colors.textPrimary
                        TapHandler { onTapped: page.ctl.openHelp() }
                    }
                    ThemedImage {
                        width: 24
                        height: 24
                        source: "assets/ravu_images/asset/record.svg"
                        tint: AppTheme.colors.textPrimary
                        TapHandler { onTapped: page.ctl.openRecords() }
                    }
                }
            }
        }
    }

    Column {
        id: head
        width: parent.width
        spacing: 12
        topPadding: 8
        SearchBox {
            objectName: "withdrawCurrencySearch"
            x: 16
            width: parent.width - 32
            maxLength: 20
            hideClear: true
            onTextChanged: page.ctl.editSearch(text)
        }
        RavuTipsWidget {
            objectName: "withdrawCurrencyBanner"
            visible: !!page.ctl && page.ctl.securityBanner !== ""
            message: page.ctl ? page.ctl.securityBanner : ""
        }
        Column {
            objectName: "withdrawCurrencyHistory"
            visible: !!page.ctl && page.ctl.historyTokens.length > 0
            x: 16
            width: parent.width - 32
            spacing: 8
            Item {
                width: parent.width
                height: 20
                Text {
                    text: Lt.text("recent_search")
                    color: AppTheme.colors.textPrimary
                    font.pointSize: ScreenUtil.spFont(14)
                }
                ThemedImage {
                    objectName: "withdrawCurrencyHistoryClear"
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    width: 16
                    height: 16
                    source: "assets/images/common/ic_trash_can.svg"
                    tint: AppTheme.colors.textSecondary
                    TapHandler { onTapped: page.ctl.clearHistory() }
                }
            }
            Flow {
                width: parent.width
                spacing: 8
                Repeater {
                    model: page.ctl ? page.ctl.historyTokens : []
                    Rectangle {
                        required property var modelData
                        required property int index
                        objectName: "withdrawCurrencyChip" + index
                        width: chipRow.width + 16
                        height: 28
                        radius: 14
                        color: AppTheme.colors.bgCommonSecondary
                        Row {
                            id: chipRow
                            anchors.centerIn: parent
                            spacing: 4
                            NetWorkImage {
                                id: chipLogo
                                width: 16
                                height: 16
                                radius: 8
                                url: modelData.logo
                                placeholder: ThemedImage {
                                    width: 16
                                    height: 16
                                    source: ImageLoader.emptyCoin(chipLogo, 16, 16).source
                                }
                            }
                            Text {
                                textFormat: Text.PlainText
                                text: modelData.displayName
                                color: AppTheme.colors.textPrimary
                                font.pointSize: ScreenUtil.spFont(12)
                            }
                        }
                        TapHandler { onTapped: page.ctl.chooseHistory(index) }
                    }
                }
            }
            // The column headers belong to the history section and show with it.
            Item {
                objectName: "withdrawCurrencyColumns"
                width: parent.width
                height: 18
                Text { textFormat: Text.PlainText
                    text: Lt.text("coin")
                    color: AppTheme.colors.textTertiary
                    font.pointSize: ScreenUtil.spFont(12)
                }
                Text { textFormat: Text.PlainText
                    anchors.right: parent.right
                    text: Lt.text("futures_balance")
                    color: AppTheme.colors.textTertiary
                    font.pointSize: ScreenUtil.spFont(12)
                }
            }
        }
    }

    ListView {
        id: list
        objectName: "withdrawCurrencyList"
        anchors.fill: parent
        anchors.topMargin: head.height + 8
        clip: true
        model: page.ctl ? page.ctl.rows : []
        delegate: Item {
            required property var modelData
            required property int index
            objectName: "withdrawCurrencyRow" + index
            width: list.width
            height: 64
            NetWorkImage {
                id: logo
                x: 16
                anchors.verticalCenter: parent.verticalCenter
                width: 32
                height: 32
                radius: 16
                url: modelData.logo
                objectName: "withdrawCurrencyRowLogo" + index
                placeholder: ThemedImage {
                    width: 32
                    height: 32
                    source: ImageLoader.emptyCoin(logo, 32, 32).source
                }
            }
            Column {
                anchors.left: logo.right
                anchors.leftMargin: 10
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width * 0.45
                spacing: 2
                Row {
                    width: parent.width
                    spacing: 6
                    Text {
                        objectName: "withdrawCurrencyRowName" + index
                        width: Math.min(implicitWidth, parent.width - (pausedTag.visible ? pausedTag.implicitWidth + 6 : 0))
                        elide: Text.ElideRight
                        textFormat: Text.PlainText
                        text: modelData.displayName
                        color: AppTheme.colors.textPrimary
                        font.pointSize: ScreenUtil.spFont(15)
                        font.weight: Font.Medium
                    }
                    Text {
                        id: pausedTag
                        visible: modelData.suspended
                        text: Lt.text("status_pause")
                        color: AppTheme.colors.accentError
                        font.pointSize: ScreenUtil.spFont(11)
                    }
                }
                Text {
                    visible: modelData.fullName !== ""
                    textFormat: Text.PlainText
                    text: modelData.fullName
                    color: AppTheme.colors.textSecondary
                    font.pointSize: ScreenUtil.spFont(12)
                }
                Text {
                    visible: modelData.tag !== ""
                    textFormat: Text.PlainText
                    text: modelData.tag
                    color: modelData.tagKind === "red" ? AppTheme.colors.accentError : AppTheme.colors.textSecondary
                    font.pointSize: ScreenUtil.spFont(11)
                }
            }
            Column {
                anchors.right: parent.right
                anchors.rightMargin: 16
                anchors.verticalCenter: parent.verticalCenter
                Text {
                    objectName: "withdrawCurrencyRowAmount" + index
                    anchors.right: parent.right
                    textFormat: Text.PlainText
                    text: modelData.available
                    color: AppTheme.colors.textPrimary
                    font.pointSize: ScreenUtil.spFont(14)
                }
                Text {
                    anchors.right: parent.right
                    textFormat: Text.PlainText
                    text: modelData.fiat
                    color: AppTheme.colors.textSecondary
                    font.pointSize: ScreenUtil.spFont(12)
                }
            }
            TapHandler { onTapped: page.ctl.chooseRow(index) }
        }
        EmptyDataWidget {
            objectName: "withdrawCurrencyEmpty"
            visible: !!page.ctl && page.ctl.loaded && list.count === 0
            width: list.width
            message: page.ctl && page.ctl.searchText.trim() !== "" ? Lt.text("not_found_currency") : Lt.text("no_withdrawable_assets")
        }
    }
}

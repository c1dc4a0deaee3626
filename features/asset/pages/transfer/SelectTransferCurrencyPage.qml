import QtQuick
import App
import App.features.asset

// "/transfer/selectCurrency": the coins that can leave the source account, with their balance.
BasePage {
    id: page
    objectName: "selectTransferCurrencyPage"
    property string routeName
    property var routeArguments

    SelectTransferCurrencyController { id: ctl }
    Component.onCompleted: ctl.attach(page.routeArguments)

    Column {
        anchors.fill: parent
        anchors.topMargin: 8
        spacing: 8
        SearchBarWidget {
            objectName: "transferCurrencySearch"
            x: 16
            width: parent.width - 32
            hintText: Lt.text("search_coin")
            cancelText: Lt.text("transfer_cancel")
            // At most 20 characters.
            inputFormatters: [{ formatText: (old, t) => t.slice(0, 20) }]
            inputMethodHints: Qt.ImhNoPredictiveText
            onChanged: (text) => ctl.inputText = text
            onSubmit: Qt.inputMethod.hide()
            onCancel: Router.back()
        }
        Item {
            x: 16
            width: parent.width - 32
            height: 28
            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: Lt.text("transfer_coin")
                color: AppTheme.colors.textSecondary
                font.pointSize: ScreenUtil.spFont(12)
            }
            Text {
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                text: Lt.text("transfer_ico_bill")
                color: AppTheme.colors.textSecondary
                font.pointSize: ScreenUtil.spFont(12)
            }
        }
        EmptyDataWidget {
            objectName: "transferCurrencyEmpty"
            visible: ctl.showEmpty
            width: parent.width
        }
        ListView {
            id: list
            objectName: "transferCurrencyList"
            width: parent.width
            height: page.height - 100
            clip: true
            model: ctl.rows
            delegate: Rectangle {
                required property var modelData
                required property int index
                objectName: "transferCurrencyRow" + index
                width: list.width
                height: 64
                color: modelData.usdt ? AppTheme.colors.highlightColor : "transparent"
                Row {
                    x: 16
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 10
                    NetWorkImage {
                        id: rowLogo
                        anchors.verticalCenter: parent.verticalCenter
                        width: 28
                        height: 28
                        radius: 14
                        url: modelData.logo
                        placeholder: ThemedImage { width: 28; height: 28; source: ImageLoader.emptyCoin(rowLogo).source }
                    }
                    Column {
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: 2
                        Row {
                            spacing: 6
                            Text {
                                objectName: "transferCurrencyName" + index
                                textFormat: Text.PlainText
                                text: modelData.name
                                color: AppTheme.colors.textPrimary
                                font.pointSize: ScreenUtil.spFont(15)
                                font.weight: Font.Bold
                            }
                            Text {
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
                    }
                }
                Column {
                    anchors.right: parent.right
                    anchors.rightMargin: 16
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 2
                    Text {
                        objectName: "transferCurrencyBalance" + index
                        anchors.right: parent.right
                        textFormat: Text.PlainText
                        text: modelData.balance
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
                TapHandler { onTapped: ctl.pick(modelData.id) }
            }
        }
    }
}

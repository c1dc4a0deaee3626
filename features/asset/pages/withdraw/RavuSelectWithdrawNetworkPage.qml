import QtQuick
import App
import App.features.asset

// The networks of the form's currency: usable first, then mismatching, then unavailable, each with its fee.
BasePage {
    id: page
    objectName: "withdrawNetworkPage"
    property string controllerType: "WithdrawControllerV2"
    property string logo: ""
    property bool allowUnavailable: false
    property QtObject ctl: WithdrawServices.make("networkPicker", page,
                                                 {controllerType: page.controllerType, allowUnavailable: page.allowUnavailable})

    appBar: Component {
        CommonAppBar {
            width: parent ? parent.width : 375
            backCallback: function() { Router.back() }
            titleWidget: Component {
                Row {
                    spacing: 6
                    NetWorkImage {
                        id: barLogo
                        width: 20
                        height: 20
                        radius: 10
                        url: page.logo
                        placeholder: ThemedImage {
                            width: 20
                            height: 20
                            source: ImageLoader.emptyCoin(barLogo, 20, 20).source
                        }
                    }
                    Text {
                        text: Lt.text("withdraw_select_network")
                        color: AppTheme.colors.textPrimary
                        font.pointSize: ScreenUtil.spFont(16)
                        font.weight: Font.Medium
                    }
                }
            }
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

    Flickable {
        anchors.fill: parent
        contentHeight: list.height + 24
        clip: true
        Column {
            id: list
            width: parent.width
            spacing: 12
            topPadding: 8
            RavuTipsWidget { message: Lt.text("withdraw_select_network_tip") }
            Repeater {
                model: page.ctl ? page.ctl.rows : []
                Rectangle {
                    required property var modelData
                    required property int index
                    objectName: "withdrawNetworkRow" + index
                    x: 16
                    width: list.width - 32
                    height: 64
                    radius: 8
                    color: AppTheme.colors.bgCommonSecondary
                    border.width: modelData.selected ? 1 : 0
                    border.color: AppTheme.colors.btnPrimary
                    Column {
                        x: 12
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: 4
                        Row {
                            spacing: 6
                            Text {
                                objectName: "withdrawNetworkRowName" + index
                                textFormat: Text.PlainText
                                text: modelData.networkName
                                color: modelData.available ? AppTheme.colors.textPrimary : AppTheme.colors.textTertiary
                                font.pointSize: ScreenUtil.spFont(15)
                                font.weight: Font.Medium
                            }
                            Text {
                                objectName: "withdrawNetworkRowTag" + index
                                visible: modelData.tag !== ""
                                textFormat: Text.PlainText
                                text: modelData.tag
                                color: AppTheme.colors.accentError
                                font.pointSize: ScreenUtil.spFont(11)
                            }
                        }
                        Text {
                            objectName: "withdrawNetworkRowFee" + index
                            textFormat: Text.PlainText
                            text: Lt.text("fee") + " " + modelData.feeText + " " + modelData.feeFiat
                            color: AppTheme.colors.textSecondary
                            font.pointSize: ScreenUtil.spFont(12)
                        }
                    }
                    ThemedImage {
                        visible: modelData.selected
                        anchors.right: parent.right
                        anchors.rightMargin: 12
                        anchors.verticalCenter: parent.verticalCenter
                        width: 18
                        height: 18
                        source: "assets/image/svg/icon_sheet_select.svg"
                        tint: AppTheme.colors.textPrimary
                    }
                    TapHandler { onTapped: page.ctl.choose(modelData.index) }
                }
            }
        }
    }
}

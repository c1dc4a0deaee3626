import QtQuick
import App
import App.features.asset

// "/ravu/select/net": the network choice as a page.
BasePage {
    id: page
    objectName: "ravuSelectDepositNetPage"
    property string routeName
    property var routeArguments
    readonly property QtObject ctl: DepositServices.deposit()
    readonly property var params: (page.routeArguments && typeof page.routeArguments === "object") ? page.routeArguments : ({})
    readonly property bool offAndTo: params.type === "offAndToNamed"

    Component.onCompleted: if (params.currencyId !== undefined && params.currencyId !== null) ctl.selectCurrencyId(params.currencyId)

    appBar: Component {
        CommonAppBar {
            width: parent ? parent.width : 375
            title: Lt.text("deposit_select_network_name")
            backCallback: function() { Router.back() }
            action: Component {
                Row {
                    spacing: 8
                    ThemedImage {
                        width: 20
                        height: 20
                        source: "assets/images/common/ic_info_w20.svg"
                        tint: AppTheme.colors.textPrimary
                        TapHandler { onTapped: page.ctl.openHelp(false) }
                    }
                    ThemedImage {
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

    Column {
        x: 16
        y: 12
        width: parent.width - 32
        spacing: 8
        RavuTipsWidget {
            width: parent ? parent.width : 0
            message: Lt.text("select_deposit_net_tips")
            margin: ({ left: 0, right: 0, top: 0, bottom: 0 })
        }
        Repeater {
            model: page.ctl.networks
            Item {
                required property var modelData
                objectName: "netPageRow" + modelData.index
                width: parent ? parent.width : 0
                height: 64
                opacity: modelData.usable ? 1 : 0.5
                Column {
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 4
                    Row {
                        spacing: 8
                        Text {
                            textFormat: Text.PlainText
                            text: modelData.name
                            color: AppTheme.colors.textPrimary
                            font.pointSize: ScreenUtil.spFont(16)
                            font.weight: Font.Medium
                            lineHeight: 1.5
                        }
                        Rectangle {
                            visible: !modelData.usable
                            anchors.verticalCenter: parent.verticalCenter
                            width: tag.implicitWidth + 8
                            height: tag.implicitHeight + 4
                            radius: 4
                            color: AppTheme.colors.negativeA10
                            Text {
                                id: tag
                                anchors.centerIn: parent
                                text: Lt.text("feature_unavailable")
                                color: AppTheme.colors.accentError
                                font.pointSize: ScreenUtil.spFont(12)
                            }
                        }
                    }
                    Text {
                        textFormat: Text.PlainText
                        text: modelData.pageMinText
                        color: AppTheme.colors.textSecondary
                        font.pointSize: ScreenUtil.spFont(12)
                    }
                }
                ThemedImage {
                    visible: modelData.selected && !page.offAndTo
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    width: 18
                    height: 18
                    source: "assets/ravu_images/icon_cycle_select_box.svg"
                }
                TapHandler {
                    enabled: modelData.usable
                    onTapped: page.ctl.chooseNetwork(modelData.index, false, page.params)
                }
            }
        }
    }
}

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
        AppToolbar {
            objectName: "ravuSelectDepositNetBar"
            title: Lt.text("deposit_select_network_name")
            trailing: Component {
                Row {
                    spacing: 8
                    rightPadding: 12
                    ThemedImage {
                        objectName: "netPageHelp"
                        width: 20
                        height: 20
                        source: "assets/images/common/ic_info_w20.svg"
                        tint: AppTheme.colors.textPrimary
                        TapHandler { onTapped: page.ctl.openHelp(false) }
                    }
                    ThemedImage {
                        objectName: "netPageRecords"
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

    RavuSelectDepositNetView {
        anchors.fill: parent
        ctl: page.ctl
        params: page.params
        offAndTo: page.offAndTo
    }
}

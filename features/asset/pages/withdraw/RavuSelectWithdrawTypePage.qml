import QtQuick
import App
import App.features.asset

// "/withdraw/selectType": on-chain withdrawal or internal transfer, behind the security-level check.
BasePage {
    id: page
    objectName: "selectWithdrawTypePage"
    property string routeName
    property var routeArguments

    appBar: Component {
        CommonAppBar {
            width: parent ? parent.width : 375
            title: Lt.text("select_withdraw_type")
            backCallback: function() { Router.back() }
            action: Component {
                Row {
                    spacing: 16
                    ThemedImage {
                        width: 24
                        height: 24
                        source: "assets/ravu_images/asset/info.svg"
                        tint: AppTheme.colors.textPrimary
                        TapHandler { onTapped: rows.ctl.openHelp() }
                    }
                    ThemedImage {
                        width: 24
                        height: 24
                        source: "assets/ravu_images/asset/record.svg"
                        tint: AppTheme.colors.textPrimary
                        TapHandler { onTapped: rows.ctl.openRecords() }
                    }
                }
            }
        }
    }

    SelectWithdrawTypeBottomDialog {
        id: rows
        y: 16
        width: page.width
        sheet: false
        token: page.routeArguments || ({})
    }
}

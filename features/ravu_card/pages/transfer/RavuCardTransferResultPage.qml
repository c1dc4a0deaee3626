import QtQuick
import App

// "/ravuCard/transfer/result": the remittance was submitted; Got It goes back to the app's root.
BasePage {
    id: page

    property string routeName
    property var routeParameters: ({})
    property var routeArguments: ({})
    readonly property string highlight: Lt.text("ravu_card_transfer_result_description_highlight")

    objectName: "ravuCardTransferResultPage"

    appBar: Component { CommonAppBar { title: Lt.text("ravu_card_remit") } }

    Column {
        x: 24
        y: 48
        width: parent.width - 48
        spacing: 16
        ThemedImage { anchors.horizontalCenter: parent.horizontalCenter; width: 72; height: 72; source: "assets/images/common/ic_status_success.svg" }
        StyledText { objectName: "ravuTransferResultTitle"; anchors.horizontalCenter: parent.horizontalCenter; text: Lt.text("wallet_withdraw_status_submit"); weight: "semiBold"; pixelSize: 18; color: AppTheme.colors.textPrimary }
        SearchHighlightText {
            objectName: "ravuTransferResultDesc"
            width: parent.width
            text: Lt.text("ravu_card_transfer_result_description").replace("%1$s", page.highlight)
            keyword: page.highlight
            tappable: false
            style: TextStyles.regular(AppTheme.colors.textSecondary, 14)
            highlightStyle: TextStyles.medium(AppTheme.colors.primary, 14)
            textAlign: Text.AlignHCenter
        }
    }

    Item {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: 72
        XTextButton {
            objectName: "ravuTransferResultGotIt"
            x: 16
            y: 12
            width: parent.width - 32
            backgroundColor: AppTheme.colors.btnPrimary
            onPressed: Router.popUntil("/")
            StyledText { text: Lt.text("i_see"); color: AppTheme.colors.textOnButton; pixelSize: 15; weight: "medium" }
        }
    }
}

import QtQuick
import App

// "/daRara/deposit/result": the top-up was submitted. It replaced the top-up page, so Got It goes
// back to the page that opened the top-up.
BasePage {
    id: page

    property string routeName
    property var routeParameters: ({})
    property var routeArguments: ({})
    readonly property string highlight: Lt.text("ravu_card_transfer_result_description_highlight")

    objectName: "ravuCardDepositResultPage"
    safeArea: true

    appBar: Component { AppToolbar { title: Lt.text("do_charge") } }

    Column {
        x: 24
        y: 48
        width: parent.width - 48
        spacing: 16
        ThemedImage { anchors.horizontalCenter: parent.horizontalCenter; width: 72; height: 72; source: "assets/images/common/ic_status_success.svg" }
        StyledText {
            objectName: "ravuDepositResultTitle"
            anchors.horizontalCenter: parent.horizontalCenter
            text: Lt.text("wallet_withdraw_status_submit")
            weight: "semiBold"
            pixelSize: 18
            color: AppTheme.colors.textPrimary
        }
        SearchHighlightText {
            objectName: "ravuDepositResultDesc"
            width: parent.width
            text: Lt.text("ravu_card_deposit_submitted_desc").replace("%1$s", page.highlight)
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
            objectName: "ravuDepositResultGotIt"
            x: 16
            y: 12
            width: parent.width - 32
            backgroundColor: AppTheme.colors.primary
            onPressed: Router.back()
            // Near-black on the cyan keeps the label readable in both themes.
            StyledText { text: Lt.text("i_see"); color: AppTheme.colors.textBlackFixed; pixelSize: 15; weight: "medium" }
        }
    }
}

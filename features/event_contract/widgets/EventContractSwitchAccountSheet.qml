import QtQuick
import App

// The paying account of the next orders: spot or contract, each with its available USDT; "Confirm"
// applies the choice (also when unchanged) and reloads the panel's balance.
EventContractSheetFrame {
    id: root

    property QtObject ctl
    property QtObject sheetState

    objectName: "ecSwitchAccountSheet"
    title: Lt.text("switch_account")
    closeName: "ecSwitchAccountClose"

    Repeater {
        model: [{account: 0, name: Lt.text("wallet_spot_account")},
                {account: 1, name: Lt.text("event_contract_future_account_with_pledge")}]
        delegate: Item {
            id: row
            required property var modelData
            readonly property bool chosen: root.sheetState !== null && root.sheetState.selectedAccount === modelData.account
            objectName: "ecAccountRow" + modelData.account
            width: parent ? parent.width : 0
            height: ScreenUtil.h(52)
            ThemedImage {
                id: radio
                objectName: row.chosen ? "ecAccountChecked" + row.modelData.account : "ecAccountUnchecked" + row.modelData.account
                anchors.verticalCenter: parent.verticalCenter
                width: ScreenUtil.w(18)
                height: ScreenUtil.w(18)
                source: "assets/images/common/" + (row.chosen ? "ic_radio_checked" : "ic_radio_unchecked")
                        + (AppTheme.isDarkMode ? "_dark" : "") + ".svg"
            }
            Text {
                anchors.left: radio.right
                anchors.leftMargin: ScreenUtil.w(8)
                anchors.right: available.left
                anchors.rightMargin: ScreenUtil.w(8)
                anchors.verticalCenter: parent.verticalCenter
                textFormat: Text.PlainText
                text: row.modelData.name
                // A long account name takes a second line beside the balance.
                wrapMode: Text.Wrap
                maximumLineCount: 2
                elide: Text.ElideRight
                color: AppTheme.colors.textPrimary
                font.pointSize: ScreenUtil.spFont(14)
            }
            CircularProgressIndicator {
                objectName: "ecAccountLoading" + row.modelData.account
                visible: root.sheetState === null || root.sheetState.loading
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                size: ScreenUtil.w(16)
                lineWidth: 2
            }
            Text {
                id: available
                objectName: "ecAccountAvailable" + row.modelData.account
                visible: root.sheetState !== null && !root.sheetState.loading
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                textFormat: Text.PlainText
                text: root.sheetState ? (row.modelData.account === 0 ? root.sheetState.spotAvailableText
                                                                     : root.sheetState.contractAvailableText) : ""
                color: AppTheme.colors.textSecondary
                font.pointSize: ScreenUtil.spFont(13)
            }
            Rectangle {
                anchors.bottom: parent.bottom
                width: parent.width
                height: 0.5
                color: AppTheme.colors.dividerColor
            }
            TapHandler {
                onTapped: {
                    const a = row.modelData.account
                    if (root.sheetState)
                        root.sheetState.selectAccount(a)
                }
            }
        }
    }
    Rectangle {
        objectName: "ecAccountConfirm"
        width: parent.width
        height: ScreenUtil.h(44)
        radius: ScreenUtil.w(6)
        // White on black in both themes: the button roles invert in the dark theme.
        color: AppTheme.colors.staticBlack
        Text {
            objectName: "ecAccountConfirmText"
            textFormat: Text.PlainText
            anchors.centerIn: parent
            text: Lt.text("confirm")
            color: AppTheme.colors.staticWhite
            font.pointSize: ScreenUtil.spFont(15)
            font.weight: Font.Bold
        }
        TapHandler { onTapped: if (root.sheetState) root.sheetState.confirm() }
    }
}

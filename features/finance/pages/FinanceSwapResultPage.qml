import QtQuick
import App

// "/swap/result": the figures of one finished conversion.
BasePage {
    id: root
    readonly property var ctrl: root.safeController
    readonly property var t: root.ctrl ? root.ctrl.texts : ({})
    objectName: "financeSwapResultPage"
    controllerType: "FinanceSwapResultLogic"
    appBar: Component { CommonAppBar { title: Lt.text("swap") } }

    Column {
        id: figures
        x: 16
        y: 24
        width: parent.width - 32
        spacing: 14
        ThemedImage { anchors.horizontalCenter: parent.horizontalCenter; width: 82; height: 82; source: "assets/images/common/ic_status_success.svg" }
        Text { anchors.horizontalCenter: parent.horizontalCenter; text: Lt.text("finance_swap_success"); color: AppTheme.colors.textPrimary; font.pointSize: ScreenUtil.spFont(16); font.weight: Font.Medium }
        Repeater {
            model: [["finance_swap_expend", "fromAmount"], ["finance_swap_income", "toAmount"], ["str_finance_exchange_rate", "exchangeRate"],
                    ["finance_swap_account_payment", "fromAccount"], ["finance_swap_account_receiving", "toAccount"],
                    ["finance_swap_residual_quota", "residualQuota"], ["fee", "fee"], ["finance_bill_time", "time"]]
            LeftTitleRightValueWidget {
                required property var modelData
                objectName: "financeSwapResultRow_" + modelData[1]
                visible: modelData[1] !== "residualQuota" || (root.t.residualQuota || "") !== ""
                width: figures.width
                title: Lt.text(modelData[0])
                value: root.t[modelData[1]] || ""
            }
        }
    }
    Row {
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 16 + ScreenUtil.bottomSafeInset
        x: 16
        spacing: 12
        XTextButton {
            objectName: "financeSwapDone"
            width: (root.width - 44) / 2
            height: 40
            backgroundColor: AppTheme.colors.bgCommonSecondary
            onPressed: Router.back()
            Text { text: Lt.text("finish"); color: AppTheme.colors.textPrimary; font.pointSize: ScreenUtil.spFont(14) }
        }
        XTextButton {
            objectName: "financeSwapToAssets"
            width: (root.width - 44) / 2
            height: 40
            // The primary button: black in the light theme, teal in the dark one.
            backgroundColor: AppTheme.isDarkMode ? "#00ADCB" : AppTheme.colors.blackWhite
            onPressed: root.ctrl.toAssets()
            Text { text: Lt.text("finance_swap_to_asset"); color: AppTheme.colors.textOnButton; font.pointSize: ScreenUtil.spFont(14) }
        }
    }
}

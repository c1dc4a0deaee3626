import QtQuick
import App
import App.features.asset

// "/asset/fundRecord/otherDetail": the amount, the state and the rows of one record of the list.
BasePage {
    id: page
    objectName: "otherDetailPage"
    property var routeArguments

    FundRecordDetailController { id: detail; kind: "other"; record: page.routeArguments || ({}) }

    appBar: Component {
        CommonAppBar {
            title: Lt.text("asset_bill_type_other")
            backCallback: function() { Router.back() }
        }
    }

    Column {
        x: 16
        y: 24
        width: parent.width - 32
        spacing: 8
        ThemedImage {
            objectName: "otherDetailIcon"
            anchors.horizontalCenter: parent.horizontalCenter
            width: 45
            height: 45
            source: "assets/images/common/ic_status_success.svg"
        }
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: Lt.text("quantity")
            color: AppTheme.colors.textTertiary
            font.pointSize: ScreenUtil.spFont(12)
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 4
            Text {
                id: amount
                objectName: "otherDetailAmount"
                textFormat: Text.PlainText
                text: detail.amountText
                color: AppTheme.colors.textPrimary
                font.pointSize: ScreenUtil.spFont(24)
                font.weight: Font.Bold
            }
            Text {
                objectName: "otherDetailCurrency"
                anchors.baseline: amount.baseline
                textFormat: Text.PlainText
                text: detail.currencyText
                color: AppTheme.colors.textSecondary
                font.pointSize: ScreenUtil.spFont(14)
            }
        }
        Item { width: 1; height: 8 }
        Rectangle { width: parent.width; height: 1; color: AppTheme.colors.dividerColor }
        Item { width: 1; height: 8 }
        FundRecordDetailRows {
            width: parent.width
            rows: detail.infoRows
            ctl: detail
            labelColor: AppTheme.colors.textSecondary
        }
    }
}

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
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: Lt.text("quantity")
            color: AppTheme.colors.textTertiary
            font.pointSize: ScreenUtil.spFont(12)
        }
        Text {
            objectName: "otherDetailAmount"
            anchors.horizontalCenter: parent.horizontalCenter
            textFormat: Text.PlainText
            text: detail.amountText
            color: AppTheme.colors.textPrimary
            font.pointSize: ScreenUtil.spFont(24)
            font.weight: Font.Bold
        }
        Text {
            objectName: "otherDetailStatus"
            anchors.horizontalCenter: parent.horizontalCenter
            textFormat: Text.PlainText
            text: detail.statusText
            color: detail.done ? AppTheme.colors.cyan3 : AppTheme.colors.blue3
            font.pointSize: ScreenUtil.spFont(13)
        }
        Item { width: 1; height: 16 }
        FundRecordDetailRows { width: parent.width; rows: detail.infoRows; ctl: detail }
    }
}

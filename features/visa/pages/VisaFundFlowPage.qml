import QtQuick
import App
import App.features.visa

// The records of one card: card status, card, type and date filters over the bills, newest as
// the service sends them; a bill opens its detail.
Item {
    id: page
    objectName: "visaFundFlowPage"
    readonly property QtObject flow: VisaServices.fundFlow(page)

    Row {
        id: filters
        objectName: "visaFlowFilters"
        x: ScreenUtil.w(16)
        width: parent.width - ScreenUtil.w(32)
        height: ScreenUtil.h(44)
        spacing: ScreenUtil.w(16)
        Repeater {
            model: [["status", page.flow.statusLabel], ["card", page.flow.cardLabel], ["type", Lt.text("finance_bill_type")],
                    ["date", Lt.text("fund_record_date_picker")]]
            Row {
                required property var modelData
                objectName: "visaFlowFilter_" + modelData[0]
                anchors.verticalCenter: parent.verticalCenter
                spacing: ScreenUtil.w(2)
                Text {
                    objectName: "visaFlowFilterLabel_" + modelData[0]
                    textFormat: Text.PlainText
                    text: modelData[1]
                    color: AppTheme.colors.textPrimary
                    font.pointSize: ScreenUtil.pxFont(13)
                }
                ThemedImage {
                    anchors.verticalCenter: parent.verticalCenter
                    width: ScreenUtil.w(10)
                    height: ScreenUtil.w(10)
                    source: "assets/ravu_images/asset/caret_down.svg"
                    tint: AppTheme.colors.textTertiary
                }
                TapHandler {
                    onTapped: {
                        if (modelData[0] === "status") page.flow.openStatusSheet()
                        else if (modelData[0] === "card") page.flow.openCardSheet()
                        else if (modelData[0] === "type") page.flow.openTypeSheet()
                        else page.flow.openDateSheet()
                    }
                }
            }
        }
    }

    PullToRefresh {
        anchors.top: filters.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        controller: page.flow.refreshController
        onRefresh: page.flow.pullRefresh()
        ListView {
            id: list
            objectName: "visaBillList"
            anchors.fill: parent
            clip: true
            boundsBehavior: Flickable.DragOverBounds
            model: page.flow.bills
            delegate: Item {
                required property int index
                required property string bizType
                required property string time
                required property string amount
                required property string amountTone
                required property string status
                objectName: "visaBill" + index
                width: list.width
                height: ScreenUtil.h(64)
                Column {
                    x: ScreenUtil.w(16)
                    anchors.verticalCenter: parent.verticalCenter
                    // The type takes what the amount column leaves.
                    width: parent.width - ScreenUtil.w(32 + 12) - billRight.width
                    spacing: ScreenUtil.h(4)
                    Text { objectName: "visaBillType" + index; width: parent.width; elide: Text.ElideRight; textFormat: Text.PlainText; text: bizType; color: AppTheme.colors.textPrimary; font.pointSize: ScreenUtil.pxFont(14) }
                    Text { textFormat: Text.PlainText; text: time; color: AppTheme.colors.textSecondary; font.pointSize: ScreenUtil.pxFont(12) }
                }
                Column {
                    id: billRight
                    anchors.right: parent.right
                    anchors.rightMargin: ScreenUtil.w(16)
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: ScreenUtil.h(4)
                    Text {
                        objectName: "visaBillAmount" + index
                        anchors.right: parent.right
                        textFormat: Text.PlainText
                        text: amount
                        color: amountTone === "muted" ? AppTheme.colors.textSecondary : amountTone === "negative" ? "#F55A63" : "#00ADCB"
                        font.pointSize: ScreenUtil.pxFont(14)
                        font.weight: Font.Bold
                    }
                    Text {
                        objectName: "visaBillStatus" + index
                        anchors.right: parent.right
                        textFormat: Text.PlainText
                        text: status
                        color: AppTheme.colors.textSecondary
                        font.pointSize: ScreenUtil.pxFont(12)
                    }
                }
                Rectangle { x: ScreenUtil.w(16); anchors.bottom: parent.bottom; width: parent.width - ScreenUtil.w(32); height: 0.5; color: AppTheme.colors.dividerColor }
                TapHandler { onTapped: page.flow.openBill(index) }
            }
            EmptyDataWidget {
                objectName: "visaBillsEmpty"
                visible: list.count === 0
                anchors.centerIn: parent
                width: parent.width
                image: AppThemeData.asset("assets/images/asset/ic_empty_assets.svg")
                message: Lt.text("no_data")
            }
        }
    }
}

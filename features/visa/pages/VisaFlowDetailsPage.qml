import QtQuick
import App
import App.features.visa

// "/ravu/visa/flow/details": one bill, its amount, status word and rows.
BasePage {
    id: page
    objectName: "visaFlowDetailsPage"
    property var routeArguments
    readonly property QtObject detail: VisaServices.flowDetails(page, page.routeArguments || ({}))

    appBar: Component {
        CommonAppBar {
            title: Lt.text("detail")
            backCallback: function() { Router.back() }
        }
    }

    Flickable {
        anchors.fill: parent
        contentHeight: body.height + ScreenUtil.h(32)
        Column {
            id: body
            x: ScreenUtil.w(16)
            y: ScreenUtil.h(24)
            width: parent.width - ScreenUtil.w(32)
            spacing: ScreenUtil.h(16)
            Item {
                width: parent.width
                height: amountRow.height
                Row {
                    id: amountRow
                    spacing: ScreenUtil.w(6)
                    Text {
                        id: amount
                        objectName: "visaFlowAmount"
                        textFormat: Text.PlainText
                        text: page.detail.amount
                        color: page.detail.amountTone === "negative" ? "#F55A63" : "#00ADCB"
                        font.pointSize: ScreenUtil.pxFont(24)
                        font.weight: Font.Bold
                    }
                    Text {
                        objectName: "visaFlowCurrency"
                        anchors.baseline: amount.baseline
                        textFormat: Text.PlainText
                        text: page.detail.currency
                        color: AppTheme.colors.textSecondary
                        font.pointSize: ScreenUtil.pxFont(12)
                    }
                }
                Row {
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: ScreenUtil.w(4)
                    ExImage { objectName: "visaFlowStatusIcon"; anchors.verticalCenter: parent.verticalCenter; name: "icon_ai_ok"; args: ({"width": ScreenUtil.w(16), "height": ScreenUtil.w(16)}) }
                    Text {
                        objectName: "visaFlowStatus"
                        anchors.verticalCenter: parent.verticalCenter
                        textFormat: Text.PlainText
                        text: page.detail.status
                        color: AppTheme.colors.textSecondary
                        font.pointSize: ScreenUtil.pxFont(12)
                    }
                }
            }
            Repeater {
                model: page.detail.rows
                Item {
                    required property var modelData
                    objectName: "visaFlowRow_" + modelData.key
                    width: body.width
                    height: Math.max(label.implicitHeight, value.implicitHeight)
                    Text {
                        id: label
                        width: ScreenUtil.w(120)
                        textFormat: Text.PlainText
                        text: modelData.label
                        color: AppTheme.colors.textSecondary
                        font.pointSize: ScreenUtil.pxFont(13)
                    }
                    Text {
                        id: value
                        objectName: "visaFlowValue_" + modelData.key
                        anchors.left: label.right
                        anchors.right: parent.right
                        horizontalAlignment: Text.AlignRight
                        wrapMode: Text.Wrap
                        textFormat: Text.PlainText
                        text: modelData.value
                        color: AppTheme.colors.textPrimary
                        font.pointSize: ScreenUtil.pxFont(13)
                        font.weight: Font.DemiBold
                    }
                }
            }
        }
    }
}

import QtQuick
import QtQuick.Layouts
import App

// One of the user's AI orders: icon, name and period, amount, expected annual rate and the
// earnings paid so far. Reads the roles of AiOrderListModel.
Rectangle {
    id: root

    property var orderId
    property string productName
    property string icon
    property bool isUsdq: false
    property string overPeriod
    property string hostingPeriod
    property string amountText
    property string yearRateText
    property string paidProfitText
    property string earningsUnit

    signal tapped()

    objectName: "vevozOrderCard_" + root.orderId
    implicitWidth: parent ? parent.width : ScreenUtil.w(343)
    implicitHeight: content.implicitHeight + ScreenUtil.h(24)
    radius: ScreenUtil.r(8)
    color: "transparent"
    border.width: 1
    border.color: AppTheme.colors.borderDefault

    CustomInkWell {
        anchors.fill: parent
        onTap: root.tapped()
    }

    ColumnLayout {
        id: content
        x: ScreenUtil.w(12)
        y: ScreenUtil.h(12)
        width: parent.width - ScreenUtil.w(24)
        spacing: 0

        RowLayout {
            Layout.fillWidth: true
            spacing: ScreenUtil.w(6)
            NetWorkImage {
                objectName: "vevozOrderIcon"
                Layout.preferredWidth: ScreenUtil.w(24)
                Layout.preferredHeight: ScreenUtil.w(24)
                url: root.icon
                radius: ScreenUtil.w(12)
                placeholder: Component {
                    Rectangle {
                        objectName: "vevozOrderIconPlaceholder"
                        implicitWidth: ScreenUtil.w(24)
                        implicitHeight: ScreenUtil.w(24)
                        radius: width / 2
                        color: AppTheme.colors.bgButtonGray
                    }
                }
            }
            Text {
                textFormat: Text.PlainText
                text: root.productName
                color: AppTheme.colors.textPrimary
                font.family: AppTheme.fontFamily
                font.weight: Font.Medium
                font.pointSize: ScreenUtil.spFont(14)
            }
            Rectangle {
                implicitWidth: period.implicitWidth + ScreenUtil.w(8)
                implicitHeight: period.implicitHeight + ScreenUtil.h(2)
                radius: ScreenUtil.r(2)
                color: "transparent"
                border.width: 1
                border.color: AppTheme.colors.borderDefault
                // Two plain texts rather than one styled text: a styled text takes hover, and this card
                // stays loaded under every tab.
                Row {
                    id: period
                    anchors.centerIn: parent
                    StyledText {
                        objectName: "vevozOrderPeriod"
                        text: root.isUsdq ? root.overPeriod : Lt.message("ai_text_days_1", [root.overPeriod])
                        color: root.isUsdq ? AppTheme.colors.textPrimary : AppTheme.colors.textSecondary
                        pixelSize: ScreenUtil.sp(10)
                    }
                    StyledText {
                        objectName: "vevozOrderHostingPeriod"
                        visible: root.isUsdq
                        text: "/" + root.hostingPeriod
                        color: AppTheme.colors.textSecondary
                        pixelSize: ScreenUtil.sp(10)
                    }
                }
            }
            Item { Layout.fillWidth: true }
            Text {
                objectName: "vevozOrderAmount"
                textFormat: Text.PlainText
                text: root.amountText
                color: AppTheme.colors.textPrimary
                font.family: AppTheme.fontFamily
                font.weight: Font.DemiBold
                font.pointSize: ScreenUtil.spFont(12)
            }
        }

        RowLayout {
            Layout.topMargin: ScreenUtil.h(12)
            Layout.fillWidth: true
            Text {
                text: Lt.text("ai_text_expected_annual_rate")
                color: AppTheme.colors.textSecondary
                font.family: AppTheme.fontFamily
                font.pointSize: ScreenUtil.spFont(12)
            }
            Item { Layout.fillWidth: true }
            Text {
                textFormat: Text.PlainText
                text: root.yearRateText
                color: AppTheme.colors.textPrimary
                font.family: AppTheme.fontFamily
                font.weight: Font.Medium
                font.pointSize: ScreenUtil.spFont(12)
            }
        }

        RowLayout {
            Layout.topMargin: ScreenUtil.h(4)
            Layout.fillWidth: true
            Text {
                text: Lt.text("ai_text_paid_profit")
                color: AppTheme.colors.textSecondary
                font.family: AppTheme.fontFamily
                font.pointSize: ScreenUtil.spFont(12)
            }
            Item { Layout.fillWidth: true }
            Text {
                objectName: "vevozOrderProfit"
                textFormat: Text.PlainText
                text: root.paidProfitText
                color: "#00ADCB"
                font.family: AppTheme.fontFamily
                font.weight: Font.Medium
                font.pointSize: ScreenUtil.spFont(12)
            }
            Text {
                Layout.leftMargin: ScreenUtil.w(2)
                textFormat: Text.PlainText
                text: root.earningsUnit
                color: AppTheme.colors.textPrimary
                font.family: AppTheme.fontFamily
                font.weight: Font.Medium
                font.pointSize: ScreenUtil.spFont(12)
            }
        }
    }
}

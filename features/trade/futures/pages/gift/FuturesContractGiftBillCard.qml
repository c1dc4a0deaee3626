import QtQuick
import QtQuick.Layouts
import App

// One trial bonus bill: title and signed amount, then time and remark.
Rectangle {
    id: root
    objectName: "futuresContractGiftBillCard"
    /// {title, amount, negative, time, remark}
    property var item: ({})
    implicitHeight: column.implicitHeight + 24
    radius: 8
    color: AppTheme.colors.cardBg1

    ColumnLayout {
        id: column
        x: 12; y: 12
        width: parent.width - 24
        spacing: 6
        RowLayout {
            Layout.fillWidth: true
            Text {
                Layout.fillWidth: true
                textFormat: Text.PlainText
                text: root.item.title || ""
                elide: Text.ElideRight
                font.pointSize: ScreenUtil.spFont(14)
                font.weight: Font.Medium
                color: AppTheme.colors.textPrimary
            }
            Text {
                objectName: "giftBillAmount"
                textFormat: Text.PlainText
                text: root.item.amount || ""
                font.pointSize: ScreenUtil.spFont(14)
                font.weight: Font.Medium
                color: root.item.negative ? AppTheme.colors.negative : AppTheme.colors.positive
            }
            Text {
                text: " USDT"
                font.pointSize: ScreenUtil.spFont(14)
                color: AppTheme.colors.textPrimary
            }
        }
        RowLayout {
            Layout.fillWidth: true
            Text {
                Layout.fillWidth: true
                textFormat: Text.PlainText
                text: root.item.time || ""
                font.pointSize: ScreenUtil.spFont(12)
                color: AppTheme.colors.textSecondary
            }
            Text {
                textFormat: Text.PlainText
                text: root.item.remark || ""
                horizontalAlignment: Text.AlignRight
                font.pointSize: ScreenUtil.spFont(12)
                color: AppTheme.colors.textSecondary
            }
        }
    }
}

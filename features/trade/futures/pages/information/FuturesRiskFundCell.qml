import QtQuick
import App
import App.features.trade

// An amount with its unit above a caption and the time: an insurance-fund balance or one minute's
// index or mark price.
Item {
    id: root
    objectName: "futuresRiskFundCell"
    /// {amount, caption, time}
    property var item: ({})
    implicitHeight: column.implicitHeight + 24 + 1

    Column {
        id: column
        x: 16
        y: 12
        width: root.width - 32
        spacing: 4
        Text {
            objectName: "riskFundAmount"
            width: parent.width
            elide: Text.ElideRight
            textFormat: Text.PlainText
            text: root.item.amount || ""
            font.pointSize: ScreenUtil.spFont(14)
            font.weight: Font.Medium
            color: AppTheme.colors.textPrimary
        }
        FuturesDetailRows.LeftTitleRightValue {
            width: parent.width
            title: root.item.caption || ""
            value: root.item.time || ""
            titleName: "riskFundTimeTitle"
            valueName: "riskFundTime"
        }
    }
    Rectangle {
        anchors.bottom: parent.bottom
        width: parent.width
        height: 1
        color: AppTheme.colors.dividerColor
    }
}

import QtQuick
import App
import App.features.trade

// One funding settlement: the contract with its kind, then interval, rate and time.
Item {
    id: root
    objectName: "futuresFundingRateCell"
    /// {name, kind, interval, rate, time}
    property var item: ({})
    implicitHeight: column.implicitHeight + 24 + 1

    Column {
        id: column
        x: 16
        y: 12
        width: root.width - 32
        Row {
            spacing: 6
            bottomPadding: 8
            Text {
                objectName: "fundingRateName"
                textFormat: Text.PlainText
                text: root.item.name || ""
                font.pointSize: ScreenUtil.spFont(14)
                font.weight: Font.Medium
                color: AppTheme.colors.textPrimary
            }
            Text {
                textFormat: Text.PlainText
                text: root.item.kind || ""
                font.pointSize: ScreenUtil.spFont(14)
                font.weight: Font.Medium
                color: AppTheme.colors.textPrimary
            }
        }
        Repeater {
            model: [[Lt.text("interval"), root.item.interval || "", "fundingRateInterval"],
                    [Lt.text("flutter_funding_rates"), root.item.rate || "", "fundingRateValue"],
                    [Lt.text("time"), root.item.time || "", "fundingRateTime"]]
            // The row's texts sit on its bottom edge, so the extra height is the gap above it.
            delegate: FuturesDetailRows.LeftTitleRightValue {
                required property var modelData
                required property int index
                width: column.width
                height: implicitHeight + (index === 0 ? 0 : 12)
                title: modelData[0]
                value: modelData[1]
                titleName: modelData[2] + "Title"
                valueName: modelData[2]
            }
        }
    }
    Rectangle {
        anchors.bottom: parent.bottom
        width: parent.width
        height: 1
        color: AppTheme.colors.dividerColor
    }
}

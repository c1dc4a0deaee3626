import QtQuick
import App

// One custody block of the income analysis: a title with the information icon over two columns of
// amount, unit and order count.
Column {
    id: root
    property string title
    property string leftLabel
    property string leftAmount
    property string leftUnit: "USDQ"
    property string leftCount
    property string rightLabel
    property string rightAmount
    property string rightUnit: "USDT"
    property string rightCount
    signal infoTap()
    spacing: ScreenUtil.w(8)

    Item {
        width: root.width
        height: ScreenUtil.h(28)
        Row {
            anchors.verticalCenter: parent.verticalCenter; spacing: ScreenUtil.w(4)
            StyledText { text: root.title; weight: "bold"; pixelSize: ScreenUtil.sp(14); color: AppTheme.colors.textPrimary }
            Image { anchors.verticalCenter: parent.verticalCenter; width: ScreenUtil.w(14); height: ScreenUtil.w(14); sourceSize.width: ScreenUtil.w(14); source: "qrc:/assets/images/my_team/my_team_import_img.svg" }
        }
        TapHandler { onTapped: root.infoTap() }
    }
    Row {
        width: root.width
        Repeater {
            model: [[root.leftLabel, root.leftAmount, root.leftUnit, root.leftCount],
                    [root.rightLabel, root.rightAmount, root.rightUnit, root.rightCount]]
            Column {
                required property var modelData
                width: root.width / 2; spacing: ScreenUtil.w(4)
                StyledText { text: modelData[0]; pixelSize: ScreenUtil.sp(12); color: AppTheme.colors.textSecondary }
                Row {
                    spacing: ScreenUtil.w(2)
                    StyledText { id: amount; text: modelData[1]; weight: "bold"; color: AppTheme.colors.textPrimary }
                    StyledText { anchors.baseline: amount.baseline; text: modelData[2]; pixelSize: ScreenUtil.sp(10); color: AppTheme.colors.textSecondary }
                }
                StyledText { text: "(" + modelData[3] + ")"; pixelSize: ScreenUtil.sp(12); color: AppTheme.colors.textSecondary }
            }
        }
    }
}

import QtQuick
import App
import App.features.asset

// How far one withdrawal has got: steps with icons and titles, joined by connector lines.
Column {
    id: root
    /// "inReview", "inProgress", "success", "fail", "cancel" or "all".
    property string status: "all"
    readonly property var steps: AssetServices.withdrawSteps(root.status)
    /// The space around the list; the withdrawal detail page gives 16 above and 28 below.
    property var insets: ({ "left": 0, "top": 16, "right": 0, "bottom": 28 })
    objectName: "ravuWithdrawProgress"
    leftPadding: root.insets.left || 0
    topPadding: root.insets.top || 0
    rightPadding: root.insets.right || 0
    bottomPadding: root.insets.bottom || 0

    Repeater {
        model: root.steps
        Column {
            required property var modelData
            required property int index
            Row {
                spacing: root.steps.length === 1 ? 4 : 12
                ThemedImage {
                    width: 18
                    height: 18
                    source: modelData.icon
                }
                Text {
                    objectName: "withdrawStep" + index
                    anchors.verticalCenter: parent.verticalCenter
                    textFormat: Text.PlainText
                    text: modelData.title
                    color: modelData.isActive ? AppTheme.colors.textPrimary : AppTheme.colors.textTertiary
                    font.pointSize: ScreenUtil.spFont(14)
                    font.weight: Font.Medium
                }
            }
            Item {
                visible: index < root.steps.length - 1
                width: 18
                height: 16
                Rectangle {
                    objectName: "withdrawStepLine" + index
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: 1
                    height: parent.height
                    color: modelData.isLineActive ? AppTheme.colors.themeNormal : AppTheme.colors.border
                }
            }
        }
    }
}

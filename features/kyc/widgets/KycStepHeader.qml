import QtQuick
import App

// The flow's step header: equal bars (the first `done` in the primary text colour), then a pill
// "step/total" and the step's title.
Column {
    id: root

    property int total: 3
    property int done: 1
    property int step: 1
    property string title

    objectName: "kycStepHeader"
    spacing: 12

    Row {
        objectName: "kycStepBars"
        width: root.width
        spacing: 4
        Repeater {
            model: root.total
            Rectangle {
                objectName: "kycStepBar" + index
                width: (root.width - 4 * (root.total - 1)) / root.total
                height: 4
                radius: 6
                color: index < root.done ? AppTheme.colors.textPrimary : AppTheme.colors.borderDefault
            }
        }
    }
    Row {
        spacing: 8
        Rectangle {
            width: badge.implicitWidth + 16
            height: badge.implicitHeight + 4
            radius: height / 2
            color: AppTheme.colors.textPrimary
            StyledText {
                id: badge
                objectName: "kycStepBadge"
                anchors.centerIn: parent
                text: root.step + "/" + root.total
                pixelSize: ScreenUtil.sp(12)
                weight: "medium"
                color: AppTheme.colors.textOnButton
            }
        }
        StyledText {
            objectName: "kycStepTitle"
            text: root.title
            weight: "medium"
            color: AppTheme.colors.textPrimary
        }
    }
}

import QtQuick
import App

// Register, deposit, trade: three steps on a track filled to progressPercent.
Item {
    id: root

    property bool depositActive: false
    property real progressPercent: 0.09
    readonly property var stops: [0.1, 0.5, 0.9]
    readonly property var pictures: ["icon_home_add", "icon_home_rujin", "icon_home_zhuce"]
    readonly property var labels: ["home_step_register", "home_step_deposit", "home_step_trade"]

    objectName: "homeProgressSteps"
    // Three rows stacked: pictures 32, track and dots 9, labels 16.
    implicitHeight: 32 + 9 + 16

    Repeater {
        model: 3
        ExImage {
            required property int index
            x: root.width * root.stops[index] - 16
            y: 0
            width: 32; height: 32
            name: root.pictures[index]
        }
    }
    Rectangle {
        y: 32 + 2.5
        width: root.width
        height: 4
        radius: 2
        color: AppTheme.colors.dividerVeVoz
        Rectangle {
            objectName: "homeProgressFill"
            width: root.width * root.progressPercent
            height: parent.height
            radius: 2
            color: "#00BDDE"
        }
    }
    Repeater {
        model: 3
        ExImage {
            required property int index
            objectName: "homeProgressDot" + index
            readonly property bool reached: root.progressPercent >= root.stops[index]
            x: root.width * root.stops[index] - 4.5
            y: 32
            width: 9; height: 9
            name: reached ? "icon_home_pp_thru" : "icon_home_pp_thru_un"
        }
    }
    Repeater {
        model: 3
        StyledText {
            required property int index
            x: root.width * root.stops[index] - 40
            y: 41
            width: 80
            height: 16
            horizontalAlignment: Text.AlignHCenter
            elide: Text.ElideRight
            text: Lt.text(root.labels[index])
            pixelSize: 11
            color: index === 0 || (index === 1 && root.depositActive) ? AppTheme.colors.textPrimary : AppTheme.colors.textSecondary
        }
    }
}

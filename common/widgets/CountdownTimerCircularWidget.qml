import QtQuick
import App

// A ring that runs down over `seconds` seconds with the seconds left in its middle; onFinished
// fires once at zero (never when the ring leaves the screen before).
Item {
    id: root

    property alias seconds: countdown.seconds
    readonly property alias remainSecondsString: countdown.remainSecondsString
    readonly property alias value: countdown.value

    signal finished()

    objectName: "countdownTimerCircularWidget"
    implicitWidth: ScreenUtil.w(116)
    implicitHeight: ScreenUtil.w(116)

    CountdownTimerCircularWidgetState {
        id: countdown
        onFinished: root.finished()
    }

    CountdownTimerCircularPainter {
        objectName: "countdownTimerCircularPainter"
        anchors.fill: parent
        animation: countdown.value
        backgroundColor: AppTheme.colors.inputInfoColor
        trackColor: AppTheme.colors.bgStrokeTertiaryLine
        progressColor: AppTheme.colors.btnPrimary
        strokeWidth: ScreenUtil.w(8)
        inset: ScreenUtil.w(7)
    }

    TokenText {
        objectName: "countdownTimerCircularText"
        anchors.centerIn: parent
        token: "semiBold18textPrimary"
        text: countdown.remainSecondsString
    }
}

import QtQuick
import App

// The chart area while candles load (the loading animation), or after a failed load with its text
// and a tap to reload.
Item {
    id: root
    objectName: "klineLoadingWidget"
    property bool failed: false
    signal retry()

    Column {
        anchors.verticalCenter: parent.verticalCenter
        width: parent.width
        spacing: 16
        LoadingIndicatorWidget {
            objectName: "klineLoadingIndicator"
            anchors.horizontalCenter: parent.horizontalCenter
            size: 60
            visible: !root.failed
            running: root.visible && !root.failed
        }
        Text {
            objectName: "klineLoadFailedText"
            x: 50
            width: parent.width - 100
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            textFormat: Text.PlainText
            text: root.failed ? Lt.text("k_line_data_load_failure") : ""
            font.family: AppTheme.fontFamily
            font.pointSize: ScreenUtil.spFont(13)
            color: AppTheme.colors.textPrimary
        }
    }
    MouseArea {
        anchors.fill: parent
        enabled: root.failed
        onClicked: root.retry()
    }
}

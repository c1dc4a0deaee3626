import QtQuick
import QtQuick.Controls
import App

// The chart area while candles load, or after a failed load with a tap to reload.
Item {
    id: root
    objectName: "klineLoadingWidget"
    property bool failed: false
    signal retry()

    BusyIndicator {
        anchors.centerIn: parent
        width: 24; height: 24
        running: !root.failed
        visible: running
    }
    Column {
        anchors.centerIn: parent
        visible: root.failed
        spacing: 8
        ThemedImage {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 48; height: 48
            source: "assets/image/svg/icon_information_refresh.svg"
        }
        Text {
            objectName: "klineLoadFailedText"
            anchors.horizontalCenter: parent.horizontalCenter
            text: Lt.text("k_line_data_load_failure")
            font.family: AppTheme.fontFamily
            font.pointSize: ScreenUtil.spFont(12)
            color: AppTheme.colors.textTertiary
        }
    }
    MouseArea {
        anchors.fill: parent
        enabled: root.failed
        onClicked: root.retry()
    }
}

import QtQuick
import App

// "/preference/networkStatus": facts for support and the network lines with their latency.
BasePage {
    id: page

    property string routeName
    property var routeArguments: ({})
    readonly property var ctl: page.safeController

    objectName: "networkStatusPage"
    controllerType: "NetworkStatusController"

    appBar: Component { AppToolbar { title: Lt.text("network_status") } }

    component InfoRow: Item {
        id: info
        property string label
        property string value
        width: column.width
        height: ScreenUtil.h(48)
        StyledText {
            id: infoLabel
            x: ScreenUtil.w(16)
            anchors.verticalCenter: parent.verticalCenter
            text: info.label
            color: AppTheme.colors.textPrimary
        }
        StyledText {
            anchors.right: parent.right
            anchors.rightMargin: ScreenUtil.w(16)
            anchors.verticalCenter: parent.verticalCenter
            // All the room the label leaves.
            width: Math.min(implicitWidth, parent.width - infoLabel.x - infoLabel.width - ScreenUtil.w(16 + 8))
            horizontalAlignment: Text.AlignRight
            text: info.value
            // A long value first shrinks to 12, then ends in an ellipsis.
            fontSizeMode: Text.HorizontalFit
            minimumPointSize: ScreenUtil.spFont(12)
            elide: Text.ElideRight
            maximumLineCount: 1
            color: AppTheme.colors.textSecondary
        }
    }

    // The shared switch at its own size (42 by 24, knob 18); a row's loader takes the size it is given.
    component LineSwitch: ToggleSwitch {
        width: implicitWidth
        height: implicitHeight
    }

    Flickable {
        anchors.fill: parent
        contentHeight: column.implicitHeight + ScreenUtil.h(20)
        clip: true
        Column {
            id: column
            width: parent.width

            InfoRow { label: Lt.text("version"); value: page.ctl ? page.ctl.version : "-" }
            InfoRow { label: Lt.text("language"); value: page.ctl ? page.ctl.language : "-" }
            InfoRow { label: Lt.text("operating_system"); value: page.ctl ? page.ctl.osVersion : "-" }
            InfoRow { label: Lt.text("device_information"); value: page.ctl ? page.ctl.deviceModel : "-" }
            InfoRow {
                label: Lt.text("device_resolution")
                value: Math.floor(Screen.width * Screen.devicePixelRatio) + "x" + Math.floor(Screen.height * Screen.devicePixelRatio)
            }
            InfoRow { label: Lt.text("network_type"); value: page.ctl ? page.ctl.networkType : "-" }
            InfoRow { objectName: "networkIp"; label: "IP"; value: page.ctl ? page.ctl.externalIp : "-" }
            InfoRow {
                objectName: "networkDeviceId"
                label: "DeviceId"
                value: page.ctl ? page.ctl.deviceId : "-"
                TapHandler { onTapped: page.ctl.copyDeviceId() }
            }

            Item {
                width: parent.width
                height: ScreenUtil.h(48)
                StyledText {
                    x: ScreenUtil.w(16)
                    anchors.verticalCenter: parent.verticalCenter
                    text: Lt.text("line_connection")
                    color: AppTheme.colors.textPrimary
                }
                Rectangle {
                    objectName: "networkRefresh"
                    anchors.right: parent.right
                    anchors.rightMargin: ScreenUtil.w(16)
                    anchors.verticalCenter: parent.verticalCenter
                    width: refreshText.implicitWidth + ScreenUtil.w(16)
                    height: refreshText.implicitHeight + ScreenUtil.h(8)
                    radius: ScreenUtil.r(4)
                    color: "transparent"
                    border.width: 1
                    border.color: AppTheme.colors.cyan3
                    StyledText {
                        id: refreshText
                        anchors.centerIn: parent
                        horizontalAlignment: Text.AlignHCenter
                        maximumLineCount: 2
                        text: Lt.text("network_respeed")
                        weight: "medium"
                        pixelSize: ScreenUtil.sp(13)
                        color: AppTheme.colors.cyan3
                    }
                    TapHandler { onTapped: page.ctl.detectLineSpeed() }
                }
            }
            Row {
                objectName: "networkCurrentLine"
                x: ScreenUtil.w(16)
                spacing: ScreenUtil.w(2)
                StyledText {
                    visible: page.ctl ? page.ctl.isAutomatic : true
                    text: Lt.text("network_self_motion")
                    pixelSize: ScreenUtil.sp(12)
                    color: AppTheme.colors.textSecondary
                }
                StyledText {
                    objectName: "networkCurrentLineText"
                    text: "(Line" + (page.ctl ? page.ctl.currentLineNumber : 1) + ")"
                    pixelSize: ScreenUtil.sp(12)
                    color: page.ctl && page.ctl.isAutomatic ? AppTheme.colors.cyan3 : AppTheme.colors.textSecondary
                }
            }
            Item { width: 1; height: ScreenUtil.h(16) }
            Rectangle { x: ScreenUtil.w(16); width: parent.width - ScreenUtil.w(32); height: 0.5; color: AppTheme.colors.dividerColor }

            Item {
                width: parent.width
                height: ScreenUtil.h(48)
                StyledText { x: ScreenUtil.w(16); width: ScreenUtil.w(100); anchors.verticalCenter: parent.verticalCenter; text: Lt.text("network_line"); elide: Text.ElideRight; maximumLineCount: 1; color: AppTheme.colors.textPrimary }
                StyledText { x: ScreenUtil.w(16 + 100 + 20); anchors.verticalCenter: parent.verticalCenter; text: "API"; maximumLineCount: 1; color: AppTheme.colors.textPrimary }
                StyledText {
                    anchors.right: parent.right
                    anchors.rightMargin: ScreenUtil.w(16)
                    anchors.verticalCenter: parent.verticalCenter
                    width: ScreenUtil.w(60)
                    horizontalAlignment: Text.AlignRight
                    elide: Text.ElideRight
                    maximumLineCount: 1
                    text: Lt.text("network_controls")
                    color: AppTheme.colors.textPrimary
                }
            }
            Repeater {
                model: page.ctl ? page.ctl.lines : []
                Item {
                    id: line
                    required property var modelData
                    required property int index
                    objectName: "networkLine" + index
                    width: column.width
                    height: ScreenUtil.h(48)
                    StyledText {
                        x: ScreenUtil.w(16)
                        width: ScreenUtil.w(100)
                        anchors.verticalCenter: parent.verticalCenter
                        text: line.modelData.name
                        color: AppTheme.colors.textPrimary
                        TapHandler { onDoubleTapped: page.ctl.showLineHost(line.index) }
                    }
                    CircularProgressIndicator {
                        objectName: "networkLineSpinner" + line.index
                        x: ScreenUtil.w(16 + 100 + 20)
                        anchors.verticalCenter: parent.verticalCenter
                        visible: !line.modelData.measured
                        size: ScreenUtil.w(18)
                        lineWidth: 2
                        color: AppTheme.colors.cyan3
                    }
                    StyledText {
                        objectName: "networkLineLatency" + line.index
                        x: ScreenUtil.w(16 + 100 + 20)
                        anchors.verticalCenter: parent.verticalCenter
                        visible: line.modelData.measured
                        text: line.modelData.latencyText
                        color: line.modelData.slow ? "#EF454A" : AppTheme.colors.cyan3
                    }
                    LineSwitch {
                        objectName: "networkLineSwitch" + line.index
                        anchors.right: parent.right
                        anchors.rightMargin: ScreenUtil.w(16)
                        anchors.verticalCenter: parent.verticalCenter
                        value: line.modelData.on
                        onToggle: (v) => { if (v) page.ctl.manualSwitchLine(line.index) }
                    }
                }
            }
            Item {
                width: parent.width
                height: ScreenUtil.h(48)
                StyledText { x: ScreenUtil.w(16); anchors.verticalCenter: parent.verticalCenter; text: Lt.text("network_self_motion"); color: AppTheme.colors.textPrimary }
                LineSwitch {
                    objectName: "networkAutoSwitch"
                    anchors.right: parent.right
                    anchors.rightMargin: ScreenUtil.w(16)
                    anchors.verticalCenter: parent.verticalCenter
                    value: page.ctl ? page.ctl.isAutomatic : true
                    onToggle: (v) => { if (v) page.ctl.switchToAutomatic() }
                }
            }
            StyledText {
                x: ScreenUtil.w(16)
                width: parent.width - ScreenUtil.w(32)
                wrapMode: Text.Wrap
                text: Lt.text("network_self_motion_tip")
                pixelSize: ScreenUtil.sp(12)
                color: AppTheme.colors.textSecondary
            }
        }
    }
}

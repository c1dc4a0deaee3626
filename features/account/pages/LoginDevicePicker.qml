import QtQuick
import App
import App.features.account

// The device of the last sign-in: two rows; a tap closes the sheet with that device.
Column {
    id: picker
    property int selected: -1

    objectName: "loginDevicePicker"
    width: parent ? parent.width : 375
    topPadding: 12
    bottomPadding: 12

    Repeater {
        model: 2
        Item {
            id: deviceRow
            required property int index
            objectName: "deviceRow" + index
            width: picker.width
            height: 20 + 28
            DeviceIcon {
                x: 16
                anchors.verticalCenter: parent.verticalCenter
                width: 20
                height: 20
                computer: deviceRow.index === 1
            }
            StyledText {
                x: 46
                anchors.verticalCenter: parent.verticalCenter
                text: Lt.text(deviceRow.index === 0 ? "info_verification_device_mobile" : "info_verification_device_computer")
                pixelSize: ScreenUtil.sp(16)
                color: AppTheme.colors.textPrimary
            }
            TickMark {
                objectName: "deviceCheck"
                anchors.right: parent.right
                anchors.rightMargin: 16
                anchors.verticalCenter: parent.verticalCenter
                visible: picker.selected === deviceRow.index
                color: AppTheme.colors.themeNormal
                size: ScreenUtil.sp(12)
            }
            MouseArea { anchors.fill: parent; onClicked: Router.closeBottomSheet(deviceRow.index) }
        }
    }
}

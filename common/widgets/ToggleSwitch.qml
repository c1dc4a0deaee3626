import QtQuick
import App

// An on/off switch. It never changes its value itself: a tap asks the owner (onToggle) and the
// thumb slides when the owner passes the new value. A switch that is not enabled ignores taps.
Item {
    id: root

    property bool value: false
    property color activeColor: AppTheme.colors.themeNormal
    property color inactiveColor: AppTheme.colors.cardBg1
    property color activeToggleColor: AppTheme.colors.switchActive
    property color inactiveToggleColor: AppTheme.colors.switchActive
    property real toggleSize: ScreenUtil.w(18)
    property real borderRadius: ScreenUtil.w(28)
    property real padding: ScreenUtil.w(3)
    property int duration: 200

    signal toggle(bool value)

    objectName: "toggleSwitch"
    implicitWidth: ScreenUtil.w(42)
    implicitHeight: ScreenUtil.w(24)

    CustomInkWell {
        objectName: "toggleSwitchArea"
        anchors.fill: parent
        implicitWidth: 0
        implicitHeight: 0
        onTap: root.toggle(!root.value)
        Rectangle {
            objectName: "toggleSwitchTrack"
            anchors.fill: parent
            radius: root.borderRadius
            color: root.value ? root.activeColor : root.inactiveColor
            Rectangle {
                id: thumb
                objectName: "toggleSwitchThumb"
                property real position: root.value ? 1 : 0
                Behavior on position { NumberAnimation { duration: root.duration; easing.type: Easing.Linear } }
                x: root.padding + thumb.position * (parent.width - 2 * root.padding - width)
                anchors.verticalCenter: parent.verticalCenter
                width: root.toggleSize
                height: root.toggleSize
                radius: width / 2
                color: root.value ? root.activeToggleColor : root.inactiveToggleColor
            }
        }
    }
}

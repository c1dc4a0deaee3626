import QtQuick
import QtQuick.Window
import App
import App.features.ai

// "Placing order": the picture, the title and the status line of the order being placed. Neither
// the scrim nor back closes it; the form closes it when the steps are done.
Rectangle {
    id: root

    property var ctrl: null
    readonly property real screenWidth: Window.width > 0 ? Window.width : ScreenUtil.screenWidth

    objectName: "aiPlacingOrderDialog"
    width: root.screenWidth - ScreenUtil.w(96)
    height: column.implicitHeight + ScreenUtil.w(40)
    radius: ScreenUtil.w(12)
    color: AppTheme.colors.pageSecondary

    Column {
        id: column
        y: ScreenUtil.w(20)
        width: parent.width
        spacing: ScreenUtil.w(12)
        ExImage { anchors.horizontalCenter: parent.horizontalCenter; name: "ai_sdsd_23"; width: ScreenUtil.w(60); height: ScreenUtil.w(60) }
        AiLabelText { anchors.horizontalCenter: parent.horizontalCenter; text: Lt.text("ai_placing_order"); bold: true; size: 16 }
        AiLabelText {
            objectName: "aiPlacingStatus"
            x: ScreenUtil.w(16)
            width: parent.width - ScreenUtil.w(32)
            horizontalAlignment: Text.AlignHCenter
            text: root.ctrl ? root.ctrl.placingStatus : ""
            look: "secondary"
            size: 13
        }
    }
}

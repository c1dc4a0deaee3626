import QtQuick
import App

// Reset and Confirm at the foot of filter sheets: two equal pills, the same in both themes.
Item {
    id: root
    signal reset()
    signal confirm()

    objectName: "bottomTwoButtonWidget"
    width: parent ? parent.width : ScreenUtil.screenWidth
    height: 40 + 32

    Row {
        x: 16
        y: 16
        width: parent.width - 32
        height: 40
        spacing: 20
        Repeater {
            model: [
                { "label": Lt.text("reset"), "fill": "#FFF2F3F4", "ink": "#FF070808", "name": "bottomTwoButtonReset" },
                { "label": Lt.text("trade_confirm"), "fill": "#FF070808", "ink": "#FFFFFFFF", "name": "bottomTwoButtonConfirm" }
            ]
            delegate: Rectangle {
                objectName: modelData.name
                width: (parent.width - 20) / 2
                height: 40
                radius: 20
                color: modelData.fill
                StyledText { anchors.centerIn: parent; text: modelData.label; pixelSize: ScreenUtil.sp(16); color: modelData.ink }
                TapHandler { onTapped: index === 0 ? root.reset() : root.confirm() }
            }
        }
    }
}

import QtQuick
import App
import App.features.trade

// The calculator's two-way side switch: Buy Long on the left, Sell Short on the right.
Rectangle {
    id: track
    property bool isShort: false
    signal sideChosen(bool isShort)

    objectName: "calculatorLongShort"
    height: 36
    radius: height / 2
    color: AppTheme.colors.cardBg1
    // A light shadow under the pill.
    Rectangle {
        objectName: "calculatorSideShadow"
        width: indicator.width
        height: indicator.height
        x: indicator.x
        y: indicator.y + 1
        radius: indicator.radius
        color: "#1A000000" // fixed shadow tint
    }
    Rectangle {
        id: indicator
        objectName: "calculatorSideIndicator"
        width: parent.width / 2 - 4
        height: parent.height - 4
        y: 2
        x: track.isShort ? parent.width / 2 + 2 : 2
        radius: height / 2
        // The brand colour for Buy Long, a fixed red for Sell Short.
        color: track.isShort ? "#FFFC495C" : AppTheme.colors.themeNormal // fixed side colour
    }
    Row {
        anchors.fill: parent
        Repeater {
            model: [Lt.text("make_long"), Lt.text("make_short")]
            delegate: Item {
                id: sideTab
                required property int index
                required property string modelData
                readonly property bool selected: (index === 1) === track.isShort
                objectName: index === 0 ? "calculatorLong" : "calculatorShort"
                width: track.width / 2
                height: track.height
                Text {
                    anchors.centerIn: parent
                    textFormat: Text.PlainText
                    text: sideTab.modelData
                    font.pointSize: ScreenUtil.spFont(14)
                    font.weight: Font.Medium
                    objectName: sideTab.objectName + "Label"
                    // Dark on the light brand fill, white on the red one, so the chosen side reads.
                    color: !sideTab.selected ? AppTheme.colors.textSecondary : track.isShort ? AppTheme.colors.white : AppTheme.colors.textBlackFixed
                }
                MouseArea { anchors.fill: parent; onClicked: track.sideChosen(sideTab.index === 1) }
            }
        }
    }
}

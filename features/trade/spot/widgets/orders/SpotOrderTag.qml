import QtQuick
import App

// A small tag coloured by the order's side under the user's rise/fall choice. The record rows draw
// the cyan and red tag shades (cyan3 on cyan1, red3 on red1); the open-order rows take the rise and
// fall colours themselves on a faint tint.
Rectangle {
    id: root
    property string text
    property bool buy: true
    property bool tagShades: true
    readonly property color sideColour: root.buy ? AppTheme.colors.positive : AppTheme.colors.negative
    // The side's background role is cyan1 or red1 of the current choice; it tells which shade is due.
    readonly property color shadeBg: root.buy ? AppTheme.colors.positiveBg : AppTheme.colors.negativeBg
    readonly property bool cyanShade: Qt.colorEqual(root.shadeBg, AppTheme.colors.cyan1)
    readonly property color tone: !root.tagShades ? root.sideColour
                                  : root.cyanShade ? AppTheme.colors.cyan3 : AppTheme.colors.red3
    objectName: "spotOrderTag"
    implicitWidth: label.implicitWidth + ScreenUtil.w(8)
    implicitHeight: label.implicitHeight + ScreenUtil.h(2)
    radius: ScreenUtil.r(4)
    color: root.tagShades ? root.shadeBg : Qt.rgba(root.sideColour.r, root.sideColour.g, root.sideColour.b, 0.1)
    Text {
        id: label
        objectName: "spotOrderTagText"
        anchors.centerIn: parent
        textFormat: Text.PlainText
        text: root.text
        color: root.tone
        font.pointSize: ScreenUtil.pxFont(10)
    }
}

import QtQuick
import QtQuick.Controls
import App

// A label with a dotted underline and, 6 below, its value (tipsText). Tapping the label explains it
// (tips): a dialog (tipsType 0), a tip bubble for 3 s (any other tipsType), or the caller's own
// tapAction (QML keeps "on…" names for handlers, so the caller's action has this name).
Column {
    id: root
    property string text
    property string tipsTitle
    property string tipsText
    property string tips
    property string secondTips
    property bool isBold: false
    property real maxWidth: Infinity
    property int maxLines: 0 // 0: no limit
    // How a cut label ends: a Text elide mode (Text.ElideNone cuts it); an ellipsis unless given.
    property int overflow: Text.ElideRight
    property var textColor: undefined
    property var tipsTextColor: undefined
    property int tipsType: 0
    // When set, a tap runs only this.
    property var tapAction: null
    readonly property bool isTipShowing: bubbleTimer.running
    // The label's box, measured for the bubble's place.
    readonly property Item targetKey: labelBox

    spacing: 0

    InviteShareActions { id: actions }

    function showAboveOrBelowTarget() {
        if (root.isTipShowing)
            return
        const layer = Overlay.overlay
        if (!layer)
            return
        const at = root.targetKey.mapToItem(layer, 0, 0)
        bubbleTimer.start()
        bubble.createObject(layer, {
            x: at.x,
            y: at.y > 48 ? at.y - 38 - 10 : at.y + root.targetKey.height + 10,
            tip: root.tips,
            arrowX: root.targetKey.width / 2
        })
    }

    // Keeps the flag for the bubble's 3 s; the bubble removes itself, even when this page has gone.
    Timer { id: bubbleTimer; interval: 3000 }

    Component {
        id: bubble
        Column {
            id: panel
            property string tip
            property real arrowX
            objectName: "tipsBubble"
            width: 184
            Rectangle {
                width: parent.width
                height: bubbleText.implicitHeight + ScreenUtil.h(4)
                radius: ScreenUtil.r(2)
                color: "#FF2B2F36"
                // Raised: elevation 4 (the panel has no background of its own, the bubble casts it).
                // Behind the bubble, not a row of the column: it would push the bubble down.
                BoxShadow {
                    id: bubbleShadow
                    objectName: "tipsBubbleShadow"
                    z: -1
                    x: -bubbleShadow.extent
                    y: 2 - bubbleShadow.extent
                    width: parent.width + 2 * bubbleShadow.extent
                    height: parent.height + 2 * bubbleShadow.extent
                    color: "#33000000"
                    cornerRadius: 2
                    blurRadius: 4
                    offsetY: 2
                }
                StyledText {
                    id: bubbleText
                    objectName: "tipsBubbleText"
                    anchors.centerIn: parent
                    width: parent.width - ScreenUtil.w(8)
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.Wrap
                    text: panel.tip
                    pixelSize: ScreenUtil.sp(11)
                    color: "white"
                }
            }
            ThemedImage {
                x: panel.arrowX
                width: ScreenUtil.w(10)
                height: ScreenUtil.w(6)
                source: "assets/images/invite/popup_arrow_down.svg"
            }
            Timer { running: true; interval: 3000; onTriggered: panel.destroy() }
        }
    }

    Item {
        id: labelBox
        width: Math.min(label.implicitWidth, root.maxWidth)
        height: label.height + 1 + 0.5 + ScreenUtil.h(4) // the line 1 under the text, then 4 of space
        StyledText {
            id: label
            objectName: "tipsLabel"
            width: Math.min(implicitWidth, root.maxWidth)
            text: root.text
            elide: root.overflow
            maximumLineCount: root.maxLines > 0 ? root.maxLines : 2147483647
            pixelSize: ScreenUtil.sp(12)
            color: root.tipsTextColor !== undefined ? root.tipsTextColor : AppTheme.colors.textSecondary
        }
        DashedUnderlinePainter {
            y: label.height + 1
            width: label.width
            dashWidth: 3
            dashSpace: 2
            thickness: 0.5
            color: AppTheme.colors.textSecondary
        }
        CustomInkWell {
            objectName: "tipsLabelTap"
            anchors.fill: parent
            onTap: {
                if (root.tapAction)
                    root.tapAction()
                else if (root.tipsType !== 0)
                    root.showAboveOrBelowTarget()
                else
                    actions.showTips(root.tipsTitle, root.tips, root.secondTips)
            }
        }
    }
    // Always there, with or without a value.
    Item { width: 1; height: ScreenUtil.h(6) }
    StyledText {
        objectName: "tipsValue"
        visible: root.tipsText.length > 0
        width: Math.min(implicitWidth, root.maxWidth)
        elide: Text.ElideRight
        text: root.tipsText
        weight: root.isBold ? "bold" : "medium"
        pixelSize: ScreenUtil.sp(16)
        color: root.textColor !== undefined ? root.textColor : AppTheme.colors.textPrimary
    }
}

import QtQuick
import QtQuick.Layouts
import App
import App.features.user_guide

// The feature tour over the whole window: before the tour appears, a transparent layer whose first
// tap cancels it; then the darkened screen with a hole over the current target, the step's card
// (title, text, counter, Skip, Next step / Completed) and an arrow towards the target. Touches
// outside the card do nothing.
Item {
    id: layer
    objectName: "userIntroLayer"
    property Intro engine: null
    readonly property bool open: engine ? engine.isOpen : false
    // What the card shows: a new step's card comes 300 ms after the old one fades out, while the
    // hole glides to the new target.
    property var params: ({})
    property var position: ({})
    property var arrow: ({})
    function takeStep() {
        params = engine.params
        position = engine.position
        arrow = engine.arrow
        tip.opacity = 1
    }
    Connections {
        target: layer.engine
        function onRenderChanged() {
            if (Object.keys(layer.params).length === 0) {
                layer.takeStep()
            } else {
                tip.opacity = 0
                swap.restart()
            }
        }
    }
    Timer { id: swap; interval: 300; onTriggered: layer.takeStep() }
    anchors.fill: parent
    z: 100000

    onWidthChanged: if (engine) engine.screenSize = Qt.size(width, height)
    onHeightChanged: if (engine) engine.screenSize = Qt.size(width, height)

    MouseArea {
        objectName: "userIntroBlocker"
        anchors.fill: parent
        onPressed: (mouse) => { mouse.accepted = true; if (!layer.open) UserIntro.cancelPending() }
    }

    // Fades in 100 ms after the tour opens and out while it closes.
    Item {
        id: overlay
        objectName: "userIntroOverlay"
        anchors.fill: parent
        visible: layer.open
        opacity: shown && !(layer.engine && layer.engine.closing) ? 1 : 0
        property bool shown: false
        Behavior on opacity { NumberAnimation { duration: 200 } }
        Timer { interval: 100; running: layer.open && !overlay.shown; onTriggered: overlay.shown = true }

        IntroMask {
            objectName: "userIntroMask"
            anchors.fill: parent
            maskColor: AppTheme.isDarkMode ? "#BB000000" : "#4C000000"
            holeX: layer.engine ? layer.engine.holeRect.x : 0
            holeY: layer.engine ? layer.engine.holeRect.y : 0
            holeWidth: layer.engine ? layer.engine.holeRect.width : 0
            holeHeight: layer.engine ? layer.engine.holeRect.height : 0
            holeRadius: layer.engine ? layer.engine.holeRadius : 4
            Behavior on holeX { NumberAnimation { duration: 200 } }
            Behavior on holeY { NumberAnimation { duration: 200 } }
            Behavior on holeWidth { NumberAnimation { duration: 200 } }
            Behavior on holeHeight { NumberAnimation { duration: 200 } }
        }

        Item {
            id: tip
            anchors.fill: parent
            Behavior on opacity { NumberAnimation { duration: 200 } }

            // The theme's arrow picture (drawn pointing up), turned over when it points down.
            ThemedImage {
                objectName: "userIntroArrow"
                visible: layer.arrow.kind === "up" || layer.arrow.kind === "down"
                x: layer.arrow.x !== undefined ? layer.arrow.x : 0
                y: layer.arrow.y !== undefined ? layer.arrow.y : 0
                width: ScreenUtil.w(14)
                height: ScreenUtil.w(7)
                rotation: layer.arrow.kind === "down" ? 180 : 0
                source: AppThemeData.asset("assets/ravu_images/asset/ic-intro-arrow.svg")
            }

            Rectangle {
                id: card
                objectName: "userIntroCard"
                readonly property var pos: layer.position
                x: pos.left !== undefined ? pos.left : pos.right !== undefined ? layer.width - pos.right - width : 0
                y: pos.top !== undefined ? pos.top : pos.bottom !== undefined ? layer.height - pos.bottom - height : 0
                width: pos.width !== undefined ? pos.width : 0
                height: cardColumn.implicitHeight + 32
                radius: 8
                color: AppTheme.colors.bgPopup

                ColumnLayout {
                    id: cardColumn
                    anchors.fill: parent
                    anchors.margins: 16
                    spacing: 8
                    Text {
                        objectName: "userIntroTitle"
                        Layout.fillWidth: true
                        wrapMode: Text.Wrap
                        textFormat: Text.PlainText
                        text: layer.params.title !== undefined ? layer.params.title : ""
                        font.pointSize: ScreenUtil.pxFont(16)
                        font.weight: Font.Medium
                        color: AppTheme.colors.textPrimary
                    }
                    Text {
                        objectName: "userIntroText"
                        Layout.fillWidth: true
                        wrapMode: Text.Wrap
                        textFormat: Text.PlainText
                        text: layer.params.text !== undefined ? layer.params.text : ""
                        font.pointSize: ScreenUtil.pxFont(14)
                        color: AppTheme.colors.textSecondary
                    }
                    RowLayout {
                        Layout.fillWidth: true
                        Layout.topMargin: 4
                        // The counter and "Skip" are one tap target; each text takes the tap itself.
                        // (In a Row, the layout took the Row's width from before the first card's
                        // counter was set, and a tap on the word fell outside the target.)
                        Text {
                            objectName: "userIntroCounter"
                            textFormat: Text.PlainText
                            text: layer.params.counter !== undefined ? layer.params.counter : ""
                            font.pointSize: ScreenUtil.spFont(14)
                            color: AppTheme.colors.textSecondary
                            MouseArea { anchors.fill: parent; anchors.margins: -8; onClicked: layer.engine._onFinish() }
                        }
                        Text {
                            textFormat: Text.PlainText
                            objectName: "userIntroSkip"
                            Layout.leftMargin: 12 - parent.spacing
                            text: Lt.text("intro_skip")
                            font.pointSize: ScreenUtil.spFont(14)
                            color: AppTheme.colors.textPrimary
                            MouseArea { anchors.fill: parent; anchors.margins: -8; onClicked: layer.engine._onFinish() }
                        }
                        Item { Layout.fillWidth: true }
                        Rectangle {
                            objectName: "userIntroNext"
                            readonly property bool last: !layer.params.hasNextStep
                            implicitWidth: nextText.implicitWidth + 32
                            implicitHeight: 32
                            radius: 16
                            color: AppTheme.colors.btnPrimary
                            Text {
                                id: nextText
                                objectName: "userIntroNextText"
                                anchors.centerIn: parent
                                textFormat: Text.PlainText
                                text: parent.last ? Lt.text("intro_done") : Lt.text("intro_next")
                                font.pointSize: ScreenUtil.spFont(14)
                                font.weight: Font.Medium
                                color: AppTheme.colors.textOnButton
                            }
                            MouseArea {
                                anchors.fill: parent
                                onClicked: parent.last ? layer.engine._onFinish() : layer.engine.next()
                            }
                        }
                    }
                }
            }
        }
    }
}

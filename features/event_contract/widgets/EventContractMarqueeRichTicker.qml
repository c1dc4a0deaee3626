import QtQuick
import App

// One line of winners scrolling without end: the content, a gap, the content again, moved left at
// 36 units a second and jumped back by one content width plus the gap, so the repeat stands where
// the content stood. A changed text or gap starts over after a one-second pause; the loop runs only
// while the ticker is shown.
Item {
    id: root
    objectName: "ecMarqueeTicker"
    property var entries: []
    // Design units, scaled to the screen as every length.
    property real speed: ScreenUtil.w(36)
    property real gap: ScreenUtil.w(48)
    property int startDelay: 1000
    readonly property real distance: content.implicitWidth > 0 ? content.implicitWidth + root.gap : 0
    readonly property int loopMs: Math.max(200, Math.min(600000, Math.round(root.distance / root.speed * 1000)))
    readonly property bool onScreen: PageVisibility.shown
    readonly property bool running: root.onScreen && root.width > 0 && root.distance > 0 && delay.done
    property int generation: 0
    readonly property string richText: {
        let out = ""
        const list = root.entries || []
        for (let i = 0; i < list.length; ++i) {
            const e = list[i]
            if (i > 0)
                out += "&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;"
            // Semi-bold (600) names and highlighted prizes, not bold: rich text carries the weight.
            out += "<span style=\"font-weight:600; color:" + AppTheme.colors.brand + "\">" + esc(e.name) + "</span>"
            out += esc(e.middle).replace(/ /g, "&nbsp;")
            out += e.highlight ? "<span style=\"font-weight:600; color:" + AppTheme.colors.themeNormal + "\">" + esc(e.prize) + "</span>" : esc(e.prize)
        }
        return out
    }
    function esc(s) {
        return String(s || "").replace(/&/g, "&amp;").replace(/</g, "&lt;").replace(/>/g, "&gt;")
    }

    clip: true
    implicitHeight: ScreenUtil.h(20)

    function restart() {
        root.generation += 1
        strip.x = 0
        delay.done = false
        delay.restart()
    }
    onRichTextChanged: root.restart()
    onGapChanged: root.restart()

    Timer {
        id: delay
        property bool done: false
        interval: root.startDelay
        running: root.onScreen
        onTriggered: done = true
    }

    Row {
        id: strip
        height: root.height
        spacing: root.gap
        Repeater {
            model: 2
            delegate: Text {
                id: copy
                required property int index
                objectName: index === 0 ? "ecMarqueeText" : "ecMarqueeRepeat"
                y: (strip.height - height) / 2
                textFormat: Text.RichText
                font.pointSize: ScreenUtil.spFont(12)
                color: AppTheme.colors.textSecondary
                text: SafeMarkup.styled(root.richText)
            }
        }
    }
    Text {
        id: content
        visible: false
        textFormat: Text.RichText
        font.pointSize: ScreenUtil.spFont(12)
        text: SafeMarkup.styled(root.richText)
    }

    NumberAnimation {
        target: strip
        property: "x"
        from: 0
        to: -root.distance
        duration: root.loopMs
        loops: Animation.Infinite
        running: root.running
    }
}

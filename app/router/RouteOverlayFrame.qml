import QtQuick
import App

// One dialog or bottom-sheet route: a scrim that closes it when tapped (if dismissible) and the
// route's content, centred (dialog) or along the bottom edge at full width (sheet).
Item {
    id: frame
    objectName: "routeOverlay"

    property int routeKey: 0
    property string kind: "dialog"
    property bool dismissible: true
    property Item content: null
    // False while the frame is coming up; RouterStackBinder sets it once the guard's time has passed
    // (see RouterStackBinder::setOpenTapGuardMs).
    property bool settled: true
    // Set when its route has ended: the frame, empty and undrawn, only takes taps until it goes.
    property bool closing: false

    anchors.fill: parent

    // A content that asks for an opening transition (openTransitionMs) fades in with its veil.
    NumberAnimation {
        id: openFade
        target: frame
        property: "opacity"
        from: 0
        to: 1
        easing.type: Easing.Linear
    }

    Rectangle {
        objectName: "routeOverlayScrim"
        anchors.fill: parent
        visible: !frame.closing
        // Half black barely dims a dark page: darker there, so what is behind clearly recedes. A
        // sheet of its own veil says so in its barrierColor.
        color: frame.content && frame.content.barrierColor !== undefined ? frame.content.barrierColor
             : AppTheme.isDarkMode ? "#B3000000" : "#80000000"

        MouseArea {
            anchors.fill: parent
            onClicked: if (frame.dismissible) Router.dismiss(frame.routeKey)
        }
    }

    Item {
        id: holder
        objectName: "routeOverlayHolder"
        width: frame.kind === "bottomSheet" ? frame.width : (frame.content ? frame.content.width : 0)
        height: frame.content ? frame.content.height : 0
        x: (frame.width - width) / 2
        y: frame.kind === "bottomSheet" ? frame.height - height : (frame.height - height) / 2

        // Taps on the card itself never reach the scrim.
        MouseArea {
            anchors.fill: parent
        }

        // A dark sheet on a dark page needs an edge: a hairline along its rounded top (the sides
        // run on below the screen's edge, so only the top and its corners show). A sheet that
        // says it is see-through (no card of its own) has no top to edge.
        Rectangle {
            objectName: "routeOverlaySheetEdge"
            visible: frame.kind === "bottomSheet" && AppTheme.isDarkMode && !!frame.content
                     && frame.content.seeThrough !== true
            z: 10
            anchors.fill: parent
            anchors.bottomMargin: -radius
            radius: ScreenUtil.w(12)
            color: "transparent"
            border.width: 1
            border.color: AppTheme.colors.border
        }
    }

    // Over everything while the frame is coming up or going: the second tap of a double tap ends
    // here instead of on a button that appeared, or lay, under the finger.
    MouseArea {
        objectName: "routeOverlayTapGuard"
        anchors.fill: parent
        z: 1000
        enabled: !frame.settled || frame.closing
    }

    onContentChanged: {
        if (!frame.content)
            return
        frame.content.parent = holder
        if (frame.kind === "bottomSheet")
            frame.content.width = Qt.binding(() => holder.width)
        const ms = frame.content.openTransitionMs
        if (ms !== undefined && ms > 0) {
            openFade.duration = ms
            openFade.restart()
        }
    }
}

import QtQuick
import QtQuick.Window
import App

// A round back-to-top button for long lists, shown once the list has scrolled more than half the
// screen height; a tap scrolls it back to the top in 250 ms. Place it in the list's parent.
//   BackToTopWidget { flickable: list }
Item {
    id: root

    property Flickable flickable
    property bool shown: false
    readonly property real screenHeight: Window.height > 0 ? Window.height : ScreenUtil.screenHeight
    property real bottomInset: ScreenUtil.bottomSafeInset

    objectName: "backToTopWidget"
    anchors.right: parent ? parent.right : undefined
    anchors.bottom: parent ? parent.bottom : undefined
    anchors.rightMargin: 16
    anchors.bottomMargin: 16 + root.bottomInset
    width: 46
    height: 46
    visible: root.shown

    Connections {
        target: root.flickable
        function onContentYChanged() {
            const next = root.flickable.contentY - root.flickable.originY > root.screenHeight / 2
            if (next !== root.shown)
                root.shown = next
        }
    }

    NumberAnimation {
        id: scrollUp
        target: root.flickable
        property: "contentY"
        duration: 250
        // ease-in
        easing.type: Easing.BezierSpline
        easing.bezierCurve: [0.42, 0.0, 1.0, 1.0, 1.0, 1.0]
    }

    BoxShadow {
        id: shadow
        anchors.fill: parent
        anchors.margins: -shadow.extent
        color: AppTheme.colors.blackWhiteA8
        cornerRadius: 23
        blurRadius: 2
    }
    CustomInkWell {
        anchors.fill: parent
        onTap: {
            scrollUp.to = root.flickable.originY
            scrollUp.restart()
        }
    }
}

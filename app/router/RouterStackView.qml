import QtQuick
import QtQuick.Templates as T
import App

// Shows the navigator's stack: pages in a StackView, dialogs and bottom sheets in a layer above.
// It only follows Router; navigate through Router (or a controller), never through the StackView.
// The StackView comes from the templates: every transition is set here, so a style would add
// nothing but its plug-ins' load before the first frame.
Item {
    id: root
    objectName: "routerStackView"

    property int duration: 250
    readonly property T.StackView stackView: stack
    readonly property int depth: stack.depth

    function sync() {
        if (state_.syncing) {
            state_.again = true
            return
        }
        state_.syncing = true
        do {
            state_.again = false
            root.apply(binder.plan())
        } while (state_.again)
        state_.syncing = false
        if (!stack.busy)
            binder.collect()
    }

    function apply(step) {
        stack.fade = step.fade === true
        const now = step.immediate === true
        switch (step.op) {
        case "push":
            stack.push(step.items, now ? T.StackView.Immediate : T.StackView.PushTransition)
            break
        case "pop":
            stack.pop(step.target, now ? T.StackView.Immediate : T.StackView.PopTransition)
            break
        case "replace":
            if (step.target)
                stack.replace(step.target, step.items, now ? T.StackView.Immediate : T.StackView.ReplaceTransition)
            else
                stack.replace(step.items, now ? T.StackView.Immediate : T.StackView.ReplaceTransition)
            break
        case "rebuild":
            stack.clear(T.StackView.Immediate)
            if (step.items.length > 0)
                stack.push(step.items, T.StackView.Immediate)
            break
        case "clear":
            stack.clear(T.StackView.Immediate)
            break
        }
    }

    QtObject {
        id: state_
        property bool syncing: false
        property bool again: false
    }

    T.StackView {
        id: stack
        objectName: "routerStack"
        anchors.fill: parent
        property bool fade: false

        onBusyChanged: if (!busy) binder.collect()

        pushEnter: Transition {
            NumberAnimation { property: "x"; from: stack.fade ? 0 : stack.width; to: 0; duration: root.duration; easing.type: Easing.OutCubic }
            NumberAnimation { property: "opacity"; from: stack.fade ? 0 : 1; to: 1; duration: root.duration }
        }
        pushExit: Transition {
            NumberAnimation { property: "x"; from: 0; to: stack.fade ? 0 : -stack.width * 0.3; duration: root.duration; easing.type: Easing.OutCubic }
        }
        popEnter: Transition {
            NumberAnimation { property: "x"; from: stack.fade ? 0 : -stack.width * 0.3; to: 0; duration: root.duration; easing.type: Easing.OutCubic }
            NumberAnimation { property: "opacity"; from: 1; to: 1; duration: root.duration }
        }
        popExit: Transition {
            NumberAnimation { property: "x"; from: 0; to: stack.fade ? 0 : stack.width; duration: root.duration; easing.type: Easing.OutCubic }
            NumberAnimation { property: "opacity"; from: 1; to: stack.fade ? 0 : 1; duration: root.duration }
        }
        replaceEnter: Transition {
            NumberAnimation { property: "x"; from: stack.fade ? 0 : stack.width; to: 0; duration: root.duration; easing.type: Easing.OutCubic }
            NumberAnimation { property: "opacity"; from: stack.fade ? 0 : 1; to: 1; duration: root.duration }
        }
        replaceExit: Transition {
            NumberAnimation { property: "x"; from: 0; to: stack.fade ? 0 : -stack.width * 0.3; duration: root.duration; easing.type: Easing.OutCubic }
        }
    }

    Item {
        id: dialogLayer
        objectName: "routerDialogLayer"
        anchors.fill: parent
        z: 1
    }

    Component {
        id: frameComponent
        RouteOverlayFrame {}
    }

    RouterStackBinder {
        id: binder
        dialogLayer: dialogLayer
        overlayFrame: frameComponent
    }

    Connections {
        target: Router
        function onStackChanged() { root.sync() }
    }

    Component.onCompleted: sync()
}

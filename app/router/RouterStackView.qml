import QtQuick
import App

// Shows the navigator's stack: pages in a stack of their own, dialogs and bottom sheets in a layer
// above. It only follows Router; navigate through Router (or a controller), never through the stack.
// The stack is plain Qt Quick, with the slide and fade of the design: a controls StackView would
// load the templates (and their types) before the first frame for the same four operations.
Item {
    id: root
    objectName: "routerStackView"

    property int duration: 250
    readonly property Item stackView: stack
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
            stack.push(step.items, now)
            break
        case "pop":
            stack.pop(step.target, now)
            break
        case "replace":
            stack.replace(step.target || null, step.items, now)
            break
        case "rebuild":
            stack.clear()
            if (step.items.length > 0)
                stack.push(step.items, true)
            break
        case "clear":
            stack.clear()
            break
        }
    }

    QtObject {
        id: state_
        property bool syncing: false
        property bool again: false
    }

    // Pages bottom first; once a transition ends only the top one is shown. A page leaving the
    // stack is hidden and taken out of the scene; the binder deletes it when the stack is idle.
    Item {
        id: stack
        objectName: "routerStack"
        anchors.fill: parent
        // Under a dialog or sheet the pages take no input: Qt Quick hands a press that an item
        // above accepted to the pointer handlers below as well, so a tap on a sheet's row (or on
        // the scrim) would also tap the page under it. A dialog that a page pushed above it covers
        // is hidden and leaves that page its input. A frame that is closing only guards the window
        // with its own tap guard, above the pages.
        enabled: {
            for (let i = 0; i < dialogLayer.children.length; ++i)
                if (dialogLayer.children[i].visible && !dialogLayer.children[i].closing)
                    return false
            return true
        }

        property bool fade: false
        property var items: []
        property var leaving: []
        property bool busy: false
        readonly property int depth: items.length
        readonly property Item currentItem: items.length > 0 ? items[items.length - 1] : null

        onBusyChanged: if (!busy) binder.collect()

        function place(item) {
            item.parent = stack
            item.x = 0
            item.y = 0
            item.opacity = 1
            item.width = Qt.binding(function() { return stack.width })
            item.height = Qt.binding(function() { return stack.height })
            // Only the top page takes taps: the second tap of a double tap that pushed a page lands
            // on the page below while the new one slides over it, and would open its target again.
            item.enabled = Qt.binding(function() { return stack.currentItem === item })
            item.visible = true
        }

        function release(item) {
            item.visible = false
            item.enabled = true
            item.parent = null
            item.x = 0
            item.opacity = 1
        }

        // Ends a running transition at its end state (an operation arriving mid-way starts from
        // there). The stack stays busy until that operation ends: the binder deletes pages only
        // once the stack is idle, never under an operation.
        function finishNow() {
            if (motion.running)
                motion.stop()
            settle(true)
        }

        function settle(keepBusy) {
            for (const item of leaving)
                release(item)
            leaving = []
            for (let i = 0; i < items.length; ++i) {
                items[i].x = 0
                items[i].opacity = 1
                items[i].visible = i === items.length - 1
            }
            if (!keepBusy)
                busy = false
        }

        function animate(enter, enterFromX, enterFromOpacity, exit, exitToX, exitToOpacity) {
            busy = true
            enter.visible = true
            exit.visible = true
            enter.x = enterFromX
            enter.opacity = enterFromOpacity
            motion.enter = enter
            motion.exit = exit
            enterX.from = enterFromX
            enterOpacity.from = enterFromOpacity
            exitX.to = exitToX
            exitOpacity.to = exitToOpacity
            motion.start()
        }

        function push(newItems, immediate) {
            finishNow()
            const before = currentItem
            const list = items.slice()
            for (const item of newItems) {
                place(item)
                list.push(item)
            }
            items = list
            if (immediate || !before || currentItem === before) {
                settle(false)
                return
            }
            animate(currentItem, fade ? 0 : width, fade ? 0 : 1, before, fade ? 0 : -width * 0.3, 1)
        }

        function pop(target, immediate) {
            finishNow()
            const list = items.slice()
            const at = target ? list.indexOf(target) : list.length - 2
            if (at < 0 || at >= list.length - 1) {
                settle(false)
                return
            }
            const removed = list.splice(at + 1)
            items = list
            const top = removed[removed.length - 1]
            for (const item of removed) {
                if (item !== top)
                    release(item)
            }
            if (immediate) {
                release(top)
                settle(false)
                return
            }
            leaving = [top]
            animate(currentItem, fade ? 0 : -width * 0.3, 1, top, fade ? 0 : width, fade ? 0 : 1)
        }

        // Replaces the items from target (the top one when none is given) up with newItems.
        function replace(target, newItems, immediate) {
            finishNow()
            const list = items.slice()
            let at = target ? list.indexOf(target) : -1
            if (at < 0)
                at = Math.max(0, list.length - 1)
            const removed = list.splice(at)
            for (const item of newItems) {
                place(item)
                list.push(item)
            }
            items = list
            const top = removed.length > 0 ? removed[removed.length - 1] : null
            for (const item of removed) {
                if (item !== top && list.indexOf(item) < 0)
                    release(item)
            }
            if (immediate || !top || list.indexOf(top) >= 0) {
                if (top && list.indexOf(top) < 0)
                    release(top)
                settle(false)
                return
            }
            leaving = [top]
            animate(currentItem, fade ? 0 : width, fade ? 0 : 1, top, fade ? 0 : -width * 0.3, 1)
        }

        function clear() {
            finishNow()
            for (const item of items)
                release(item)
            items = []
            settle(false)
        }

        ParallelAnimation {
            id: motion
            property Item enter: null
            property Item exit: null
            NumberAnimation { id: enterX; target: motion.enter; property: "x"; to: 0; duration: root.duration; easing.type: Easing.OutCubic }
            NumberAnimation { id: enterOpacity; target: motion.enter; property: "opacity"; to: 1; duration: root.duration }
            NumberAnimation { id: exitX; target: motion.exit; property: "x"; from: 0; duration: root.duration; easing.type: Easing.OutCubic }
            NumberAnimation { id: exitOpacity; target: motion.exit; property: "opacity"; from: 1; duration: root.duration }
            onFinished: stack.settle(false)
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

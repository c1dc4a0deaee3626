import QtQuick
import QtQuick.Controls
import App

// The app's single-line text field: cursor 2 wide, a hint while empty, typed text passed through
// its formatters (objects with formatText(oldText, newText)), and a change callback after each
// typed change. A press and hold (or a right click) shows the selection menu: cut, copy, paste and
// select all, each only where it does something.
Item {
    id: root

    property alias text: input.text
    property string hintText
    property color hintColor: "#808080"
    property font hintFont: input.font
    property alias font: input.font
    property alias color: input.color
    property alias horizontalAlignment: input.horizontalAlignment
    property alias echoMode: input.echoMode
    property alias readOnly: input.readOnly
    property alias inputMethodHints: input.inputMethodHints
    property alias inputItem: input
    property color cursorColor: AppTheme.colors.themeNormal
    property var formatters: []
    property int maxLength: -1
    /// The keyboard's action key ("search" on a search field).
    property int enterKeyType: Qt.EnterKeyDefault
    /// A touch inside this item is not "outside" (a form box with its clear and eye buttons).
    property Item touchInside: root
    readonly property bool hasFocus: input.activeFocus

    signal changed(string text)
    signal editingComplete()

    objectName: "appTextField"
    implicitHeight: Math.max(input.implicitHeight, hint.implicitHeight)
    clip: true

    Text {
        id: hint
        objectName: root.objectName + "Hint"
        anchors.fill: parent
        verticalAlignment: Text.AlignVCenter
        horizontalAlignment: input.horizontalAlignment
        visible: input.text.length === 0
        textFormat: Text.PlainText
        text: root.hintText
        color: root.hintColor
        font: root.hintFont
        elide: Text.ElideRight
    }

    TextInput {
        id: input
        property string previous: ""
        objectName: root.objectName + "Input"
        anchors.fill: parent
        verticalAlignment: TextInput.AlignVCenter
        maximumLength: root.maxLength > 0 ? root.maxLength : 32767
        color: AppTheme.colors.textPrimary
        font.family: AppTheme.fontFamily
        selectByMouse: true
        cursorDelegate: Rectangle {
            width: 2
            color: root.cursorColor
            visible: input.activeFocus && input.cursorVisible
        }
        onTextEdited: {
            let t = input.text
            for (let i = 0; i < root.formatters.length; ++i)
                t = root.formatters[i].formatText(input.previous, t)
            // A rewrite is an assignment and ends an owner's binding on `text`: an owner that goes
            // on writing figures binds again after each edit.
            if (t !== input.text)
                input.text = t
            root.changed(input.text)
        }
        // An edit is announced before its text change, so this is the text before the next edit,
        // also when the owner wrote it while the field has the focus.
        onTextChanged: input.previous = input.text
        onAccepted: root.editingComplete()
        EnterKey.type: root.enterKeyType
        onActiveFocusChanged: if (!activeFocus) root.closeSelectionMenu()

        TapHandler {
            objectName: root.objectName + "MenuTap"
            acceptedButtons: Qt.LeftButton | Qt.RightButton
            onLongPressed: root.openSelectionMenu()
            onTapped: (point, button) => {
                if (button === Qt.RightButton)
                    root.openSelectionMenu()
                else
                    root.closeSelectionMenu()
            }
        }
    }

    // A finger that touches the screen outside the focused field takes the focus away (the keyboard
    // closes); a mouse or a stylus does not. The watcher lies over the window and accepts nothing, so
    // the touch goes on to whatever is under it.
    Item {
        id: outsideWatch
        // Read by the journey driver: this item covers nothing a tap is meant for.
        readonly property bool passesTouches: true
        parent: input.activeFocus && root.Window.window ? root.Window.window.contentItem : null
        anchors.fill: parent
        z: 1000000
        PointHandler {
            acceptedDevices: PointerDevice.TouchScreen
            onActiveChanged: {
                if (!active || !root.touchInside)
                    return
                const p = root.touchInside.mapFromItem(outsideWatch, point.position.x, point.position.y)
                if (p.x < 0 || p.y < 0 || p.x > root.touchInside.width || p.y > root.touchInside.height)
                    input.focus = false
            }
        }
    }

    property var _menu: null

    /// The items the menu offers for the field as it is now; a hidden text is neither cut nor copied.
    function selectionMenuItems() {
        const shown = input.echoMode === TextInput.Normal
        const selected = input.selectedText.length > 0
        const items = []
        if (selected && shown && !input.readOnly)
            items.push("cut")
        if (selected && shown)
            items.push("copy")
        if (input.canPaste && !input.readOnly)
            items.push("paste")
        if (input.text.length > 0 && input.selectedText.length < input.text.length)
            items.push("selectAll")
        return items
    }

    function openSelectionMenu() {
        closeSelectionMenu()
        const layer = Overlay.overlay
        const items = selectionMenuItems()
        if (!layer || items.length === 0)
            return
        input.forceActiveFocus()
        const at = root.mapToItem(layer, 0, 0)
        _menu = selectionMenu.createObject(layer, { items: items, anchorX: at.x, anchorY: at.y, anchorHeight: root.height })
    }

    function closeSelectionMenu() {
        if (_menu)
            _menu.destroy()
        _menu = null
    }

    function runSelectionItem(item) {
        if (item === "cut")
            input.cut()
        else if (item === "copy")
            input.copy()
        else if (item === "paste")
            input.paste()
        else if (item === "selectAll")
            input.selectAll()
        closeSelectionMenu()
        if (item === "selectAll")
            openSelectionMenu()
        else if (item === "cut" || item === "paste")
            root.changed(input.text)
    }

    Component.onDestruction: closeSelectionMenu()

    Component {
        id: selectionMenu
        Rectangle {
            id: menu
            property var items: []
            property real anchorX
            property real anchorY
            property real anchorHeight
            objectName: "appTextFieldMenu"
            // Above the field, or below it when there is no room; inside the window's width.
            x: Math.max(8, Math.min(anchorX, (parent ? parent.width : 375) - width - 8))
            y: anchorY >= height + 8 ? anchorY - height - 8 : anchorY + anchorHeight + 8
            width: menuRow.implicitWidth
            height: 36
            radius: 8
            color: AppTheme.colors.bgPopup
            border.width: 1
            border.color: AppTheme.colors.borderDefault
            Row {
                id: menuRow
                height: parent.height
                Repeater {
                    model: menu.items
                    Item {
                        id: cell
                        required property string modelData
                        objectName: "appTextFieldMenu_" + modelData
                        width: label.implicitWidth + 24
                        height: menuRow.height
                        Text {
                            id: label
                            anchors.centerIn: parent
                            textFormat: Text.PlainText
                            text: cell.modelData === "cut" ? Lt.text("text_selection_cut") : cell.modelData === "copy" ? Lt.text("copy")
                                  : cell.modelData === "paste" ? Lt.text("paste") : Lt.text("all_select")
                            color: AppTheme.colors.textPrimary
                            font.family: AppTheme.fontFamily
                            font.pointSize: ScreenUtil.spFont(14)
                        }
                        TapHandler { onTapped: root.runSelectionItem(cell.modelData) }
                    }
                }
            }
        }
    }
}

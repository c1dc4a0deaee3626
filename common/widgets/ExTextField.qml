import QtQuick
import App

// Reports every change of its controller (typed or written by code) to the wrapped field's change
// callback, from mount to unmount, and keeps the field's text in step with the controller.
StatelessLifecycleWidget {
    id: root

    property QtObject controller: null
    default property Item textField: null

    objectName: "exTextField"
    implicitWidth: root.textField ? root.textField.implicitWidth : 0
    implicitHeight: root.textField ? root.textField.implicitHeight : 0

    onTextFieldChanged: if (root.textField) {
        root.textField.parent = root
        root.textField.width = Qt.binding(() => root.width)
    }

    Connections {
        target: root.controller
        function onValueChanged() {
            if (!root.textField)
                return
            if (root.textField.text !== root.controller.text)
                root.textField.text = root.controller.text
            root.textField.changed(root.controller.text)
        }
    }
    Connections {
        target: root.textField
        ignoreUnknownSignals: true
        function onChanged(text) {
            if (root.controller && root.controller.text !== text)
                root.controller.text = text
        }
    }
}

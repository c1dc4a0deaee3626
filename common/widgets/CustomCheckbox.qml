import QtQuick
import App

// A checkbox that keeps its own value from `initialValue` on (later changes of it are ignored);
// a tap flips it and reports the new value. `labelComponent` replaces the label text.
CustomInkWell {
    id: root

    property bool initialValue: false
    property bool value: false
    property string label
    property string labelToken: "regular12textSecondary"
    property string checkedPicture: "assets/ravu_images/ic-spot-checked.svg"
    property string uncheckedPicture: "assets/ravu_images/ic-spot-uncheck.svg"
    property Component labelComponent: null

    signal changed(bool value)

    objectName: "customCheckbox"
    implicitWidth: row.implicitWidth
    implicitHeight: row.implicitHeight
    Component.onCompleted: root.value = root.initialValue
    onTap: {
        root.value = !root.value
        root.changed(root.value)
    }

    Row {
        id: row
        width: root.width > 0 ? root.width : implicitWidth
        spacing: 8
        SafeSvgAsset {
            objectName: root.objectName + "Picture"
            anchors.verticalCenter: parent.verticalCenter
            width: 16
            height: 16
            path: root.value ? root.checkedPicture : root.uncheckedPicture
        }
        Loader {
            active: root.labelComponent !== null
            visible: active
            anchors.verticalCenter: parent.verticalCenter
            sourceComponent: root.labelComponent
        }
        TokenText {
            visible: root.labelComponent === null
            anchors.verticalCenter: parent.verticalCenter
            width: root.width > 0 ? root.width - 16 - 8 : implicitWidth
            wrapMode: Text.WordWrap
            token: root.labelToken
            text: root.label
        }
    }
}

import QtQuick
import App

// The trade kit's icon checkbox: style 1 and 2 show a ticked or empty box; other styles show nothing.
// A tap reports the opposite of value; the owner stores it.
CustomInkWell {
    id: root

    property bool value: false
    property int style: 2
    property real size: ScreenUtil.w(14)
    signal toggled(bool value)

    implicitWidth: root.size
    implicitHeight: root.size
    onTap: if (root.style === 1 || root.style === 2) root.toggled(!root.value)

    // Style 2's box; style 1 draws the same picture.
    component MultipleCheckboxView: ThemedImage {
        property bool checked: false
        source: checked ? "assets/ravu_images/icon-favorites-checked.svg" : "assets/ravu_images/icon-favorites-unchecked.svg"
        tint: checked ? "transparent" : "#808080"
    }

    MultipleCheckboxView {
        visible: root.style === 1 || root.style === 2
        anchors.fill: parent
        checked: root.value
    }
}

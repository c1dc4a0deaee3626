import QtQuick
import App
import App.features.trade

// The colour picker over the page: the palette 16 from the right edge with its top at the swatch's top;
// a tap outside closes it without a pick.
Item {
    id: root

    property var currentColor: undefined
    property real swatchTop: -1

    objectName: "colorSelectDialog"
    width: parent ? parent.width : 375
    height: parent ? parent.height : 812

    MouseArea {
        anchors.fill: parent
        onClicked: Router.closeDialog()
    }
    SelectColorDialogWidget {
        x: root.width - width - 16
        y: root.swatchTop >= 0 ? Math.min(root.swatchTop, root.height - height) : 0
        palette: KlineSettingsActions.palette()
        currentColor: root.currentColor
        onSelected: (c) => Router.closeDialog(c)
    }
}

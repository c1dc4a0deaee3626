import QtQuick
import App

// "Indicator Lines", "Reference Value" and "Color" in the column shares of the line rows.
Item {
    id: root

    readonly property real share: (width - 20) / 4
    implicitHeight: head.implicitHeight + 3

    component Head: Text {
        objectName: "listHeadText"
        color: AppTheme.colors.textPrimary
        font.family: AppTheme.fontFamily
        font.pixelSize: 13
        y: 3
    }
    Head { id: head; width: root.share * 2; text: Lt.text("index_line") }
    // Ends where its share ends; a label wider than the share takes room from the first column's.
    Head {
        width: Math.max(root.share, implicitWidth)
        x: root.share * 3 - width
        horizontalAlignment: Text.AlignRight
        text: Lt.text("reference_value")
    }
    Head { x: root.share * 3 + 20; width: root.share; horizontalAlignment: Text.AlignRight; text: Lt.text("color") }
}

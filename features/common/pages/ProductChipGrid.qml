import QtQuick
import App

// The product chips of the team sheets: three columns, rows 40 high, 8 apart; the area scrolls
// when more rows than fit.
GridView {
    id: root

    property var entries: []
    property var unselectedColor: undefined
    signal chipTapped(int index)

    objectName: "productChipGrid"
    clip: true
    cellWidth: width / 3
    cellHeight: 40 + 8
    model: root.entries
    delegate: Item {
        id: cell
        required property var modelData
        required property int index
        width: root.cellWidth
        height: root.cellHeight
        SelectableContainer {
            objectName: "productChip_" + cell.index
            x: cell.index % 3 === 0 ? 0 : cell.index % 3 === 1 ? 4 : 8
            width: cell.width - 8
            height: 40
            selected: cell.modelData.selected
            unselectedColor: root.unselectedColor
            CustomInkWell {
                anchors.fill: parent
                implicitWidth: 0
                implicitHeight: 0
                onTap: root.chipTapped(cell.index)
                TokenText {
                    anchors.fill: parent
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    maximumLineCount: 2
                    wrapMode: Text.Wrap
                    elide: Text.ElideRight
                    token: cell.modelData.selected ? "medium12btnPrimary" : "regular12textPrimary"
                    text: cell.modelData.name
                }
            }
        }
    }
}

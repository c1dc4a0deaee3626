import QtQuick
import App

// "Select a bank card": the issued cards, the chosen one in the accent colour with a tick; a tap
// chooses a card and closes the sheet. Without cards, the empty view. Many cards scroll.
Flickable {
    id: root
    objectName: "ravuBankCardSheet"
    width: parent ? parent.width : 375
    implicitHeight: contentHeight
    contentHeight: Math.max(list.implicitHeight, empty.visible ? 200 : 0) + 16
    interactive: contentHeight > height
    boundsBehavior: Flickable.StopAtBounds
    clip: true

    PageControllerBinding { id: binding; typeName: "ravuCardTransactionRecordLogic"; createController: false; deleteOnClose: false }
    readonly property var ctl: binding.safeController
    readonly property var cards: root.ctl ? root.ctl.bankCards : []

    Column {
        id: list
        width: root.width
        Repeater {
            model: root.cards
            delegate: Item {
                id: cardRow
                required property var modelData
                required property int index
                objectName: "ravuBankCard" + cardRow.index
                width: list.width
                height: 52
                StyledText {
                    x: 16
                    anchors.verticalCenter: parent.verticalCenter
                    text: cardRow.modelData.name
                    weight: "medium"
                    pixelSize: 14
                    color: cardRow.modelData.selected ? AppTheme.colors.theme1 : AppTheme.colors.textPrimary
                }
                ThemedImage {
                    visible: !!cardRow.modelData.selected
                    anchors.right: parent.right
                    anchors.rightMargin: 16
                    anchors.verticalCenter: parent.verticalCenter
                    width: 20; height: 20
                    source: "assets/images/ravu_card/ic_radio_selected.svg"
                }
                MouseArea {
                    anchors.fill: parent
                    onClicked: {
                        root.ctl.setCurrentBankCardIndex(cardRow.index)
                        Router.closeBottomSheet()
                    }
                }
            }
        }
    }
    EmptyDataWidget {
        id: empty
        objectName: "ravuBankCardEmpty"
        visible: root.cards.length === 0
        anchors.horizontalCenter: parent.horizontalCenter
        y: 16
    }
}

import QtQuick
import App

// The drop list's sheet of choices, one card each, the current one framed and checked (its title
// row is the sheet frame's, DropListDialogTitle). A tap hands the card's position to onSelected
// first, then closes the sheet with it.
Column {
    id: root

    property var items: []
    property int index: 0
    property var onSelected: null

    objectName: "dropListDialog"
    width: parent ? parent.width : ScreenUtil.screenWidth
    padding: ScreenUtil.w(16)
    // every card, the last one too, is followed by 12
    bottomPadding: ScreenUtil.w(16) + ScreenUtil.w(12)
    spacing: ScreenUtil.w(12)

    // A long list scrolls inside the sheet: at most 70 % of the screen.
    Flickable {
        id: scroller
        objectName: "dropListDialogScroll"
        width: root.width - 2 * root.padding
        height: Math.min(cards.implicitHeight, ScreenUtil.screenHeight * 0.7)
        contentHeight: cards.implicitHeight
        interactive: contentHeight > height
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        Column {
            id: cards
            width: scroller.width
            spacing: root.spacing
            Repeater {
                model: root.items
                delegate: Rectangle {
                    id: card
                    required property var modelData
                    required property int index
                    readonly property bool current: card.index === root.index
                    objectName: "dropListCard" + card.index
                    width: cards.width
                    height: cardText.height + 2 * ScreenUtil.w(12)
                    radius: ScreenUtil.w(8)
                    color: "transparent"
                    border.width: 1
                    border.color: card.current ? AppTheme.colors.textPrimary : AppTheme.colors.borderDefault

                    Column {
                        id: cardText
                        x: ScreenUtil.w(12)
                        anchors.verticalCenter: parent.verticalCenter
                        width: parent.width - 2 * ScreenUtil.w(12) - check.width
                        spacing: ScreenUtil.w(4)
                        Text {
                            width: parent.width
                            wrapMode: Text.WordWrap
                            textFormat: Text.PlainText
                            text: card.modelData.text
                            color: card.current ? AppTheme.colors.textPrimary : AppTheme.colors.textSecondary
                            font.family: AppTheme.fontFamily
                            font.pointSize: ScreenUtil.spFont(16)
                        }
                        TokenText {
                            visible: !!card.modelData.description
                            width: parent.width
                            wrapMode: Text.WordWrap
                            token: "regular12textSecondary"
                            text: card.modelData.description || ""
                        }
                    }
                    ExImage {
                        id: check
                        objectName: "dropListCardCheck" + card.index
                        anchors.right: parent.right
                        anchors.rightMargin: ScreenUtil.w(12)
                        anchors.verticalCenter: parent.verticalCenter
                        visible: card.current
                        name: "icon_contract_new_checkmark"
                    }
                    CustomInkWell {
                        anchors.fill: parent
                        onTap: {
                            if (typeof root.onSelected === "function")
                                root.onSelected(card.index)
                            Router.closeBottomSheet(card.index)
                        }
                    }
                }
            }
        }
    }
}

import QtQuick
import App
import App.features.visa

// The paying-card picker: every eligible card with its available USDT, the chosen one ticked. A tap
// answers the card's id; the flow then selects it and reloads the balances.
Item {
    id: sheet
    objectName: "visaOutboundCardPicker"
    readonly property QtObject flow: VisaOutboundServices.flow("")
    readonly property var v: sheet.flow ? sheet.flow.view : ({})
    width: parent ? parent.width : ScreenUtil.w(375)
    // At most half the screen less the title band and the bottom inset, then the list scrolls.
    readonly property real _outgoingAccountSheetListMaxHeight: ScreenUtil.screenHeight / 2 - ScreenUtil.h(48) - ScreenUtil.h(36)
    // The sheet's own title: semi-bold 18, left-aligned in a 48-unit band above the list.
    readonly property real _titleBand: ScreenUtil.h(48)
    implicitHeight: sheet._titleBand + Math.min(rows.implicitHeight, sheet._outgoingAccountSheetListMaxHeight) + 16
    height: implicitHeight

    Text {
        objectName: "visaOutboundPickerTitle"
        x: 16
        width: sheet.width - 32
        height: sheet._titleBand
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
        textFormat: Text.PlainText
        text: Lt.text("visa_outbound_select_outgoing_account")
        color: AppTheme.colors.textPrimary
        font.pointSize: ScreenUtil.pxFont(18)
        font.weight: Font.DemiBold
    }

    component Badge: Rectangle {
        property string text
        width: badgeText.implicitWidth + 8
        height: badgeText.implicitHeight + 2
        radius: 3
        color: "transparent"
        border.color: AppTheme.colors.border
        Text { id: badgeText; anchors.centerIn: parent; textFormat: Text.PlainText; text: parent.text; color: AppTheme.colors.textSecondary; font.pointSize: ScreenUtil.pxFont(10) }
    }

    Flickable {
        anchors.fill: parent
        anchors.topMargin: sheet._titleBand
        anchors.bottomMargin: 16
        contentHeight: rows.implicitHeight
        interactive: contentHeight > height
        clip: true
        Column {
            id: rows
            x: 16
            width: sheet.width - 32
            spacing: 12
            Repeater {
                model: sheet.v.cards || []
                Rectangle {
                    required property var modelData
                    required property int index
                    objectName: "visaOutboundPickCard" + index
                    width: rows.width
                    height: ScreenUtil.h(60)
                    radius: 10
                    color: AppTheme.colors.inputBackground
                    Column {
                        x: 12
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: 4
                        Row {
                            spacing: 6
                            Text { textFormat: Text.PlainText; text: modelData.title; color: AppTheme.colors.textPrimary; font.pointSize: ScreenUtil.pxFont(14) }
                            Badge { text: modelData.badge }
                        }
                        Text { textFormat: Text.PlainText; text: modelData.available; color: AppTheme.colors.textSecondary; font.pointSize: ScreenUtil.pxFont(12) }
                    }
                    ThemedImage {
                        objectName: "visaOutboundPickCardSelected" + index
                        visible: !!modelData.selected
                        anchors.right: parent.right
                        anchors.rightMargin: 12
                        anchors.verticalCenter: parent.verticalCenter
                        width: ScreenUtil.w(20)
                        height: ScreenUtil.w(20)
                        source: "assets/ravu_images/asset/list-item-selected.svg"
                        tint: AppTheme.colors.brand
                    }
                    TapHandler { onTapped: Router.closeBottomSheet(modelData.cardId || "") }
                }
            }
        }
    }
}

import QtQuick
import App

// The paying card of the outbound flow: its title, kind and available USDT; a tap opens the card picker.
Rectangle {
    id: tile
    objectName: "visaOutboundSourceTile"
    property QtObject flow
    property var v: ({})
    component Badge: Rectangle {
        property string text
        width: badgeText.implicitWidth + 8
        height: badgeText.implicitHeight + 2
        radius: 3
        color: "transparent"
        border.color: AppTheme.colors.border
        Text { id: badgeText; anchors.centerIn: parent; textFormat: Text.PlainText; text: parent.text; color: AppTheme.colors.textSecondary; font.pointSize: ScreenUtil.pxFont(10) }
    }
    height: tileColumn.implicitHeight + 24
    radius: 12
    color: AppTheme.colors.inputBackground
    Column {
        id: tileColumn
        x: 12
        y: 12
        width: parent.width - 48
        spacing: 6
        Text {
            objectName: "visaOutboundSourceEmpty"
            visible: tile.v.cardState !== "selected"
            textFormat: Text.PlainText
            text: tile.v.cardState === "none" ? Lt.text("ravu_card_no_available_card") : "--"
            color: AppTheme.colors.textTertiary
            font.pointSize: ScreenUtil.pxFont(14)
        }
        Row {
            visible: tile.v.cardState === "selected"
            spacing: 6
            Text {
                objectName: "visaOutboundSourceTitle"
                textFormat: Text.PlainText
                text: tile.v.cardTitle || ""
                color: AppTheme.colors.textPrimary
                font.pointSize: ScreenUtil.pxFont(14)
                font.weight: Font.Medium
            }
            Badge { id: _cardTypeBadge; text: tile.v.cardBadge || "" }
        }
        Text {
            objectName: "visaOutboundSourceAvailable"
            visible: tile.v.cardState === "selected"
            textFormat: Text.PlainText
            text: tile.v.cardAvailableLine || ""
            color: AppTheme.colors.textSecondary
            font.pointSize: ScreenUtil.pxFont(12)
        }
    }
    ThemedImage {
        objectName: "visaOutboundSourceArrow"
        visible: tile.v.cardState === "selected"
        anchors.right: parent.right
        anchors.rightMargin: 12
        anchors.verticalCenter: parent.verticalCenter
        width: 12
        height: 12
        source: "assets/ravu_images/asset/caret_down.svg"
        tint: AppTheme.colors.textSecondary
    }
    MouseArea {
        anchors.fill: parent
        enabled: tile.v.cardState === "selected"
        onClicked: tile.flow._pickCard()
    }
}

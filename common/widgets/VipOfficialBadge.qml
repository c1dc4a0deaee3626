import QtQuick
import App

// The badge of official accounts and VIP customer service; it looks the same in both themes.
Item {
    id: root

    /// VipOfficialBadgeType.vip or VipOfficialBadgeType.official.
    property string type: VipOfficialBadgeType.official

    objectName: "vipOfficialBadge"
    implicitWidth: label.x + label.width
    implicitHeight: 20

    Rectangle {
        id: label
        objectName: "vipOfficialBadgeLabel"
        x: 10
        anchors.verticalCenter: parent.verticalCenter
        width: text.implicitWidth + 12 + 4
        height: text.height + 2 + 2
        radius: ScreenUtil.r(3)
        color: root.type === VipOfficialBadgeType.vip ? "#1AFE9722" : "#1A00BDDE"

        StyledText {
            id: text
            objectName: "vipOfficialBadgeText"
            x: 12
            y: 2
            weight: "medium"
            pixelSize: 10
            // One line exactly as high as the text size; the glyphs stay centred in it.
            height: 10
            verticalAlignment: Text.AlignVCenter
            text: root.type === VipOfficialBadgeType.vip ? Lt.text("vip_exclusive") : Lt.text("official")
            color: root.type === VipOfficialBadgeType.vip ? "#FFD78400" : "#FF00BDDE"
        }
    }

    ThemedImage {
        objectName: "vipOfficialBadgeIcon"
        anchors.verticalCenter: parent.verticalCenter
        width: 20
        height: 20
        source: root.type === VipOfficialBadgeType.vip ? "assets/image/svg/badge_vip.svg" : "assets/image/svg/badge_official.svg"
    }
}

import QtQuick
import App

// The payer's document types (ID card, passport, driving licence); closes with the tapped key.
Column {
    id: root
    objectName: "visaOutboundCertTypeSheet"
    property string selected
    width: parent ? parent.width : 375
    bottomPadding: 16
    // The sheet's own title row (the frame's title scales with the screen; this one stays 18).
    Text {
        objectName: "visaOutboundCertTypeTitle"
        x: 16
        width: root.width - 32
        elide: Text.ElideRight
        textFormat: Text.PlainText
        text: Lt.text("kyc_verify_type")
        color: AppTheme.colors.white78
        font.pointSize: ScreenUtil.pxFont(18)
        font.weight: Font.DemiBold
    }
    Repeater {
        model: [["ID_CARD", "kyc_type_idcard"], ["PASSPORT", "kyc_type_passport"], ["DRIVING_LICENSE", "kyc_type_drivecard"]]
        Item {
            required property var modelData
            objectName: "visaOutboundCertOption_" + modelData[0]
            width: root.width
            height: 48
            Text {
                x: 16
                anchors.verticalCenter: parent.verticalCenter
                textFormat: Text.PlainText
                text: Lt.text(parent.modelData[1])
                color: AppTheme.colors.textPrimary
                font.pointSize: ScreenUtil.pxFont(15)
            }
            ThemedImage {
                objectName: "visaOutboundCertOptionMark_" + parent.modelData[0]
                visible: root.selected.toUpperCase() === parent.modelData[0]
                anchors.right: parent.right
                anchors.rightMargin: 16
                anchors.verticalCenter: parent.verticalCenter
                width: 18
                height: 18
                source: "assets/ravu_images/asset/list-item-selected.svg"
                tint: AppTheme.colors.textPrimary
            }
            TapHandler { onTapped: Router.closeBottomSheet(parent.modelData[0]) }
        }
    }
}

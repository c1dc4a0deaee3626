import QtQuick
import App

// The card's secrets after a passed check: the full number (copyable), the expiry and the CVV,
// shown as received and held only while the sheet is open.
Rectangle {
    id: root
    objectName: "visaCardDetailSheet"
    width: parent ? parent.width : ScreenUtil.screenWidth
    height: column.implicitHeight + 40 + ScreenUtil.bottomSafeInset
    radius: 16
    color: AppTheme.colors.bgCommonPrimary

    PageControllerBinding { id: binding; typeName: "VisaCardDetailController"; createController: false; deleteOnClose: false }
    readonly property QtObject ctl: binding.safeController

    component DetailRow: Item {
        id: row
        property string label
        property string value
        property bool copyable: false
        width: parent.width
        height: 44
        Text {
            anchors.verticalCenter: parent.verticalCenter
            textFormat: Text.PlainText
            text: row.label
            color: AppTheme.colors.textSecondary
            font.pointSize: ScreenUtil.spFont(14)
        }
        Row {
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            spacing: 8
            Text {
                objectName: row.objectName + "Value"
                textFormat: Text.PlainText
                text: row.value
                color: AppTheme.colors.textPrimary
                font.pointSize: ScreenUtil.spFont(14)
                font.weight: Font.Medium
            }
            SafeSvgAsset {
                objectName: row.objectName + "Copy"
                visible: row.copyable
                width: ScreenUtil.w(16)
                height: ScreenUtil.w(16)
                path: "assets/ravu_images/common/copy.svg"
                colorFilter: AppTheme.colors.textPrimary
                MouseArea { anchors.fill: parent; anchors.margins: -8; onClicked: root.ctl.copyCardNumber() }
            }
        }
    }

    Column {
        id: column
        x: 16
        y: 20
        width: parent.width - 32
        spacing: 8
        Item {
            width: parent.width
            height: 28
            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: Lt.text("visa_detail")
                color: AppTheme.colors.textPrimary
                font.pointSize: ScreenUtil.spFont(16)
                font.weight: Font.Bold
            }
            Text {
                objectName: "visaDetailClose"
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                text: "✕"
                color: AppTheme.colors.textSecondary
                font.pointSize: ScreenUtil.spFont(16)
                MouseArea { anchors.fill: parent; anchors.margins: -8; onClicked: Router.closeBottomSheet() }
            }
        }
        DetailRow { objectName: "visaDetailNumber"; label: Lt.text("ravu_bank_num"); value: root.ctl ? root.ctl.cardNumber : ""; copyable: true }
        DetailRow { objectName: "visaDetailExpiry"; label: Lt.text("ravu_card_expiry_date"); value: root.ctl ? root.ctl.expiryText : "" }
        DetailRow { objectName: "visaDetailCvv"; label: "CVV"; value: root.ctl ? root.ctl.cvvText : "" }
        Item { width: 1; height: 8 }
        Rectangle {
            objectName: "visaDetailConfirm"
            width: parent.width
            height: 46
            radius: 23
            color: AppTheme.colors.btnPrimary
            Text {
                anchors.centerIn: parent
                text: Lt.text("confirm")
                color: AppTheme.colors.textOnBtn
                font.pointSize: ScreenUtil.spFont(15)
                font.weight: Font.Medium
            }
            MouseArea { anchors.fill: parent; onClicked: Router.closeBottomSheet() }
        }
    }
}

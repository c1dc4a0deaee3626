import QtQuick
import App

// The whole token contract of the chosen network, with a copy button.
Column {
    id: root
    objectName: "depositContractSheet"
    property QtObject controller: null
    readonly property string contract: controller ? (controller.network.contract || "") : ""
    width: parent ? parent.width : 375
    spacing: 14
    bottomPadding: 16
    Text {
        x: 16
        width: root.width - 32
        wrapMode: Text.Wrap
        text: Lt.text("deposit_info_content")
        color: AppTheme.colors.textSecondary
        font.pointSize: ScreenUtil.spFont(13)
    }
    Item {
        x: 16
        width: root.width - 32
        height: contractText.implicitHeight
        Text {
            id: contractText
            objectName: "depositContractFull"
            width: parent.width - 32
            wrapMode: Text.WrapAnywhere
            textFormat: Text.PlainText
            text: Lt.text("contract_address") + ": " + root.contract
            color: AppTheme.colors.textPrimary
            font.pointSize: ScreenUtil.spFont(14)
        }
        ThemedImage {
            anchors.right: parent.right
            width: 20
            height: 20
            source: "assets/image/svg/ic_new_copy.svg"
            tint: AppTheme.colors.textPrimary
            TapHandler { onTapped: root.controller.copyText(root.contract) }
        }
    }
    XTextButton {
        objectName: "depositContractConfirm"
        x: 16
        width: root.width - 32
        backgroundColor: AppTheme.colors.btnPrimary
        onPressed: Router.closeBottomSheet()
        Text {
            text: Lt.text("confirm")
            color: AppTheme.colors.textOnButton
            font.pointSize: ScreenUtil.spFont(15)
        }
    }
}

import QtQuick
import App

// Asks for an authenticator before a withdrawal above the tier bounds; only reports the answer.
Column {
    id: root
    objectName: "withdrawBind2FaDialog"
    width: parent ? parent.width : 375
    spacing: 12
    bottomPadding: 16

    Text {
        x: 16
        width: root.width - 32
        wrapMode: Text.Wrap
        text: Lt.text("withdraw_amount_over_threshold_bind_2fa")
        color: AppTheme.colors.textPrimary
        font.pointSize: ScreenUtil.spFont(16)
        font.weight: Font.Medium
    }
    Text {
        x: 16
        width: root.width - 32
        wrapMode: Text.Wrap
        text: Lt.text("withdraw_large_amount_safety_desc_2fa")
        color: AppTheme.colors.textSecondary
        font.pointSize: ScreenUtil.spFont(13)
    }
    Text {
        objectName: "withdrawBindHowTo"
        x: 16
        text: Lt.text("how_to_complete_2fa_binding")
        color: AppTheme.colors.brand
        font.underline: true
        font.pointSize: ScreenUtil.spFont(13)
        TapHandler { onTapped: Router.closeBottomSheet("how_to_bind") }
    }
    Row {
        x: 16
        spacing: 12
        XTextButton {
            objectName: "withdrawBindCancel"
            width: (root.width - 44) / 2
            height: 44
            outlined: true
            onPressed: Router.closeBottomSheet("cancel")
            Text {
                text: Lt.text("cancel")
                color: AppTheme.colors.textPrimary
                font.pointSize: ScreenUtil.spFont(15)
            }
        }
        XTextButton {
            objectName: "withdrawBindNow"
            width: (root.width - 44) / 2
            height: 44
            backgroundColor: AppTheme.colors.btnPrimary
            onPressed: Router.closeBottomSheet("bind_now")
            Text {
                text: Lt.text("bind_now")
                color: AppTheme.colors.textOnButton
                font.pointSize: ScreenUtil.spFont(15)
            }
        }
    }
}

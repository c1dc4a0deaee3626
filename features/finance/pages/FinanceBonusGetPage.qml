import QtQuick
import App

// "Claim Bonus": a redemption code of at most 20 characters; a refused code's text shows below it.
Rectangle {
    id: root
    readonly property var ctrl: binding.safeController
    objectName: "financeBonusGetPage"
    width: parent ? parent.width : 375
    height: ScreenUtil.w(300)
    color: AppTheme.colors.bgCommonPrimary
    radius: 12

    PageControllerBinding { id: binding; typeName: "FinanceBonusGetLogic" }

    Text { textFormat: Text.PlainText; id: title; x: 16; y: 16; text: Lt.text("finance_bonus_claim"); color: AppTheme.colors.textPrimary; font.pointSize: ScreenUtil.spFont(16); font.weight: Font.Medium }
    ThemedImage {
        objectName: "financeBonusGetClose"
        anchors.right: parent.right
        anchors.rightMargin: 16
        anchors.verticalCenter: title.verticalCenter
        width: 24
        height: 24
        source: "assets/images/icon_close_dialog.svg"
        TapHandler { onTapped: Router.closeBottomSheet() }
    }
    Column {
        x: 16
        y: 60
        width: parent.width - 32
        spacing: 8
        Rectangle {
            width: parent.width
            height: 44
            radius: 4
            color: AppTheme.colors.inputBg
            TextInput {
                id: field
                objectName: "financeBonusCodeField"
                x: 12
                width: parent.width - 24
                anchors.verticalCenter: parent.verticalCenter
                maximumLength: 20
                clip: true
                color: AppTheme.colors.textPrimary
                font.pointSize: ScreenUtil.spFont(14)
                onTextEdited: if (root.ctrl) root.ctrl.code = text
                onCursorPositionChanged: if (root.ctrl) root.ctrl.edited()
                Text { textFormat: Text.PlainText; visible: !field.text; text: Lt.text("finance_bonus_claim_placeholder"); color: AppTheme.colors.textTertiary; font: field.font }
            }
        }
        Text {
            objectName: "financeBonusGetError"
            visible: root.ctrl && root.ctrl.error !== ""
            width: parent.width
            maximumLineCount: 2
            wrapMode: Text.Wrap
            textFormat: Text.PlainText
            text: root.ctrl ? root.ctrl.error : ""
            color: "#EF454A"
            font.pointSize: ScreenUtil.spFont(12)
        }
        Text { textFormat: Text.PlainText; width: parent.width; maximumLineCount: 2; wrapMode: Text.Wrap; text: Lt.text("finance_bonus_claim_hint"); color: AppTheme.colors.textSecondary; font.pointSize: ScreenUtil.spFont(11) }
        Item { width: 1; height: 16 }
        XTextButton {
            objectName: "financeBonusGetButton"
            width: parent.width
            enabled: root.ctrl && root.ctrl.enabled
            backgroundColor: enabled ? AppTheme.colors.btnPrimary : Qt.rgba(AppTheme.colors.btnPrimary.r, AppTheme.colors.btnPrimary.g, AppTheme.colors.btnPrimary.b, 0.2)
            onPressed: root.ctrl.get()
            Text { textFormat: Text.PlainText; text: Lt.text("finance_bonus_claim_now"); color: AppTheme.colors.textOnButton; font.pointSize: ScreenUtil.spFont(14) }
        }
    }
}

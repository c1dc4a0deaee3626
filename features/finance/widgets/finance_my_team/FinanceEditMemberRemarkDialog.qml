import QtQuick
import App
import App.features.finance

// The remark sheet: one input of at most 20 characters; a saved remark closes it with {"remark"}.
Rectangle {
    id: root
    property var member: ({})
    objectName: "financeEditMemberRemarkDialog"
    width: parent ? parent.width : 375
    height: 280
    color: AppTheme.colors.bgCommonPrimary
    radius: 12

    FinanceEditMemberRemarkLogic {
        id: logic
        member: root.member
        onSaved: remark => Router.closeBottomSheet({ "remark": remark })
    }

    Text { x: 16; y: 16; text: Lt.text("edit_remark"); color: AppTheme.colors.textPrimary; font.pointSize: ScreenUtil.spFont(16); font.weight: Font.Medium }
    ThemedImage { objectName: "financeEditRemarkClose"; anchors.right: parent.right; anchors.rightMargin: 16; y: 14; width: 24; height: 24; source: "assets/images/icon_close_dialog.svg"; tint: AppTheme.colors.textPrimary; TapHandler { onTapped: Router.closeBottomSheet() } }
    Rectangle { id: line; y: 52; width: parent.width; height: 0.5; color: AppTheme.colors.dividerPrimary }
    Text { id: tip; x: 16; anchors.top: line.bottom; anchors.topMargin: 12; width: parent.width - 32; wrapMode: Text.Wrap; text: Lt.text("finance_edit_member_remark_tips"); color: AppTheme.colors.textSecondary; font.pointSize: ScreenUtil.spFont(12) }
    Rectangle {
        id: box
        x: 16
        anchors.top: tip.bottom
        anchors.topMargin: 12
        width: parent.width - 32
        height: 44
        radius: 6
        color: AppTheme.colors.inputBg
        TextInput {
            id: field
            objectName: "financeEditRemarkField"
            x: 12
            anchors.right: tail.left
            anchors.rightMargin: 8
            anchors.verticalCenter: parent.verticalCenter
            maximumLength: 20
            clip: true
            color: AppTheme.colors.textPrimary
            font.pointSize: ScreenUtil.spFont(14)
            onTextEdited: logic.text = text
            onAccepted: logic.save()
            Text { visible: !field.text; text: Lt.text("withdraw_input_note_hint"); color: AppTheme.colors.textTertiary; font: field.font }
        }
        Row {
            id: tail
            anchors.right: parent.right
            anchors.rightMargin: 12
            anchors.verticalCenter: parent.verticalCenter
            spacing: 6
            visible: logic.text !== ""
            Text { objectName: "financeEditRemarkCounter"; anchors.verticalCenter: parent.verticalCenter; textFormat: Text.PlainText; text: logic.counter; color: AppTheme.colors.textSecondary; font.pointSize: ScreenUtil.spFont(12) }
            ThemedImage { objectName: "financeEditRemarkClear"; width: 16; height: 16; source: "assets/images/icon_clear_search.svg"; TapHandler { onTapped: { field.clear(); logic.text = "" } } }
        }
    }
    Rectangle {
        objectName: "financeEditRemarkConfirm"
        x: 16
        anchors.top: box.bottom
        anchors.topMargin: 24
        width: parent.width - 32
        height: 40
        radius: 6
        color: "#151517"
        Text { anchors.centerIn: parent; text: Lt.text("confirm"); color: "white"; font.pointSize: ScreenUtil.spFont(16); font.weight: Font.Bold }
        TapHandler { onTapped: logic.save() }
    }
}

import QtQuick
import App
import App.features.finance

// The remark sheet: one input of at most 20 characters; a saved remark closes it with {"remark"}.
Rectangle {
    id: root
    property var member: ({})
    readonly property FinanceEditMemberRemarkLogic logic: FinanceEditMemberRemarkLogic {
        member: root.member
        onSaved: remark => Router.closeBottomSheet({ "remark": remark })
    }
    // The input's text as last typed: it decides whether the counter and the clear icon show.
    property string inputText: ""
    objectName: "financeEditMemberRemarkDialog"
    width: parent ? parent.width : 375
    height: ScreenUtil.h(280)
    color: AppTheme.colors.bgCommonPrimary
    radius: 12
    // Square at the bottom: only the top corners are rounded.
    Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: parent.radius; color: parent.color }

    // Saves the remark; the sheet closes with it once the server took it.
    function _setMemberMark(remark) { root.logic.saveRemark(remark) }
    function _save() { root._setMemberMark(root.logic.remark()) }

    Text { x: 16; y: 16; text: Lt.text("edit_remark"); color: AppTheme.colors.textPrimary; font.pointSize: ScreenUtil.spFont(16); font.weight: Font.Medium }
    ThemedImage { objectName: "financeEditRemarkClose"; anchors.right: parent.right; anchors.rightMargin: 16; y: 14; width: 24; height: 24; source: "assets/images/icon_close_dialog.svg"; tint: AppTheme.colors.textPrimary; TapHandler { onTapped: Router.closeBottomSheet() } }
    Rectangle { id: line; y: 52; width: parent.width; height: 0.5; color: AppTheme.colors.dividerColor }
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
        AppTextField {
            id: field
            objectName: "financeEditRemarkFieldBox"
            inputItem.objectName: "financeEditRemarkField"
            anchors.left: parent.left
            anchors.leftMargin: 12
            anchors.right: tail.visible ? tail.left : parent.right
            anchors.rightMargin: tail.visible ? 8 : 12
            anchors.verticalCenter: parent.verticalCenter
            maxLength: 20
            color: AppTheme.colors.textPrimary
            font.pointSize: ScreenUtil.spFont(14)
            hintText: Lt.text("withdraw_input_note_hint")
            hintColor: AppTheme.colors.textTertiary
            onChanged: text => { root.inputText = text; root.logic.text = text }
            onEditingComplete: root._save()
        }
        Row {
            id: tail
            anchors.right: parent.right
            anchors.rightMargin: 12
            anchors.verticalCenter: parent.verticalCenter
            spacing: 6
            visible: root.inputText !== ""
            Text { objectName: "financeEditRemarkCounter"; anchors.verticalCenter: parent.verticalCenter; textFormat: Text.PlainText; text: root.inputText.length + "/20"; color: AppTheme.colors.textSecondary; font.pointSize: ScreenUtil.spFont(12) }
            ThemedImage { objectName: "financeEditRemarkClear"; width: 16; height: 16; source: "assets/images/icon_clear_search.svg"; TapHandler { onTapped: { field.text = ""; root.inputText = ""; root.logic.text = "" } } }
        }
    }
    Rectangle {
        objectName: "financeEditRemarkConfirm"
        x: 16
        anchors.top: box.bottom
        anchors.topMargin: 24
        width: parent.width - 32
        height: ScreenUtil.h(40)
        radius: 6
        color: "#151517"
        Text { anchors.centerIn: parent; text: Lt.text("confirm"); color: "white"; font.pointSize: ScreenUtil.spFont(16); font.weight: Font.Bold }
        TapHandler { onTapped: root._save() }
    }
}

import QtQuick
import App

// The receiver kinds of an internal transfer: UID, e-mail, phone number.
Column {
    id: root
    objectName: "withdrawAccountTypeSheet"
    property QtObject controller: null
    property var inputs: null
    width: parent ? parent.width : 375
    bottomPadding: 16

    Repeater {
        model: ["UID", Lt.text("withdraw_account_email"), Lt.text("withdraw_account_phone_num")]
        Item {
            required property var modelData
            required property int index
            readonly property bool current: !!root.controller && root.controller.internalAccountType === index
            objectName: "withdrawAccountType" + index
            width: root.width
            height: 52
            Text {
                x: 16
                anchors.verticalCenter: parent.verticalCenter
                textFormat: Text.PlainText
                text: modelData
                color: parent.current ? AppTheme.colors.btnPrimary : AppTheme.colors.textPrimary
                font.pointSize: ScreenUtil.spFont(15)
            }
            ThemedImage {
                visible: parent.current
                anchors.right: parent.right
                anchors.rightMargin: 16
                anchors.verticalCenter: parent.verticalCenter
                width: 18
                height: 18
                source: "assets/image/svg/icon_sheet_select.svg"
                tint: AppTheme.colors.textPrimary
            }
            TapHandler {
                onTapped: {
                    var form = root.controller
                    Router.closeBottomSheet()
                    form.chooseInternalAccountType(index, form.inputTextOf(index))
                }
            }
        }
    }
}

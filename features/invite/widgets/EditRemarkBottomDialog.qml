import QtQuick
import App

// The edit-remark sheet: the remark (at most 20 characters) and Confirm, enabled while not empty.
Item {
    id: root
    property int codeIndex: -1
    property string initialRemark

    objectName: "editRemarkBottomDialog"
    width: parent ? parent.width : ScreenUtil.screenWidth
    implicitHeight: column.height + 24
    height: implicitHeight

    EditRemarkSheetState {
        id: sheet
        codeIndex: root.codeIndex
        Component.onCompleted: setRemark(root.initialRemark)
    }

    Column {
        id: column
        x: 12
        width: parent.width - 24
        Rectangle {
            width: parent.width
            height: 44
            radius: 6
            color: AppTheme.colors.inputBg
            TextInput {
                id: remark
                objectName: "editRemarkInput"
                x: 12
                width: parent.width - 90
                anchors.verticalCenter: parent.verticalCenter
                text: sheet.remark
                maximumLength: 20
                color: AppTheme.colors.textPrimary
                font.pointSize: ScreenUtil.pxFont(14)
                onTextEdited: sheet.setRemark(text)
                StyledText {
                    pixelSize: 14
                    visible: remark.text.length === 0
                    text: Lt.text("withdraw_input_note_hint")
                    color: AppTheme.colors.textHintColor
                }
            }
            Row {
                anchors.right: parent.right
                anchors.rightMargin: 8
                anchors.verticalCenter: parent.verticalCenter
                spacing: 6
                StyledText {
                    objectName: "editRemarkCounter"
                    anchors.verticalCenter: parent.verticalCenter
                    text: sheet.remarkLength + "/20"
                    pixelSize: 12
                    color: AppTheme.colors.textTertiary
                }
                CustomInkWell {
                    objectName: "editRemarkClear"
                    visible: sheet.remarkLength > 0
                    width: 20
                    height: 20
                    onTap: sheet.setRemark("")
                    ThemedImage { anchors.fill: parent; source: "assets/images/icon_clear_search.svg" }
                }
            }
        }
        Item { width: 1; height: 40 }
        XTextButton {
            backgroundColor: AppTheme.colors.btnPrimary
            objectName: "editRemarkConfirm"
            width: parent.width
            height: 44
            enabled: sheet.canConfirm
            opacity: sheet.canConfirm ? 1 : 0.4
            onPressed: sheet.confirm()
            StyledText { pixelSize: 14; text: Lt.text("sure"); weight: "medium"; color: AppTheme.colors.textOnBtn }
        }
    }
}

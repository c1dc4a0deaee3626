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

    AppToolbar {
        id: title
        objectName: "financeBonusGetBar"
        width: parent.width
        includeStatusBar: false
        // The title at the left, the close icon at the right, both 16 in.
        leading: Component {
            Item {
                width: heading.implicitWidth + 16
                height: heading.implicitHeight
                Text { id: heading; x: 16; textFormat: Text.PlainText; text: Lt.text("finance_bonus_claim"); color: AppTheme.colors.textPrimary; font.pointSize: ScreenUtil.spFont(16); font.weight: Font.Medium }
            }
        }
        trailing: Component {
            Item {
                width: 24 + 16
                height: 24
                ThemedImage {
                    objectName: "financeBonusGetClose"
                    width: 24
                    height: 24
                    source: "assets/images/icon_close_dialog.svg"
                    TapHandler { onTapped: Router.closeBottomSheet() }
                }
            }
        }
    }
    // The body: field, error and hint from the top; the button centred in the height left under them.
    Item {
        id: body
        objectName: "financeBonusGetBody"
        x: 16
        y: title.height + 16
        width: parent.width - 32
        height: 212
        Column {
            id: fields
            width: parent.width
            spacing: 8
            Rectangle {
                width: parent.width
                height: 44
                radius: 4
                color: AppTheme.colors.inputBg
                AppTextField {
                    id: field
                    objectName: "financeBonusCodeFieldBox"
                    inputItem.objectName: "financeBonusCodeField"
                    x: 12
                    width: parent.width - 24
                    anchors.verticalCenter: parent.verticalCenter
                    maxLength: 20
                    color: AppTheme.colors.textPrimary
                    font.pointSize: ScreenUtil.spFont(14)
                    hintText: Lt.text("finance_bonus_claim_placeholder")
                    hintColor: AppTheme.colors.textTertiary
                    onChanged: (t) => { if (root.ctrl) root.ctrl.code = t }
                    Connections {
                        target: field.inputItem
                        function onCursorPositionChanged() { if (root.ctrl) root.ctrl.edited() }
                    }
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
            Text { objectName: "financeBonusGetHint"; textFormat: Text.PlainText; width: parent.width; maximumLineCount: 2; wrapMode: Text.Wrap; text: Lt.text("finance_bonus_claim_hint"); color: AppTheme.colors.textSecondary; font.pointSize: ScreenUtil.spFont(11) }
        }
        Item {
            objectName: "financeBonusGetButtonArea"
            anchors.top: fields.bottom
            anchors.topMargin: 24
            anchors.bottom: parent.bottom
            width: parent.width
            XTextButton {
                objectName: "financeBonusGetButton"
                anchors.verticalCenter: parent.verticalCenter
                // The primary button: black in the light theme, teal in the dark one; faint while disabled.
                readonly property color primary: AppTheme.isDarkMode ? "#00ADCB" : AppTheme.colors.blackWhite
                width: parent.width
                radius: 6
                enabled: root.ctrl && root.ctrl.enabled
                backgroundColor: enabled ? primary : Qt.rgba(primary.r, primary.g, primary.b, 0.2)
                disabledColor: Qt.rgba(primary.r, primary.g, primary.b, 0.2)
                onPressed: root.ctrl.get()
                Text { textFormat: Text.PlainText; text: Lt.text("finance_bonus_claim_now"); color: AppTheme.colors.textOnButton; font.pointSize: ScreenUtil.spFont(14) }
            }
        }
    }
}

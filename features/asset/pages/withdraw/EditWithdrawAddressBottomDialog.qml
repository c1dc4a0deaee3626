import QtQuick
import App
import App.features.asset

// Renames an address-book entry: its fixed data, then the remark and Save.
Column {
    id: root
    objectName: "editWithdrawAddressSheet"
    property var entry: ({})
    property QtObject ctl: WithdrawServices.make("editAddress", root, entry)
    width: parent ? parent.width : 375
    spacing: 12
    bottomPadding: 16

    Repeater {
        model: root.ctl ? root.ctl.rows : []
        Item {
            required property var modelData
            required property int index
            x: 16
            width: root.width - 32
            height: Math.max(l.height, v.height)
            Text {
                id: l
                textFormat: Text.PlainText
                text: modelData.label
                color: AppTheme.colors.textSecondary
                font.pointSize: ScreenUtil.spFont(13)
            }
            FontMetrics {
                id: fm
                font.pointSize: ScreenUtil.spFont(13)
            }
            // Two lines at most; a value longer than two lines shrinks to fit them.
            Text {
                id: v
                objectName: "editWithdrawAddressValue" + index
                anchors.right: parent.right
                width: parent.width - l.width - 20
                height: Math.ceil(fm.lineSpacing * (fm.advanceWidth(modelData.value) > width ? 2 : 1))
                horizontalAlignment: Text.AlignRight
                verticalAlignment: Text.AlignVCenter
                wrapMode: Text.WrapAnywhere
                maximumLineCount: 2
                fontSizeMode: Text.Fit
                minimumPointSize: ScreenUtil.spFont(8)
                textFormat: Text.PlainText
                text: modelData.value
                color: AppTheme.colors.textPrimary
                font.pointSize: ScreenUtil.spFont(13)
            }
        }
    }
    Rectangle {
        x: 16
        width: root.width - 32
        height: 45
        radius: 8
        color: AppTheme.colors.inputBg
        TextInput {
            id: note
            objectName: "editWithdrawAddressNote"
            x: 12
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width - 24
            // Twenty characters, not UTF-16 units: an emoji counts once and a paste never splits one.
            maximumLength: 40
            clip: true
            text: root.ctl ? root.ctl.name : ""
            color: AppTheme.colors.textPrimary
            font.pointSize: ScreenUtil.spFont(14)
            // An edit past the limit keeps the text it had and only what fits of the insertion.
            property string accepted
            onTextChanged: {
                if (!root.ctl)
                    return
                const kept = root.ctl.keepRemark(accepted, text, cursorPosition)
                accepted = kept.text
                if (kept.text !== text) {
                    text = kept.text
                    if (kept.cursor >= 0)
                        cursorPosition = kept.cursor
                } else {
                    root.ctl.edit(text)
                }
            }
            Text {
                visible: !note.text
                text: Lt.text("withdraw_input_note_hint")
                color: AppTheme.colors.textTertiary
                font: note.font
            }
        }
    }
    XTextButton {
        objectName: "editWithdrawAddressSave"
        x: 16
        width: root.width - 32
        height: 44
        enabled: !!root.ctl && root.ctl.saveEnabled
        backgroundColor: AppTheme.colors.btnPrimary
        onPressed: root.ctl.save(note.text)
        Text {
            text: Lt.text("save")
            color: AppTheme.colors.textOnButton
            font.pointSize: ScreenUtil.spFont(15)
        }
    }
}

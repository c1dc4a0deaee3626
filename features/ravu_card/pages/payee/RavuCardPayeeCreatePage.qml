import QtQuick
import App

// "/ravuCard/payee/create": the payee's identity, bank card and contact; Next step goes on to the
// documents. Opened with a payee's map it edits that payee.
BasePage {
    id: page

    property string routeName
    property var routeParameters: ({})
    property var routeArguments: ({})
    readonly property var ctl: page.safeController

    objectName: "ravuCardPayeeCreatePage"
    controllerType: "ravuCardPayeeCreateLogic"

    Component.onCompleted: if (page.ctl) page.ctl.start(page.routeArguments)

    appBar: Component { AppToolbar { objectName: "ravuPayeeFormTitle"; title: Lt.text(page.ctl && page.ctl.isEdit ? "ravu_payee_edit_title" : "ravu_payee_add_title") } }

    Flickable {
        anchors.fill: parent
        anchors.bottomMargin: nextBar.height
        contentHeight: rows.y + rows.height + ScreenUtil.h(60)
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        Column {
            id: rows
            x: 16
            y: 8
            width: parent.width - 32
            spacing: 14
            Repeater {
                model: page.ctl ? page.ctl.formItems : []
                delegate: Item {
                    id: row
                    required property var modelData
                    width: rows.width
                    height: row.modelData.kind === "input" ? inputColumn.height : row.modelData.kind === "switcher" ? 40 : hintRow.height
                    Column {
                        id: inputColumn
                        visible: row.modelData.kind === "input"
                        width: parent.width
                        spacing: 6
                        StyledText { text: row.modelData.title || ""; color: AppTheme.colors.textPrimary; weight: "medium" }
                        Rectangle {
                            width: parent.width
                            height: 44
                            radius: 8
                            color: AppTheme.colors.inputBg
                            TextInput {
                                id: field
                                objectName: "ravuPayeeField_" + (row.modelData.key || "")
                                x: 12
                                width: parent.width - 24
                                anchors.verticalCenter: parent.verticalCenter
                                clip: true
                                text: row.modelData.text || ""
                                maximumLength: row.modelData.maxLength || 200
                                inputMethodHints: row.modelData.digits ? Qt.ImhDigitsOnly : Qt.ImhNone
                                EnterKey.type: Qt.EnterKeyDone
                                onAccepted: field.focus = false
                                color: AppTheme.colors.textPrimary
                                font.family: AppTheme.fontFamily
                                font.pixelSize: ScreenUtil.sp(14)
                                onTextEdited: {
                                    // Digits only for numbers, letters and spaces only for the English name.
                                    const kept = row.modelData.digits ? text.replace(/[^0-9]/g, "")
                                               : row.modelData.key === "firstName" ? text.replace(/[^a-zA-Z\s]/g, "") : text
                                    if (kept !== text)
                                        text = kept
                                    page.ctl.setText(row.modelData.key, kept)
                                }
                                onCursorPositionChanged: if (activeFocus) page.ctl.setText(row.modelData.key, text)
                                StyledText { visible: field.text.length === 0; text: row.modelData.subTitle || ""; color: AppTheme.colors.textTertiary; pixelSize: ScreenUtil.sp(14); width: parent.width; elide: Text.ElideRight }
                            }
                        }
                        StyledText {
                            objectName: "ravuPayeeError_" + (row.modelData.key || "")
                            visible: text.length > 0
                            text: page.ctl && row.modelData.kind === "input" && page.ctl.revision >= 0 ? page.ctl.errorOf(row.modelData.key) : ""
                            color: AppTheme.colors.errorDefault
                            pixelSize: ScreenUtil.sp(12)
                        }
                    }
                    Item {
                        visible: row.modelData.kind === "switcher"
                        anchors.fill: parent
                        StyledText { anchors.verticalCenter: parent.verticalCenter; text: row.modelData.title || ""; color: AppTheme.colors.textPrimary }
                        ToggleSwitch {
                            objectName: "ravuPayeeDefaultSwitch"
                            anchors.right: parent.right
                            anchors.verticalCenter: parent.verticalCenter
                            value: !!row.modelData.value
                            onToggle: function(v) { page.ctl.isDefaultOn = v }
                        }
                    }
                    Row {
                        id: hintRow
                        visible: row.modelData.kind === "hint"
                        width: parent.width
                        spacing: 6
                        ThemedImage { width: 14; height: 14; y: 2; source: row.modelData.icon || "" }
                        StyledText { width: parent.width - 20; wrapMode: Text.Wrap; text: row.modelData.kind === "hint" ? row.modelData.title : ""; pixelSize: ScreenUtil.sp(12); color: AppTheme.colors.textSecondary }
                    }
                }
            }
        }
    }

    Item {
        id: nextBar
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: 72
        XTextButton {
            objectName: "ravuPayeeNext"
            x: 16
            y: 12
            width: parent.width - 32
            opacity: page.ctl && page.ctl.canNext ? 1 : 0.59
            backgroundColor: AppTheme.colors.btnPrimary
            onPressed: if (page.ctl) page.ctl.next()
            StyledText { text: Lt.text("next"); color: AppTheme.colors.textOnButton; pixelSize: ScreenUtil.sp(15); weight: "medium" }
        }
    }
}

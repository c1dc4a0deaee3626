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
            objectName: "ravuPayeeFormRows"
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
                    RavuCardFormItemWidget {
                        id: inputColumn
                        objectName: "ravuPayee_" + (row.modelData.key || "")
                        visible: row.modelData.kind === "input"
                        width: parent.width
                        title: row.modelData.title || ""
                        subTitle: row.modelData.subTitle || ""
                        text: row.modelData.text || ""
                        maxLength: row.modelData.maxLength || 200
                        // Digits only for numbers, letters and spaces only for the English name.
                        allowed: row.modelData.digits ? "0-9" : row.modelData.key === "firstName" ? "a-zA-Z\\s" : ""
                        keyboardType: row.modelData.digits ? "number" : "text"
                        textInputAction: "done"
                        error: page.ctl && row.modelData.kind === "input" && page.ctl.revision >= 0 ? page.ctl.errorOf(row.modelData.key) : ""
                        onEdited: (text) => page.ctl.setText(row.modelData.key, text)
                        onCursorMoved: page.ctl.setText(row.modelData.key, inputColumn.currentText)
                    }
                    Item {
                        visible: row.modelData.kind === "switcher"
                        anchors.fill: parent
                        StyledText { pixelSize: 14; anchors.verticalCenter: parent.verticalCenter; text: row.modelData.title || ""; color: AppTheme.colors.textPrimary }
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
                        StyledText { width: parent.width - 20; wrapMode: Text.Wrap; text: row.modelData.kind === "hint" ? row.modelData.title : ""; pixelSize: 12; color: AppTheme.colors.textSecondary }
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
            StyledText { text: Lt.text("next"); color: AppTheme.colors.textOnButton; pixelSize: 15; weight: "medium" }
        }
    }
}

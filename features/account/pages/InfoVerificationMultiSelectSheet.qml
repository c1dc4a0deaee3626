import QtQuick
import App
import App.features.account

// The coin (kind 0) or trading-pair (kind 1) picker of the questionnaire: search, the options with
// their marks and "Confirm", which closes the sheet with the selection (at most 10).
Item {
    id: sheet
    property int kind: 0
    property var selected: []

    objectName: "infoVerificationMultiSelectSheet"
    width: parent ? parent.width : 375
    height: parent ? parent.height : 690
    implicitHeight: 690

    InfoVerificationSheetState {
        id: state
        kind: sheet.kind
    }
    Component.onCompleted: state.start(sheet.selected)

    SearchBox {
        id: search
        objectName: "optionSearch"
        x: 16
        y: 8
        width: parent.width - 32
        height: 40
        radius: 20
        maxLength: 32
        inputMethodHints: Qt.ImhNoPredictiveText | Qt.ImhNoAutoUppercase
        hintText: Lt.text("search")
        onTextChanged: {
            const clean = state.filterInput(search.text)
            if (clean !== search.text) {
                search.text = clean
                return
            }
            state.query = clean
        }
    }

    ListView {
        id: list
        objectName: "optionList"
        x: 16
        anchors.top: search.bottom
        anchors.topMargin: 8
        anchors.bottom: confirm.top
        anchors.bottomMargin: 8
        width: parent.width - 32
        clip: true
        model: state.rows
        visible: count > 0
        delegate: Item {
            id: row
            required property var modelData
            required property int index
            objectName: "optionRow"
            width: list.width
            // 14 above and below the row's content: the 36 coin mark, or a pair's line of text.
            height: (sheet.kind === 0 ? 36 : rowLabel.implicitHeight) + 28
            Row {
                anchors.verticalCenter: parent.verticalCenter
                spacing: 12
                CoinMark {
                    visible: sheet.kind === 0
                    code: row.modelData.code
                    logo: row.modelData.logo
                    size: 36
                }
                StyledText {
                    id: rowLabel
                    anchors.verticalCenter: parent.verticalCenter
                    text: row.modelData.label
                    weight: "medium"
                    pixelSize: 15
                    color: AppTheme.colors.textPrimary
                }
            }
            ThemedImage {
                objectName: "optionSelectedMark"
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                width: 20
                height: 20
                visible: row.modelData.selected
                source: AppThemeData.asset("assets/images/account/coin_symbol_selected.svg")
            }
            Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 0.5; color: AppTheme.colors.dividerColor }
            MouseArea { anchors.fill: parent; onClicked: state._toggle(row.modelData.code) }
        }
    }
    EmptyDataWidget {
        objectName: "optionEmpty"
        anchors.centerIn: list
        visible: list.count === 0
    }

    AuthButton {
        id: confirm
        objectName: "optionConfirm"
        x: 16
        width: parent.width - 32
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 12
        text: Lt.text("sure")
        onPressed: state.confirm()
    }
}

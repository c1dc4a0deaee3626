import QtQuick
import App
import App.features.asset

// The shared currency sheet: a search box (ASCII letters and digits, 20 at most) over the
// currency service's coins, "All Assets" first while nothing is searched.
Item {
    id: root
    objectName: "selectCurrencyBottomDialog"
    property string currency: ""
    implicitHeight: 600
    width: parent ? parent.width : 375
    height: parent ? parent.height : implicitHeight

    SelectCurrencyController { id: sheet; currency: root.currency; isFocused: search.field.activeFocus }

    Row {
        id: header
        x: 16
        y: 12
        spacing: 12
        SearchBox {
            id: search
            objectName: "selectCurrencySearch"
            width: root.width - (sheet.isFocused ? 160 : 64)
            maxLength: 20
            // ASCII letters and digits only.
            inputFormatters: [{ formatText: (old, t) => t.replace(/[^A-Za-z0-9]/g, "") }]
            inputMethodHints: Qt.ImhNoPredictiveText
            textInputAction: Qt.EnterKeySearch
            Behavior on width { NumberAnimation { duration: 200 } }
            onChanged: function(text) { sheet.searchText = text }
            onClear: sheet.clearSearch()
        }
        Text {
            objectName: "selectCurrencyCancel"
            visible: sheet.isFocused
            anchors.verticalCenter: parent.verticalCenter
            text: Lt.text("cancel")
            color: AppTheme.colors.textPrimary
            font.pointSize: ScreenUtil.spFont(14)
            TapHandler { onTapped: search.field.focus = false }
        }
    }

    EmptyDataWidget {
        objectName: "selectCurrencyEmpty"
        visible: sheet.rows.length === 0
        anchors.top: header.bottom
        anchors.topMargin: 40
        width: parent.width
        message: Lt.text("no_data")
    }

    ListView {
        id: list
        objectName: "selectCurrencyList"
        anchors.top: header.bottom
        anchors.topMargin: 8
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        clip: true
        model: sheet.rows
        delegate: Item {
            required property var modelData
            required property int index
            objectName: "selectCurrencyRow_" + (modelData.currency === "" ? "all" : modelData.currency)
            width: list.width
            height: 48
            Text {
                x: 16
                anchors.verticalCenter: parent.verticalCenter
                textFormat: Text.PlainText
                text: modelData.name
                color: modelData.selected ? AppTheme.colors.btnPrimary : AppTheme.colors.textPrimary
                font.pointSize: ScreenUtil.spFont(15)
            }
            ThemedImage {
                objectName: "selectCurrencyCheck_" + (modelData.currency === "" ? "all" : modelData.currency)
                visible: modelData.selected
                anchors.right: parent.right
                anchors.rightMargin: 16
                anchors.verticalCenter: parent.verticalCenter
                width: 18
                height: 18
                source: "assets/image/svg/icon_sheet_select.svg"
                tint: AppTheme.colors.btnPrimary
            }
            TapHandler { onTapped: sheet.pick(modelData.currency) }
        }
    }
}

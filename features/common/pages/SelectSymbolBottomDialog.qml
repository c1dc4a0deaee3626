import QtQuick
import App
import App.features.common

// The "Select Trading Pair" sheet's content: a search box and the pairs (All Pairs first while no
// keyword is typed, when asked for). A tap closes the sheet with the row's value.
StatelessLifecycleWidget {
    id: root

    property string selectedSymbol
    property string quoteCurrency
    property bool showAll: true
    readonly property alias sheetState: sheet

    objectName: "selectSymbolBottomDialog"
    implicitHeight: ScreenUtil.sh(0.85)

    Rectangle {
        objectName: "selectSymbolBottomDialogBackground"
        anchors.fill: parent
        color: AppTheme.colors.dialogBackground
    }

    SelectSymbolSheetState {
        id: sheet
        selectedSymbol: root.selectedSymbol
        quoteCurrency: root.quoteCurrency
        showAll: root.showAll
    }

    Rectangle {
        id: searchArea
        width: parent.width
        height: search.height + 2 * ScreenUtil.h(8)
        color: AppTheme.colors.dialogBackground
        SearchBox {
            id: search
            objectName: "selectSymbolSearch"
            x: ScreenUtil.w(16)
            y: ScreenUtil.h(8)
            width: parent.width - 2 * ScreenUtil.w(16)
            backgroundColor: AppTheme.colors.inputBg
            inputMethodHints: Qt.ImhNoPredictiveText | Qt.ImhSensitiveData
            textInputAction: Qt.EnterKeySearch
            field.inputItem.validator: RegularExpressionValidator { regularExpression: /[A-Za-z0-9]{0,20}/ }
            onChanged: (text) => sheet.searchChanged(text)
            onClear: sheet.searchCleared()
        }
    }

    ListView {
        objectName: "selectSymbolList"
        anchors.top: searchArea.bottom
        anchors.bottom: parent.bottom
        width: parent.width
        clip: true
        visible: !sheet.isEmpty
        model: sheet.model
        delegate: CustomInkWell {
            id: row
            required property string value
            required property string label
            required property bool selected
            required property int index
            objectName: "symbolRow_" + (row.value.length > 0 ? row.value : "all")
            width: ListView.view.width
            height: ScreenUtil.h(56)
            onTap: sheet.choose(row.index)
            Text {
                x: ScreenUtil.w(16)
                anchors.verticalCenter: parent.verticalCenter
                textFormat: Text.PlainText
                text: row.label
                color: row.selected ? AppTheme.colors.btnPrimary : AppTheme.colors.textPrimary
                font.family: AppTheme.fontFamily
                font.pointSize: ScreenUtil.spFont(16)
            }
            SafeSvgAsset {
                visible: row.selected
                anchors.right: parent.right
                anchors.rightMargin: ScreenUtil.w(16)
                anchors.verticalCenter: parent.verticalCenter
                width: ScreenUtil.w(12)
                height: ScreenUtil.w(12)
                path: "assets/image/svg/icon_sheet_select.svg"
                colorFilter: AppTheme.colors.white78
            }
        }
    }

    EmptyDataWidget {
        anchors.top: searchArea.bottom
        anchors.horizontalCenter: parent.horizontalCenter
        visible: sheet.isEmpty
    }
}

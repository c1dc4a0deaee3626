import QtQuick
import App
import App.features.trade

// The pair picker: a search box, "All Pairs" while the search is empty, and the matching pairs; a
// choice closes the sheet with {symbol} (empty for all pairs).
Rectangle {
    id: root
    property string selectedSymbol: ""
    /// The pairs on offer, from the opener; every cached pair when not given.
    property var configs
    // Handed in by the sheet it is opened in.
    property bool enableDrag: true
    property bool isScrollControlled: true
    property color backgroundColor: "transparent"
    readonly property SpotSymbolSelectDialogState state: pickerState

    objectName: "spotSymbolSelectDialog"
    width: parent ? parent.width : 375
    // The content rises above the keyboard.
    property real keyboardInset: Qt.inputMethod.visible ? Qt.inputMethod.keyboardRectangle.height : 0
    Behavior on keyboardInset { NumberAnimation { duration: 50 } }
    implicitHeight: ScreenUtil.screenHeight * 0.75 + root.keyboardInset
    color: AppTheme.colors.bgCommonPrimary
    radius: ScreenUtil.r(10)

    // Squares off the lower corners.
    Rectangle {
        anchors.bottom: parent.bottom
        width: parent.width
        height: parent.radius
        color: parent.color
    }

    SpotSymbolSelectDialogState {
        id: pickerState
        Component.onCompleted: {
            setConfigsValue(root.configs)
            selectedSymbol = root.selectedSymbol
        }
    }

    Item {
        id: bar
        width: parent.width
        height: ScreenUtil.h(54)
        Text {
            x: ScreenUtil.w(16)
            anchors.verticalCenter: parent.verticalCenter
            text: Lt.text("spot_search_symbol")
            color: AppTheme.colors.textPrimary
            font.pointSize: ScreenUtil.pxFont(16)
            font.weight: Font.Medium
        }
        Item {
            anchors.right: parent.right
            width: ScreenUtil.w(56); height: ScreenUtil.h(54)
            SafeSvgAsset { anchors.centerIn: parent; width: ScreenUtil.w(24); height: ScreenUtil.w(24); path: "assets/images/icon_close_dialog.svg" }
            MouseArea { anchors.fill: parent; onClicked: Router.closeBottomSheet() }
        }
    }
    Rectangle { id: line; anchors.top: bar.bottom; width: parent.width; height: 0.5; color: AppTheme.colors.dividerColor }
    Rectangle {
        id: search
        objectName: "symbolSearchBox"
        anchors.top: line.bottom
        anchors.topMargin: ScreenUtil.h(12)
        x: ScreenUtil.w(16)
        width: parent.width - 2 * ScreenUtil.w(16)
        height: ScreenUtil.h(34)
        radius: ScreenUtil.r(17)
        color: AppTheme.colors.inputBackground
        Row {
            x: ScreenUtil.w(12)
            anchors.verticalCenter: parent.verticalCenter
            spacing: ScreenUtil.w(8)
            SafeSvgAsset { anchors.verticalCenter: parent.verticalCenter; width: ScreenUtil.w(14); height: ScreenUtil.w(14); path: "assets/images/trade/search.svg" }
            TextInput {
                id: input
                objectName: "symbolSearch"
                anchors.verticalCenter: parent.verticalCenter
                width: search.width - ScreenUtil.w(12) - ScreenUtil.w(14) - ScreenUtil.w(8) - ScreenUtil.w(40)
                clip: true
                color: AppTheme.colors.textPrimary
                font.pointSize: ScreenUtil.pxFont(12)
                onTextChanged: pickerState.search = text
                Text {
                    visible: input.text.length === 0
                    text: Lt.text("spot_search_symbol")
                    color: AppTheme.colors.textSecondary
                    font.pointSize: ScreenUtil.pxFont(12)
                }
            }
        }
        SafeSvgAsset {
            objectName: "symbolSearchClear"
            visible: input.text.length > 0
            anchors.right: parent.right
            anchors.rightMargin: ScreenUtil.w(8)
            anchors.verticalCenter: parent.verticalCenter
            width: ScreenUtil.w(24); height: ScreenUtil.w(24)
            path: "assets/images/icon_close_dialog.svg"
            MouseArea { anchors.fill: parent; onClicked: input.text = "" }
        }
    }

    component Choice: Item {
        property string label
        property bool ticked: false
        signal chosen()
        width: root.width
        // Padded 16 all round.
        implicitHeight: choiceText.implicitHeight + 2 * ScreenUtil.h(16)
        Text {
            id: choiceText
            objectName: "choiceText"
            x: ScreenUtil.w(16)
            anchors.verticalCenter: parent.verticalCenter
            textFormat: Text.PlainText
            text: parent.label
            color: AppTheme.colors.textPrimary
            font.pointSize: ScreenUtil.pxFont(16)
        }
        SafeSvgAsset {
            visible: parent.ticked
            anchors.right: parent.right
            anchors.rightMargin: ScreenUtil.w(16)
            anchors.verticalCenter: parent.verticalCenter
            width: ScreenUtil.w(12); height: ScreenUtil.w(12)
            path: "assets/image/svg/icon_sheet_select.svg"
            colorFilter: AppTheme.colors.textPrimary
        }
        MouseArea { anchors.fill: parent; onClicked: parent.chosen() }
    }

    Choice {
        id: allPairs
        objectName: "allPairsRow"
        anchors.top: search.bottom
        anchors.topMargin: ScreenUtil.h(16)
        visible: pickerState.isSearchEmpty
        height: visible ? implicitHeight : 0
        label: Lt.text("spot_all_symbol")
        ticked: pickerState.selectedSymbol.length === 0
        onChosen: Router.closeBottomSheet({ symbol: "" })
    }
    ListView {
        id: list
        objectName: "symbolList"
        anchors.top: allPairs.bottom
        anchors.bottom: parent.bottom
        anchors.bottomMargin: root.keyboardInset
        width: parent.width
        clip: true
        model: pickerState.model
        currentIndex: -1
        highlightFollowsCurrentItem: false
        delegate: Choice {
            required property var item
            objectName: "symbolRow"
            label: item.name.length > 0 ? item.name : Lt.text("spot_all_symbol")
            ticked: item.selected
            onChosen: Router.closeBottomSheet({ symbol: item.symbol })
        }
        EmptyDataWidget { visible: list.count === 0 }
    }
}

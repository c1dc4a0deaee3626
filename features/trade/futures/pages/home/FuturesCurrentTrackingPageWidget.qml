import QtQuick
import QtQuick.Layouts
import App
import App.features.trade

// The copy-trade orders view of the positions panel: "Summary"/"Details", "Hide Other Symbols"
// and one cell per shown order with its close-all, or TP/SL and market close.
Item {
    id: root
    objectName: "futuresCurrentTrackingPage"
    property int marketType: 2
    property FuturesCurrentTrackingPageWidgetState pageState: FuturesCurrentTrackingPageWidgetState { marketType: root.marketType }
    signal symbolTapped(string symbol)
    implicitWidth: 375
    implicitHeight: column.implicitHeight
    readonly property var cards: root.pageState.cards

    Connections {
        target: root.pageState
        function onSymbolTapped(symbol) { root.symbolTapped(symbol) }
    }
    // The first view change waits a moment after the page is shown.
    Timer { interval: 100; running: true; onTriggered: root.pageState.changeListType(root.pageState.listType) }

    component Figure: Column {
        id: fig
        property string title
        property string value
        property color valueColor: AppTheme.colors.textPrimary
        property int align: Text.AlignLeft
        property bool dotted: false
        signal titleTapped()
        spacing: 2
        Text {
            anchors.left: fig.align === Text.AlignLeft ? parent.left : undefined
            anchors.right: fig.align === Text.AlignRight ? parent.right : undefined
            anchors.horizontalCenter: fig.align === Text.AlignHCenter ? parent.horizontalCenter : undefined
            textFormat: Text.PlainText
            text: fig.title
            font.pointSize: ScreenUtil.spFont(10)
            color: AppTheme.colors.textSecondary
            DashedUnderlinePainter {
                visible: fig.dotted
                anchors.top: parent.bottom
                count: Math.max(0, Math.floor(parent.width / 4))
                dashWidth: 2
                dashSpace: 2
                color: AppTheme.colors.textSecondary
            }
            TapHandler { enabled: fig.dotted; onTapped: fig.titleTapped() }
        }
        Text {
            anchors.left: fig.align === Text.AlignLeft ? parent.left : undefined
            anchors.right: fig.align === Text.AlignRight ? parent.right : undefined
            anchors.horizontalCenter: fig.align === Text.AlignHCenter ? parent.horizontalCenter : undefined
            textFormat: Text.PlainText
            text: fig.value
            font.pointSize: ScreenUtil.spFont(12)
            font.weight: Font.Medium
            color: fig.valueColor
        }
    }

    component ActionButton: Rectangle {
        id: action
        property string label
        signal tapped()
        implicitHeight: 30
        radius: 15
        color: "transparent"
        border.width: 1
        border.color: AppTheme.colors.dividerColor
        Text {
            anchors.centerIn: parent
            width: parent.width - 8
            horizontalAlignment: Text.AlignHCenter
            elide: Text.ElideRight
            textFormat: Text.PlainText
            text: action.label
            font.pointSize: ScreenUtil.spFont(12)
            color: AppTheme.colors.textPrimary
        }
        TapHandler { onTapped: action.tapped() }
    }

    ColumnLayout {
        id: column
        width: parent.width
        spacing: 0

        Item {
            Layout.fillWidth: true
            Layout.preferredHeight: 44
            Row {
                anchors.verticalCenter: parent.verticalCenter
                x: 16
                spacing: 8
                Repeater {
                    model: [{ "key": "futures_summary", "kind": 1 }, { "key": "futures_details", "kind": 0 }]
                    delegate: Rectangle {
                        required property var modelData
                        readonly property bool selected: root.pageState.listType === modelData.kind
                        objectName: "trackingView_" + modelData.kind
                        implicitWidth: viewText.implicitWidth + 20
                        implicitHeight: 26
                        radius: 13
                        color: selected ? AppTheme.colors.btnSecondary : "transparent"
                        Text {
                            id: viewText
                            anchors.centerIn: parent
                            textFormat: Text.PlainText
                            text: Lt.text(parent.modelData.key)
                            font.pointSize: ScreenUtil.spFont(12)
                            font.weight: parent.selected ? Font.Bold : Font.Normal
                            color: parent.selected ? AppTheme.colors.textPrimary : AppTheme.colors.textSecondary
                        }
                        TapHandler { onTapped: root.pageState.changeListType(parent.modelData.kind) }
                    }
                }
            }
            Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 1; color: AppTheme.colors.dividerColor }
        }

        Item {
            Layout.fillWidth: true
            Layout.preferredHeight: 42
            AppCheckboxView {
                objectName: "trackingHideOthers"
                anchors.verticalCenter: parent.verticalCenter
                x: 16
                checked: root.pageState.hideOthers
                label: Lt.text("futures_hidden_contract_other")
                onChanged: (v) => root.pageState.hideOthers = v
            }
        }

        EmptyDataWidget {
            objectName: "trackingEmpty"
            visible: root.pageState.count === 0
            Layout.fillWidth: true
            message: Lt.text("no_orders")
        }

        // A count model read by index: a new price changes the cells' texts in place.
        Repeater {
            model: root.pageState.count
            delegate: Rectangle {
                id: cell
                required property int index
                readonly property var modelData: root.cards[cell.index] ?? ({})
                objectName: "trackingCell_" + index
                Layout.fillWidth: true
                Layout.preferredHeight: cellColumn.implicitHeight + 10
                color: AppTheme.colors.bgCommonPrimary
                Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 1; color: AppTheme.colors.dividerColor }
                ColumnLayout {
                    id: cellColumn
                    x: 16
                    width: parent.width - 32
                    spacing: 8
                    RowLayout {
                        Layout.preferredHeight: 40
                        spacing: 6
                        Rectangle {
                            implicitWidth: Math.max(16, sideBadge.implicitWidth + 6); implicitHeight: 16; radius: 2
                            color: cell.modelData.isLong ? AppTheme.colors.positive : AppTheme.colors.negative
                            Text { id: sideBadge; anchors.centerIn: parent; textFormat: Text.PlainText; text: cell.modelData.sideText; font.pointSize: ScreenUtil.spFont(9); color: AppTheme.colors.textWhiteFixed }
                        }
                        Text {
                            objectName: "trackingName_" + cell.index
                            textFormat: Text.PlainText
                            text: cell.modelData.name
                            font.pointSize: ScreenUtil.spFont(14)
                            font.weight: Font.DemiBold
                            color: AppTheme.colors.textPrimary
                            TapHandler { onTapped: root.pageState.tapSymbol(cell.index) }
                        }
                        Rectangle {
                            implicitWidth: modeLabel.implicitWidth + 8; implicitHeight: 16; radius: 2
                            color: AppTheme.colors.cardBg1
                            Text { id: modeLabel; anchors.centerIn: parent; textFormat: Text.PlainText; text: cell.modelData.modeText; font.pointSize: ScreenUtil.spFont(10); color: AppTheme.colors.textSecondary }
                        }
                        Rectangle {
                            objectName: "trackingNickname_" + cell.index
                            visible: cell.modelData.showNickname && cell.modelData.nickname.length > 0
                            implicitWidth: nickLabel.implicitWidth + 8; implicitHeight: 16; radius: 2
                            color: AppTheme.colors.bgTagGrey
                            Text { id: nickLabel; anchors.centerIn: parent; textFormat: Text.PlainText; text: cell.modelData.nickname; font.pointSize: ScreenUtil.spFont(10); color: AppTheme.colors.textSecondary }
                        }
                        Item { Layout.fillWidth: true }
                        ThemedImage {
                            objectName: "trackingShare_" + cell.index
                            Layout.preferredWidth: 16
                            Layout.preferredHeight: 16
                            source: "assets/image/svg/icon_nav_share.svg"
                            tint: AppTheme.colors.textSecondary
                            TapHandler { onTapped: root.pageState.openShare(cell.index) }
                        }
                    }
                    RowLayout {
                        Layout.fillWidth: true
                        Figure {
                            objectName: "trackingPnl_" + cell.index
                            Layout.fillWidth: true
                            title: cell.modelData.pnlTitle
                            dotted: true
                            value: cell.modelData.pnl
                            valueColor: cell.modelData.pnlRole === "negative" ? AppTheme.colors.negative : AppTheme.colors.positive
                            onTitleTapped: root.pageState.showProfitTip(cell.index)
                        }
                        Figure {
                            objectName: "trackingYield_" + cell.index
                            Layout.fillWidth: true
                            align: Text.AlignRight
                            title: Lt.text("futures_roi")
                            value: cell.modelData.yield
                            valueColor: cell.modelData.yieldRole === "negative" ? AppTheme.colors.negative : AppTheme.colors.positive
                        }
                    }
                    RowLayout {
                        Layout.fillWidth: true
                        Figure { objectName: "trackingSize_" + cell.index; Layout.fillWidth: true; Layout.preferredWidth: 1; title: cell.modelData.sizeTitle; value: cell.modelData.size }
                        Figure { Layout.fillWidth: true; Layout.preferredWidth: 1; align: Text.AlignHCenter; title: cell.modelData.entryTitle; value: cell.modelData.entry }
                        Figure { Layout.fillWidth: true; Layout.preferredWidth: 1; align: Text.AlignRight; title: cell.modelData.marginTitle; value: cell.modelData.margin }
                    }
                    RowLayout {
                        objectName: "trackingDetails_" + cell.index
                        visible: root.pageState.isDetails
                        Layout.fillWidth: true
                        Figure { objectName: "trackingTp_" + cell.index; Layout.fillWidth: true; Layout.preferredWidth: 1; title: Lt.text("futures_tp_price"); value: cell.modelData.tp }
                        Figure { objectName: "trackingSl_" + cell.index; Layout.fillWidth: true; Layout.preferredWidth: 1; align: Text.AlignHCenter; title: Lt.text("futures_sl_price"); value: cell.modelData.sl }
                        Figure { Layout.fillWidth: true; Layout.preferredWidth: 1; align: Text.AlignRight; title: Lt.text("futures_opening_time"); value: cell.modelData.openTime }
                    }
                    RowLayout {
                        Layout.fillWidth: true
                        Layout.topMargin: 2
                        Layout.bottomMargin: 10
                        spacing: 10
                        ActionButton {
                            objectName: "trackingCloseAll_" + cell.index
                            visible: !root.pageState.isDetails
                            Layout.fillWidth: true
                            Layout.maximumWidth: root.width - 42
                            label: Lt.text("futures_market_price_close_all")
                            onTapped: root.pageState.closeAll(cell.index)
                        }
                        ActionButton {
                            objectName: "trackingStopPL_" + cell.index
                            visible: root.pageState.isDetails
                            Layout.fillWidth: true
                            Layout.preferredWidth: 1
                            label: Lt.text("futures_tp_sl")
                            onTapped: root.pageState.openStopPL(cell.index)
                        }
                        ActionButton {
                            objectName: "trackingMarketClose_" + cell.index
                            visible: root.pageState.isDetails
                            Layout.fillWidth: true
                            Layout.preferredWidth: 1
                            label: Lt.text("futures_market_liq")
                            onTapped: root.pageState.marketClose(cell.index)
                        }
                    }
                }
            }
        }

        Item {
            visible: root.pageState.count > 0
            Layout.fillWidth: true
            Layout.preferredHeight: root.width
        }
    }
}

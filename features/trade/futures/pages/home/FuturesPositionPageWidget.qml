import QtQuick
import QtQuick.Layouts
import App
import App.features.trade
import App.features.account

// The positions tab: "Hide Other Symbols", "Close All Positions" and one card per shown position.
Item {
    id: root
    objectName: "futuresPositionPage"
    property int marketType: 2
    property FuturesPositionPageWidgetState pageState: FuturesPositionPageWidgetState { marketType: root.marketType }
    /// The part of the page its scroller shows, in the page's own coordinates (all of it by default):
    /// a card outside it is told its new figures only when it comes into view.
    property real viewTop: -Infinity
    property real viewBottom: Infinity
    signal symbolTapped(string symbol)
    signal closeTapped(int index)
    signal marginTapped(int index)
    signal stopPLTapped(int index)
    implicitWidth: 375
    implicitHeight: column.implicitHeight

    component Figure: Column {
        id: fig
        property string title
        property string value
        property color valueColor: AppTheme.colors.textPrimary
        property int align: Text.AlignLeft
        property bool plus: false
        property real valueSize: 12
        property real titleRoom: (root.width - 32) / 3
        /// A title with an action is underlined with a fine dotted line.
        property bool titleTappable: false
        signal plusTapped()
        signal titleTapped()
        spacing: 2
        Row {
            anchors.left: fig.align === Text.AlignLeft ? parent.left : undefined
            anchors.right: fig.align === Text.AlignRight ? parent.right : undefined
            anchors.horizontalCenter: fig.align === Text.AlignHCenter ? parent.horizontalCenter : undefined
            spacing: 4
            Text {
                id: figTitle
                objectName: fig.objectName + "Title"
                textFormat: Text.PlainText
                text: fig.title
                // One line that shrinks to fit a third of the card, down to 6 points (bounded by the card,
                // not by the cell, whose width follows its title).
                width: Math.min(implicitWidth, Math.max(0, fig.titleRoom - (fig.plus ? 16 : 0)))
                fontSizeMode: Text.HorizontalFit
                minimumPointSize: 6
                font.pointSize: ScreenUtil.spFont(10)
                color: AppTheme.colors.textSecondary
                DashedUnderlinePainter {
                    visible: fig.titleTappable
                    anchors.top: parent.bottom
                    count: fig.titleTappable ? Math.floor(figTitle.width / 4) : 0
                    dashWidth: 2
                    dashSpace: 2
                    color: AppTheme.colors.textTertiary
                }
                TapHandler {
                    enabled: fig.titleTappable
                    onTapped: fig.titleTapped()
                }
            }
            Text {
                textFormat: Text.PlainText
                objectName: "positionMarginPlus"
                visible: fig.plus
                text: "+"
                font.pointSize: ScreenUtil.spFont(12)
                font.weight: Font.Medium
                color: AppTheme.colors.textPrimary
                TapHandler { onTapped: fig.plusTapped() }
            }
        }
        Text {
            anchors.left: fig.align === Text.AlignLeft ? parent.left : undefined
            anchors.right: fig.align === Text.AlignRight ? parent.right : undefined
            anchors.horizontalCenter: fig.align === Text.AlignHCenter ? parent.horizontalCenter : undefined
            textFormat: Text.PlainText
            text: fig.value
            font.pointSize: ScreenUtil.spFont(fig.valueSize)
            font.weight: Font.Medium
            color: fig.valueColor
        }
    }

    ColumnLayout {
        id: column
        width: parent.width
        spacing: 0

        EmptyNoLoginWidget {
            objectName: "positionsSignedOut"
            visible: !root.pageState.signedIn
            Layout.fillWidth: true
            Layout.preferredHeight: implicitHeight
        }

        RowLayout {
            visible: root.pageState.signedIn
            Layout.fillWidth: true
            Layout.leftMargin: 16
            Layout.rightMargin: 16
            Layout.preferredHeight: 40
            AppCheckboxView {
                objectName: "positionsHideOthers"
                checked: root.pageState.hideOthers
                label: Lt.text("futures_hidden_contract_other")
                onChanged: (v) => root.pageState.hideOthers = v
            }
            Item { Layout.fillWidth: true }
            Rectangle {
                objectName: "positionsCloseAll"
                opacity: root.pageState.count > 0 ? 1 : 0
                enabled: root.pageState.count > 0
                implicitWidth: closeAllText.implicitWidth + 20
                implicitHeight: 24
                radius: 12
                color: "transparent"
                border.width: 1
                border.color: AppTheme.colors.dividerColor
                Text {
                    textFormat: Text.PlainText
                    id: closeAllText
                    anchors.centerIn: parent
                    text: Lt.text("trade_allQuit")
                    font.pointSize: ScreenUtil.spFont(11)
                    color: AppTheme.colors.textPrimary
                }
                TapHandler { onTapped: root.pageState.closeAll() }
            }
        }

        EmptyDataWidget {
            objectName: "positionsEmpty"
            visible: root.pageState.signedIn && root.pageState.count === 0
            Layout.fillWidth: true
            message: Lt.text("no_orders")
        }

        // One row per card, a role per figure: a mark tick changes the moved texts in place and
        // re-runs only the bindings that read them.
        Repeater {
            model: root.pageState.signedIn ? root.pageState.cardModel : 0
            delegate: Rectangle {
                id: card
                required property int index
                required property string symbol
                required property string name
                required property string sideText
                required property string modeText
                required property bool isBonus
                required property bool isLong
                required property bool canAddMargin
                required property string pnlTitle
                required property string pnl
                required property string roi
                required property string profitRole
                required property string sizeTitle
                required property string size
                required property string marginTitle
                required property string margin
                required property string marginRate
                required property string entryTitle
                required property string entry
                required property string markTitle
                required property string mark
                required property string liqTitle
                required property string liq
                required property bool showTpSl
                required property string tp
                required property string sl
                required property int adlRank
                readonly property color profitColor: card.profitRole === "negative" ? AppTheme.colors.negative : AppTheme.colors.positive
                readonly property bool inView: card.visible && card.y + card.height > root.viewTop && card.y < root.viewBottom
                onInViewChanged: root.pageState.cardModel.setRowInView(card.index, card.inView)
                Component.onCompleted: root.pageState.cardModel.setRowInView(card.index, card.inView)
                objectName: "positionCard_" + index
                Layout.fillWidth: true
                Layout.preferredHeight: cardColumn.implicitHeight + 24
                color: AppTheme.colors.bgCommonPrimary
                Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 1; color: AppTheme.colors.dividerColor }
                // Out of view the figures are not drawn: the renderer walks every node on each frame, and a
                // card below the fold would cost every frame of the book's sliding bars. The card keeps its height.
                ColumnLayout {
                    id: cardColumn
                    visible: card.inView
                    x: 16; y: 12
                    width: parent.width - 32
                    spacing: 10
                    // The head, top to bottom: the bonus badge, the contract's name, then its tags.
                    Rectangle {
                        objectName: "positionBonus_" + card.index
                        visible: card.isBonus
                        implicitWidth: bonusText.implicitWidth + 8; implicitHeight: 16; radius: 2
                        color: AppTheme.colors.cardBg1
                        Text { textFormat: Text.PlainText; id: bonusText; anchors.centerIn: parent; text: Lt.text("futures_contract_bill"); font.pointSize: ScreenUtil.spFont(9); color: AppTheme.colors.textSecondary }
                    }
                    Text {
                        objectName: "positionName_" + card.index
                        Layout.topMargin: card.isBonus ? -6 : 0
                        textFormat: Text.PlainText
                        text: card.name
                        font.pointSize: ScreenUtil.spFont(14)
                        font.weight: Font.DemiBold
                        color: AppTheme.colors.textPrimary
                        TapHandler { onTapped: root.symbolTapped(card.symbol) }
                    }
                    RowLayout {
                        objectName: "positionTags_" + card.index
                        Layout.topMargin: -4
                        spacing: 6
                        Text {
                            textFormat: Text.PlainText
                            text: card.sideText
                            font.pointSize: ScreenUtil.spFont(11)
                            color: card.isLong ? AppTheme.colors.positive : AppTheme.colors.negative
                        }
                        Rectangle {
                            implicitWidth: modeText.implicitWidth + 8; implicitHeight: 16; radius: 2
                            color: AppTheme.colors.cardBg1
                            StyledText { id: modeText; anchors.centerIn: parent; text: card.modeText; pixelSize: ScreenUtil.sp(10); color: AppTheme.colors.textSecondary }
                        }
                        ThemedImage {
                            objectName: "positionLever_" + card.index
                            Layout.preferredWidth: 14
                            Layout.preferredHeight: 14
                            source: "assets/images/common/icon_edit.svg"
                            tint: AppTheme.colors.textSecondary
                            TapHandler { onTapped: root.pageState.openLeverSheet(card.index) }
                        }
                        Item { Layout.fillWidth: true }
                        FuturesPositionStatusView {
                            objectName: "positionAdl_" + card.index
                            level: card.adlRank
                            onTapped: root.pageState.showAdlTips()
                        }
                    }
                    RowLayout {
                        Layout.fillWidth: true
                        Figure {
                            objectName: "positionPnl_" + card.index
                            Layout.fillWidth: true
                            title: card.pnlTitle
                            titleTappable: true
                            onTitleTapped: root.pageState.showCoinSelectedPrice()
                            value: card.pnl
                            valueSize: 14
                            valueColor: card.profitColor
                        }
                        Figure {
                            objectName: "positionYield_" + card.index
                            Layout.fillWidth: true
                            align: Text.AlignRight
                            title: Lt.text("futures_roi")
                            value: card.roi
                            valueColor: card.profitColor
                        }
                    }
                    RowLayout {
                        Layout.fillWidth: true
                        Figure { Layout.fillWidth: true; Layout.preferredWidth: 1; title: card.sizeTitle; value: card.size }
                        Figure {
                            Layout.fillWidth: true; Layout.preferredWidth: 1
                            align: Text.AlignHCenter
                            title: card.marginTitle
                            value: card.margin
                            plus: card.canAddMargin
                            onPlusTapped: root.marginTapped(card.index)
                        }
                        Figure {
                            objectName: "positionMarginRate_" + card.index
                            Layout.fillWidth: true; Layout.preferredWidth: 1
                            align: Text.AlignRight
                            title: Lt.text("futures_margin_rate_posList")
                            titleTappable: true
                            onTitleTapped: root.pageState.showMarginRateTips()
                            value: card.marginRate
                        }
                    }
                    RowLayout {
                        Layout.fillWidth: true
                        Figure { Layout.fillWidth: true; Layout.preferredWidth: 1; title: card.entryTitle; value: card.entry }
                        Figure { objectName: "positionMark_" + card.index; Layout.fillWidth: true; Layout.preferredWidth: 1; align: Text.AlignHCenter; title: card.markTitle; value: card.mark }
                        Figure { objectName: "positionLiq_" + card.index; Layout.fillWidth: true; Layout.preferredWidth: 1; align: Text.AlignRight; title: card.liqTitle; value: card.liq }
                    }
                    Row {
                        visible: card.showTpSl
                        spacing: 6
                        Text { textFormat: Text.PlainText; text: Lt.text("futures_all_position"); font.pointSize: ScreenUtil.spFont(11); color: AppTheme.colors.textSecondary }
                        StyledText { text: card.tp; pixelSize: ScreenUtil.sp(11); color: AppTheme.colors.positive }
                        Text { textFormat: Text.PlainText; text: "/"; font.pointSize: ScreenUtil.spFont(11); color: AppTheme.colors.textPrimary }
                        StyledText { text: card.sl; pixelSize: ScreenUtil.sp(11); color: AppTheme.colors.negative }
                    }
                    RowLayout {
                        Layout.fillWidth: true
                        spacing: 10
                        Repeater {
                            model: card.isBonus
                                   ? [{ "key": "futures_market_price_close_all", "action": "market" }]
                                   : [{ "key": "tp_and_sl", "action": "tpsl" },
                                      { "key": "futures_market_price_close_all", "action": "market" },
                                      { "key": "futures_close", "action": "close" }]
                            delegate: Rectangle {
                                required property var modelData
                                objectName: "positionButton_" + modelData.action + "_" + card.index
                                Layout.fillWidth: true
                                Layout.preferredWidth: 1
                                implicitHeight: 28
                                radius: 14
                                color: "transparent"
                                border.width: 1
                                border.color: AppTheme.colors.dividerColor
                                Text {
                                    anchors.centerIn: parent
                                    width: parent.width - 8
                                    horizontalAlignment: Text.AlignHCenter
                                    elide: Text.ElideRight
                                    textFormat: Text.PlainText
                                    text: Lt.text(parent.modelData.key)
                                    font.pointSize: ScreenUtil.spFont(12)
                                    color: AppTheme.colors.textPrimary
                                }
                                TapHandler {
                                    onTapped: {
                                        if (parent.modelData.action === "market")
                                            root.pageState.marketClose(card.index)
                                        else if (parent.modelData.action === "close")
                                            root.closeTapped(card.index)
                                        else
                                            root.stopPLTapped(card.index)
                                    }
                                }
                            }
                        }
                    }
                }
            }
        }
        // Room to scroll the last card up: a blank square as wide as the screen.
        Item {
            objectName: "positionsTrailingSpace"
            visible: root.pageState.signedIn && root.pageState.count > 0
            Layout.preferredWidth: root.width
            Layout.preferredHeight: root.width
        }
    }
}

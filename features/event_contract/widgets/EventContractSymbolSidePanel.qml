import QtQuick
import App

// The symbol picker: one card per event-contract symbol with its own rise and fall payout rates; the
// current symbol's card is outlined. It asks for a fresh list once per opening.
EventContractSheetFrame {
    id: root

    property QtObject ctl
    readonly property var cards: root.ctl ? root.ctl.symbolCards : []

    objectName: "ecSymbolSidePanel"
    title: Lt.text("select_symbol")
    closeName: "ecSymbolPanelClose"

    component RateColumn: Column {
        id: rate
        property string label
        property int percent
        property real fill
        property color tone
        spacing: ScreenUtil.h(4)
        Item {
            width: parent.width
            height: Math.max(rateLabel.implicitHeight, rateValue.implicitHeight)
            Text {
                id: rateLabel
                width: parent.width - rateValue.implicitWidth - ScreenUtil.w(4)
                textFormat: Text.PlainText
                text: rate.label
                maximumLineCount: 2
                wrapMode: Text.WordWrap
                elide: Text.ElideRight
                color: AppTheme.colors.textTertiary
                font.pointSize: ScreenUtil.spFont(11)
            }
            Text {
                id: rateValue
                anchors.right: parent.right
                textFormat: Text.PlainText
                text: rate.percent + "%"
                color: rate.tone
                font.pointSize: ScreenUtil.spFont(13)
                font.weight: Font.Bold
            }
        }
        Rectangle {
            width: parent.width
            height: ScreenUtil.h(4)
            radius: height / 2
            color: Qt.rgba(rate.tone.r, rate.tone.g, rate.tone.b, 0.12)
            Rectangle {
                width: parent.width * Math.max(0, Math.min(1, rate.fill))
                height: parent.height
                radius: parent.radius
                color: rate.tone
            }
        }
    }

    Item {
        objectName: "ecSymbolListLoading"
        visible: root.ctl !== null && root.ctl.symbolListLoading && root.cards.length === 0
        width: parent.width
        height: visible ? ScreenUtil.h(120) : 0
        LoadingIndicatorWidget { anchors.centerIn: parent }
    }
    Text {
        objectName: "ecSymbolListEmpty"
        visible: root.ctl !== null && !root.ctl.symbolListLoading && root.cards.length === 0
        width: parent.width
        height: visible ? ScreenUtil.h(120) : 0
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        text: Lt.text("event_contract_no_symbols")
        color: AppTheme.colors.textTertiary
        font.pointSize: ScreenUtil.spFont(13)
    }
    Repeater {
        model: root.cards
        delegate: Rectangle {
            id: card
            required property var modelData
            required property int index
            readonly property bool selected: root.ctl !== null && root.ctl.apiSymbol === modelData.apiSymbol
            objectName: "ecSymbolCard_" + modelData.apiSymbol
            width: parent ? parent.width : 0
            height: cardColumn.height + ScreenUtil.h(24)
            radius: ScreenUtil.r(8)
            color: AppTheme.colors.bgCommonPrimary
            border.width: card.selected ? 1.5 : 1
            border.color: card.selected ? "#FF00BDDE" : AppTheme.colors.dividerColor
            Column {
                id: cardColumn
                x: ScreenUtil.w(12)
                y: ScreenUtil.h(12)
                width: parent.width - ScreenUtil.w(24)
                spacing: ScreenUtil.h(12)
                Row {
                    spacing: ScreenUtil.w(8)
                    NetImageWidget {
                        visible: card.modelData.icon.length > 0
                        width: visible ? ScreenUtil.w(24) : 0
                        height: width
                        radius: ScreenUtil.r(12)
                        url: card.modelData.icon
                    }
                    Text {
                        objectName: "ecSymbolCardTitle_" + card.modelData.apiSymbol
                        textFormat: Text.PlainText
                        text: card.modelData.title
                        color: AppTheme.colors.textPrimary
                        font.pointSize: ScreenUtil.spFont(16)
                        font.weight: Font.DemiBold
                    }
                }
                Row {
                    width: parent.width
                    spacing: ScreenUtil.w(12)
                    RateColumn {
                        width: (parent.width - parent.spacing) / 2
                        label: Lt.text("event_contract_rise_pay_rate_label")
                        percent: card.modelData.higherPercent
                        fill: card.modelData.higherFill
                        tone: "#FF00BDDE" // fixed side colour
                    }
                    RateColumn {
                        width: (parent.width - parent.spacing) / 2
                        label: Lt.text("event_contract_fall_pay_rate_label")
                        percent: card.modelData.lowerPercent
                        fill: card.modelData.lowerFill
                        tone: "#FFFC495C" // fixed side colour
                    }
                }
            }
            TapHandler {
                onTapped: {
                    const key = card.modelData.apiSymbol
                    if (root.ctl)
                        root.ctl.setSymbolFromMarketPicker(key)
                    Router.closeBottomSheet()
                }
            }
        }
    }

    Component.onCompleted: Qt.callLater(function() { if (root.ctl) root.ctl.reloadSymbolList() })
}

import QtQuick
import App

// The pair header: the symbol chip (opens the symbol picker) and the prediction-period chip (opens
// the period sheet when the pair has periods), sharing the width, and the live index price, which
// opens the index history of the pair.
Column {
    id: root

    property QtObject ctl
    signal symbolTapped()

    readonly property real chipHeight: ScreenUtil.w(root.ctl ? root.ctl.headerChipHeight : 30)

    objectName: "ecPairHeader"
    spacing: ScreenUtil.h(8)

    component Chip: Rectangle {
        id: chip
        default property alias inner: row.data
        signal tapped()
        height: root.chipHeight
        radius: ScreenUtil.w(6)
        color: "transparent"
        border.width: 1
        border.color: AppTheme.colors.borderDefault
        Row {
            id: row
            x: ScreenUtil.w(10)
            width: parent.width - ScreenUtil.w(20)
            height: parent.height
            spacing: ScreenUtil.w(6)
        }
        TapHandler { onTapped: chip.tapped() }
    }

    Row {
        width: parent.width
        spacing: ScreenUtil.w(10)

        Chip {
            id: symbolChip
            objectName: "ecSymbolChip"
            width: (parent.width - parent.spacing) / 2
            onTapped: root.symbolTapped()
            NetImageWidget {
                id: icon
                visible: root.ctl ? root.ctl.headerIcon.length > 0 : false
                anchors.verticalCenter: parent.verticalCenter
                width: visible ? ScreenUtil.w(22) : 0
                height: width
                radius: width / 2
                url: root.ctl ? root.ctl.headerIcon : ""
            }
            Column {
                anchors.verticalCenter: parent.verticalCenter
                width: symbolChip.width - ScreenUtil.w(20) - icon.width - arrow.width - ScreenUtil.w(12)
                Text {
                    objectName: "ecSymbol"
                    width: parent.width
                    readonly property string symbolText: root.ctl ? root.ctl.headerSymbolText : ""
                    textFormat: Text.PlainText
                    text: symbolText.length ? symbolText : Lt.text("event_contract_select_symbol_first")
                    elide: Text.ElideRight
                    color: symbolText.length ? AppTheme.colors.textPrimary : AppTheme.colors.textTertiary
                    font.pointSize: ScreenUtil.spFont(14)
                    font.weight: Font.DemiBold
                }
                Text {
                    objectName: "ecSymbolSubtitle"
                    visible: text.length > 0
                    width: parent.width
                    textFormat: Text.PlainText
                    text: root.ctl ? root.ctl.headerSubtitle : ""
                    elide: Text.ElideRight
                    color: AppTheme.colors.textSecondary
                    font.pointSize: ScreenUtil.spFont(11)
                }
            }
            ThemedImage {
                id: arrow
                objectName: "ecSymbolArrow"
                anchors.verticalCenter: parent.verticalCenter
                width: ScreenUtil.w(10)
                height: ScreenUtil.w(10)
                source: "assets/images/common/ic_arrow_down_solid.svg"
                tint: AppTheme.colors.textPrimary
            }
        }

        Chip {
            id: periodChip
            objectName: "ecPeriodChip"
            width: (parent.width - parent.spacing) / 2
            onTapped: if (root.ctl && root.ctl.hasPeriods) root.ctl.openPeriodSheet()
            Text {
                objectName: "ecPeriodChipText"
                anchors.verticalCenter: parent.verticalCenter
                width: periodChip.width - ScreenUtil.w(20) - periodArrow.width - ScreenUtil.w(6)
                textFormat: Text.PlainText
                text: root.ctl ? root.ctl.periodChipText : ""
                elide: Text.ElideRight
                color: AppTheme.colors.textPrimary
                font.pointSize: ScreenUtil.spFont(14)
            }
            ThemedImage {
                id: periodArrow
                objectName: "ecPeriodArrow"
                anchors.verticalCenter: parent.verticalCenter
                width: ScreenUtil.w(10)
                height: ScreenUtil.w(10)
                // The symbol chip's own arrow.
                source: "assets/images/common/ic_arrow_down_solid.svg"
                tint: AppTheme.colors.textPrimary
            }
        }
    }

    // The live index price leads to its recorded history.
    Row {
        objectName: "ecIndexHistoryEntry"
        spacing: ScreenUtil.w(4)
        Text {
            objectName: "ecIndexPrice"
            anchors.verticalCenter: parent.verticalCenter
            textFormat: Text.PlainText
            text: root.ctl ? root.ctl.indexPriceText : "--"
            color: AppTheme.colors.textPrimary
            font.pointSize: ScreenUtil.spFont(20)
            font.weight: Font.Bold
        }
        SafeSvgAsset {
            anchors.verticalCenter: parent.verticalCenter
            width: ScreenUtil.w(14)
            height: ScreenUtil.w(14)
            path: "assets/images/common/ic_arrow_right.svg"
            colorFilter: AppTheme.colors.textSecondary
        }
        TapHandler {
            margin: 8
            onTapped: if (root.ctl) root.ctl.openIndexHistory()
        }
    }
}

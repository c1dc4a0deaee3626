import QtQuick
import App
import App.features.trade

// One fill: pair, tags and time, then filled, price and amount, then fee and role.
Column {
    id: root
    property var row: ({})

    objectName: "ravuHistoryDealItem"
    width: parent ? parent.width : 343
    spacing: ScreenUtil.h(6)

    component Figure: Column {
        property string label
        property string value
        property bool alignRight: false
        spacing: ScreenUtil.h(2)
        Text {
            width: parent.width
            horizontalAlignment: parent.alignRight ? Text.AlignRight : Text.AlignLeft
            elide: Text.ElideRight
            textFormat: Text.PlainText
            text: parent.label
            color: AppTheme.colors.textSecondary
            font.pointSize: ScreenUtil.spFont(12)
        }
        Text {
            width: parent.width
            horizontalAlignment: parent.alignRight ? Text.AlignRight : Text.AlignLeft
            elide: Text.ElideRight
            textFormat: Text.PlainText
            text: parent.value
            color: AppTheme.colors.textPrimary
            font.pointSize: ScreenUtil.spFont(12)
            font.weight: Font.Medium
        }
    }

    Text {
        objectName: "dealPair"
        textFormat: Text.PlainText
        text: root.row.pair || ""
        color: AppTheme.colors.textPrimary
        font.pointSize: ScreenUtil.spFont(16)
        font.weight: Font.Medium
    }
    Row {
        spacing: ScreenUtil.w(4)
        SpotOrderTag { text: root.row.typeTag || ""; buy: !!root.row.isBuy }
        SpotOrderTag { text: root.row.sideTag || ""; buy: !!root.row.isBuy }
        Text {
            anchors.verticalCenter: parent.verticalCenter
            textFormat: Text.PlainText
            text: root.row.time || ""
            color: AppTheme.colors.textSecondary
            font.pointSize: ScreenUtil.spFont(12)
        }
    }
    Row {
        width: parent.width
        Figure { width: parent.width / 3; label: root.row.quantityLabel || ""; value: root.row.quantityValue || "" }
        Figure { width: parent.width / 3; label: root.row.priceLabel || ""; value: root.row.priceValue || "--" }
        Figure { width: parent.width / 3; label: root.row.quoteLabel || ""; value: root.row.quoteValue || "--"; alignRight: true }
    }
    Row {
        width: parent.width
        Figure { objectName: "dealFee"; width: parent.width / 3; label: root.row.feeLabel || ""; value: root.row.feeValue || "--" }
        Figure { objectName: "dealRole"; width: parent.width / 3; label: root.row.roleLabel || ""; value: root.row.roleValue || "" }
    }
    Item { width: 1; height: ScreenUtil.h(4) }
    Rectangle { width: parent.width; height: 1; color: AppTheme.colors.dividerColor }
}

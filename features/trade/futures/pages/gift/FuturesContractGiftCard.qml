import QtQuick
import QtQuick.Layouts
import App

// The trial bonus card of the futures trade screen; the header opens the detail page. Its columns
// are fixed items, so a new summary only changes their texts (the trade body updates it in place).
Rectangle {
    id: root
    objectName: "futuresContractGiftCard"
    /// The card texts of contract_gift_view::card: title, available, historical, used, showValidity, validity.
    property var info: ({})
    /// The outer spacing the host chooses, left and right of the card.
    property real margin: 0
    Layout.leftMargin: margin
    Layout.rightMargin: margin
    implicitHeight: column.implicitHeight + 24
    radius: 8
    color: AppTheme.colors.cardBg1

    component Stat: Column {
        id: stat
        property string caption
        property string value
        property int align: Text.AlignLeft
        width: (stats.width - stats.spacing * (stats.columns - 1)) / stats.columns
        spacing: 4
        Text {
            width: stat.width
            textFormat: Text.PlainText
            text: stat.caption
            horizontalAlignment: stat.align
            wrapMode: Text.Wrap
            maximumLineCount: 2
            font.pointSize: ScreenUtil.spFont(11)
            color: AppTheme.colors.textSecondary
        }
        Text {
            width: stat.width
            textFormat: Text.PlainText
            text: stat.value
            horizontalAlignment: stat.align
            elide: Text.ElideRight
            font.pointSize: ScreenUtil.spFont(13)
            font.weight: Font.Medium
            color: AppTheme.colors.textPrimary
        }
    }

    ColumnLayout {
        id: column
        x: 12; y: 12
        width: parent.width - 24
        spacing: 8
        RowLayout {
            objectName: "giftCardHeader"
            Layout.fillWidth: true
            spacing: 4
            SafeSvgAsset {
                objectName: "giftCardIcon"
                Layout.preferredWidth: 16
                Layout.preferredHeight: 16
                path: "assets/image/svg/contract_hand_coin.svg"
                colorFilter: AppTheme.colors.textPrimary
            }
            Text {
                Layout.fillWidth: true
                textFormat: Text.PlainText
                text: root.info.title || ""
                elide: Text.ElideRight
                font.pointSize: ScreenUtil.spFont(14)
                font.weight: Font.DemiBold
                color: AppTheme.colors.textPrimary
            }
            Text {
                textFormat: Text.PlainText
                text: Lt.text("futures_details")
                font.pointSize: ScreenUtil.spFont(12)
                color: AppTheme.colors.textSecondary
            }
            SafeSvgAsset {
                objectName: "giftCardDetailsArrow"
                Layout.preferredWidth: 12
                Layout.preferredHeight: 12
                path: "assets/images/common/ic_arrow_right.svg"
                colorFilter: AppTheme.colors.textSecondary
            }
            TapHandler { onTapped: Router.push("/trade/futures/contract-gift/detail") }
        }
        Text {
            text: Lt.text("futures_bonus_text_6")
            font.pointSize: ScreenUtil.spFont(12)
            color: AppTheme.colors.textSecondary
        }
        Text {
            objectName: "giftCardAvailable"
            textFormat: Text.PlainText
            text: root.info.available || "0.00"
            font.pointSize: ScreenUtil.spFont(20)
            font.weight: Font.DemiBold
            color: AppTheme.colors.themeNormal
        }
        // A positioner, not a layout: the validity column comes and goes with the summary while the
        // card may be hidden, which a layout of this Qt version misses.
        Row {
            id: stats
            readonly property bool showValidity: root.info.showValidity === true
            readonly property int columns: stats.showValidity ? 4 : 3
            Layout.fillWidth: true
            spacing: 8
            Stat {
                objectName: "giftCardColumn_0"
                caption: Lt.text("futures_bonus_text_31")
                value: root.info.historical || "0.00"
            }
            Stat {
                objectName: "giftCardColumn_1"
                caption: Lt.text("futures_bonus_text_32")
                value: root.info.used || "0.00"
                align: Text.AlignHCenter
            }
            Stat {
                objectName: "giftCardColumn_2"
                caption: Lt.text("futures_bonus_text_33")
                value: "100%"
                align: stats.showValidity ? Text.AlignHCenter : Text.AlignRight
            }
            Stat {
                objectName: "giftCardColumn_3"
                visible: stats.showValidity
                caption: Lt.text("ravu_card_expiry_date")
                value: root.info.validity || "--"
                align: Text.AlignRight
            }
        }
        RowLayout {
            objectName: "giftCardNote"
            Layout.fillWidth: true
            spacing: 4
            SafeSvgAsset {
                Layout.alignment: Qt.AlignTop
                Layout.topMargin: 2
                Layout.preferredWidth: 12
                Layout.preferredHeight: 12
                path: "assets/image/svg/ai_info_small.svg"
                colorFilter: AppTheme.colors.textTertiary
            }
            Text {
                textFormat: Text.PlainText
                Layout.fillWidth: true
                text: Lt.text("futures_bonus_text_35")
                wrapMode: Text.Wrap
                font.pointSize: ScreenUtil.spFont(11)
                color: AppTheme.colors.textTertiary
            }
        }
    }
}

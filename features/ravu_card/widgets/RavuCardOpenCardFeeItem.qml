import QtQuick
import App

// "Card Activation Fee": the product's fee, big and green, then its digit currency.
Item {
    id: root

    property var item: ({})

    objectName: "ravuCardOpenCardFeeItem"
    implicitWidth: parent ? parent.width : ScreenUtil.w(300)
    height: Math.max(title.height, value.height) + ScreenUtil.w(8)

    StyledText {
        id: title
        anchors.verticalCenter: parent.verticalCenter
        width: Math.min(implicitWidth, root.width - value.width - ScreenUtil.w(8))
        maximumLineCount: 1
        elide: Text.ElideRight
        text: Lt.text("ravu_card_open_fee")
        pixelSize: ScreenUtil.sp(12)
        color: AppTheme.colors.textSecondary
    }
    Row {
        id: value
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        StyledText {
            objectName: "ravuCardOpenCardFeeValue"
            anchors.baseline: unit.baseline
            text: root.item && root.item.collateral ? root.item.collateral : ""
            weight: "semiBold"
            pixelSize: ScreenUtil.sp(18)
            color: "#00D98D"
        }
        StyledText {
            id: unit
            anchors.bottom: parent.bottom
            text: " " + (root.item && root.item.digitCurrency ? root.item.digitCurrency : "")
            weight: "medium"
            pixelSize: ScreenUtil.sp(12)
            color: AppTheme.colors.textPrimary
        }
    }
}

import QtQuick
import App

// The order-type sheet's rows: limit then market, the current one ticked; a tap closes the sheet
// with the row's value (0 limit, 1 market).
Column {
    id: root
    property int orderType: 0

    objectName: "orderTypeSelectDialog"
    width: parent ? parent.width : 375

    Repeater {
        model: [Lt.text("limit_order"), Lt.text("market_order")]
        delegate: Rectangle {
            required property string modelData
            required property int index
            objectName: "orderTypeRow" + index
            width: root.width
            height: ScreenUtil.h(56)
            color: AppTheme.colors.pageSecondary
            Text {
                x: ScreenUtil.w(16)
                anchors.verticalCenter: parent.verticalCenter
                textFormat: Text.PlainText
                text: modelData
                color: AppTheme.colors.textPrimary
                font.pointSize: ScreenUtil.spFont(16)
            }
            SafeSvgAsset {
                objectName: "orderTypeCheck" + index
                visible: index === root.orderType
                anchors.right: parent.right
                anchors.rightMargin: ScreenUtil.w(16)
                anchors.verticalCenter: parent.verticalCenter
                width: ScreenUtil.w(12); height: ScreenUtil.w(12)
                path: "assets/image/svg/icon_sheet_select.svg"
                colorFilter: AppTheme.colors.textPrimary
            }
            MouseArea { anchors.fill: parent; onClicked: Router.closeBottomSheet(index) }
        }
    }
}

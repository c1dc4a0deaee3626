import QtQuick
import App
import App.features.trade

// Body of the sheet that explains the chart price input: what a tap on the chart does, then a picture
// of the price going from the chart into the order form.
Item {
    id: root
    objectName: "spotKlineAddPriceWidget"
    readonly property FuturesOrderLayoutWidgetState layoutState: FuturesOrderLayoutWidgetState {}
    implicitWidth: 375
    implicitHeight: column.implicitHeight + ScreenUtil.w(24) + ScreenUtil.w(32)

    Column {
        id: column
        x: ScreenUtil.w(16)
        y: ScreenUtil.w(24)
        width: root.width - 2 * ScreenUtil.w(16)
        // The picture follows the text directly.
        spacing: 0

        Text {
            objectName: "spotKlineAddPriceText"
            width: parent.width
            text: Lt.text("spot_kline_infoDetail")
            wrapMode: Text.WordWrap
            font.family: AppTheme.fontFamily
            font.pointSize: ScreenUtil.pxFont(13)
            font.weight: Font.Normal
            lineHeightMode: Text.FixedHeight
            lineHeight: 1.0 * ScreenUtil.fontPixels(font)
            color: AppTheme.colors.textTertiary
        }

        ThemedImage {
            objectName: "spotKlineAddPriceImage"
            width: parent.width
            height: ScreenUtil.w(272)
            fit: "contain"
            source: AppThemeData.asset("assets/ravu_images/trade/spot_preference_kchatIcon.svg")
            recolor: ({ "#17C186": AppTheme.colors.positive, "#FD5760": AppTheme.colors.negative })
        }
    }
}

import QtQuick
import App
import App.features.trade

// The candle style page: solid, hollow rising or hollow falling candles, with a preview.
Rectangle {
    id: root

    readonly property KlineParamsState params: KlineSettingsStore.params
    readonly property int style: root.params ? root.params.klineLandStyle : -1
    readonly property string preview: root.style === 0 ? "assets/ravu_images/trade/kline_land_solid_img.svg"
                                    : root.style === 1 ? "assets/ravu_images/trade/kline_land_up_hollow.svg"
                                    : root.style === 2 ? "assets/ravu_images/trade/kline_land_down_hollow.svg"
                                    : "assets/images/trade/kline_land_solid_img.svg"

    objectName: "klineLandStyle"
    color: AppTheme.colors.bgCommonPrimary

    AppNavBar {
        id: bar
        width: parent.width
        title: Lt.text("kline_land_style")
    }
    Column {
        anchors.top: bar.bottom
        width: parent.width

        Repeater {
            model: [{ key: "solid", value: 0 }, { key: "up_hollow", value: 1 }, { key: "down_hollow", value: 2 }]
            delegate: CustomInkWell {
                required property var modelData
                readonly property bool selected: modelData.value === root.style
                objectName: "landItem_" + modelData.value
                width: root.width
                height: label.implicitHeight + 32
                onTap: if (!selected) root.params.updateKlineLandStyle(modelData.value)
                Text {
                    id: label
                    x: 16
                    anchors.verticalCenter: parent.verticalCenter
                    textFormat: Text.PlainText
                    text: Lt.text(modelData.key)
                    color: selected ? AppTheme.colors.brand : AppTheme.colors.textPrimary
                    font.family: AppTheme.fontFamily
                    font.pixelSize: 14
                }
                SafeSvgAsset {
                    visible: selected
                    anchors.right: parent.right
                    anchors.rightMargin: 16
                    anchors.verticalCenter: parent.verticalCenter
                    width: 12
                    height: 12
                    path: "assets/image/svg/icon_sheet_select.svg"
                    colorFilter: AppTheme.colors.brand
                }
            }
        }
        Item { width: 1; height: 16 }
        Text {
            width: root.width
            horizontalAlignment: Text.AlignHCenter
            text: Lt.text("ravu_effect_preview")
            color: AppTheme.colors.textTertiary
            font.family: AppTheme.fontFamily
            font.pixelSize: 12
        }
        Item { width: 1; height: 10 }
        Rectangle {
            x: 16
            width: root.width - 32
            height: previewImage.height + 24
            radius: 8
            color: "transparent"
            border.width: 1
            border.color: AppTheme.colors.pageTertiary
            ThemedImage {
                id: previewImage
                objectName: "landPreview"
                x: 12
                y: 12
                width: parent.width - 24
                height: width * 120 / 311
                source: AppThemeData.asset(root.preview)
                // The pictures draw rising and falling candles in the chart's default colours.
                recolor: ({ "#17C186": AppTheme.colors.positive, "#FD5760": AppTheme.colors.negative })
            }
        }
    }
}

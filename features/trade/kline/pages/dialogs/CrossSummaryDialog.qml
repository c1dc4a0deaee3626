import QtQuick
import App
import App.features.trade

// The cross-line sheet: the candle details under the cross line in a layer along the top or in a
// floating window. The choice is stored at once; the sheet stays open.
Rectangle {
    id: root

    readonly property KlineParamsState params: KlineSettingsStore.params
    // Neither tile is chosen without display options or with an unknown value.
    readonly property int chosenLayer: root.params && root.params.hasValue ? root.params.crossFloatingLayer : -1

    objectName: "crossSummaryDialog"
    implicitWidth: parent ? parent.width : 375
    implicitHeight: flick.contentHeight
    color: AppTheme.colors.bgCommonPrimary
    radius: 15

    Flickable {
        id: flick
        anchors.fill: parent
        contentHeight: column.implicitHeight + 15 + 17 + ScreenUtil.bottomSafeInset
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        Column {
            id: column
            x: 16
            y: 15
            width: root.width - 32
            // The trade heading h3 (15), drawn medium.
            Text {
                objectName: "crossSummaryTitle"
                text: Lt.text("kline_cross_summary")
                color: AppTheme.colors.textPrimary
                font.family: AppTheme.fontFamily
                font.pixelSize: 15
                font.weight: Font.Medium
            }
            Item { width: 1; height: 17 }
            Row {
                spacing: 25
                ImgItemChoose {
                    objectName: "crossTop"
                    width: (column.width - 25) / 2
                    asset: "assets/k_line/top_floating_img.svg"
                    label: Lt.text("top_floating_layer")
                    selected: root.chosenLayer === 0
                    onChosen: root.params.updateCrossFloatingLayer(0)
                }
                ImgItemChoose {
                    objectName: "crossFloating"
                    width: (column.width - 25) / 2
                    asset: "assets/k_line/suspension_floating_img.svg"
                    label: Lt.text("floating")
                    selected: root.chosenLayer === 1
                    onChosen: root.params.updateCrossFloatingLayer(1)
                }
            }
        }
    }
}

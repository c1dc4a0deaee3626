import QtQuick
import App
import App.features.trade

// The chart gallery: the candle chart live from the back end's candles with every indicator on, and the
// depth chart below it.
Rectangle {
    id: root

    property alias controller: gallery

    objectName: "klineGalleryPage"
    color: AppTheme.colors.bgCommonPrimary

    KlineGalleryController {
        id: gallery
    }

    AppNavBar {
        id: bar
        objectName: "klineGalleryNavBar"
        width: parent.width
        title: "K-line"
        actions: [
            Component {
                CustomInkWell {
                    objectName: "klineGallerySettings"
                    implicitWidth: settingsText.implicitWidth
                    implicitHeight: 30
                    onTap: KlineSettingsActions.showChartSettingDialog(false)
                    Text {
                        id: settingsText
                        anchors.verticalCenter: parent.verticalCenter
                        text: Lt.text("chart_setting")
                        color: AppTheme.colors.textPrimary
                        font.family: AppTheme.fontFamily
                        font.pixelSize: 14
                    }
                }
            }
        ]
    }

    Flickable {
        objectName: "klineGalleryScroll"
        anchors.top: bar.bottom
        anchors.bottom: parent.bottom
        width: parent.width
        contentHeight: column.height
        clip: true

        Column {
            id: column
            width: parent.width

            KChartWidget {
                id: chart
                objectName: "klineGalleryChart"
                width: parent.width
                mainChartHeight: 300
                secondaryHeight: 56
                symbol: gallery.symbol
            }

            TokenText {
                objectName: "klineGalleryDepthTitle"
                leftPadding: 16
                topPadding: 12
                bottomPadding: 6
                token: "medium14textPrimary"
                text: Lt.text("k_line_depth_chart")
            }

            DepthChart {
                id: depth
                objectName: "klineGalleryDepth"
                width: parent.width
                height: 300
            }
        }
    }

    Component.onCompleted: gallery.attach(chart, depth)
}

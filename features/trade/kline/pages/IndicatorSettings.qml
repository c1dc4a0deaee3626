import QtQuick
import App
import App.features.trade

// The indicator list: the main-chart and sub-chart indicators, each opening its parameter page.
Rectangle {
    id: root

    objectName: "indicatorSettings"
    color: AppTheme.colors.bgCommonPrimary

    component Section: Text {
        leftPadding: 16
        rightPadding: 16
        color: "#808080"
        font.family: AppTheme.fontFamily
        font.pixelSize: 12
        font.weight: Font.Medium
    }

    AppNavBar {
        id: bar
        width: parent.width
        title: Lt.text("indicator_settings")
    }
    Flickable {
        anchors.top: bar.bottom
        anchors.bottom: parent.bottom
        // Clear of the home indicator.
        anchors.bottomMargin: ScreenUtil.bottomSafeInset
        width: parent.width
        contentHeight: column.implicitHeight
        clip: true
        Column {
            id: column
            width: parent.width
            Item { width: 1; height: 24 }
            Section { text: Lt.text("main_image") }
            Item { width: 1; height: 8 }
            SettingItemWidget {
                width: column.width
                items: [{ key: "ma", title: Lt.text("ma_moving_average") },
                        { key: "ema", title: Lt.text("ema_weighted_moving_average") },
                        { key: "boll", title: Lt.text("boll_bollinger_line") },
                        { key: "sar", title: Lt.text("sar_turning_point_indicators") }]
            }
            Item { width: 1; height: 24 }
            Section { text: Lt.text("subplot") }
            Item { width: 1; height: 8 }
            SettingItemWidget {
                width: column.width
                items: [{ key: "macd", title: Lt.text("macd_title") },
                        { key: "kdj", title: Lt.text("kdj_title") },
                        { key: "rsi", title: Lt.text("rsi_title") },
                        { key: "wr", title: Lt.text("wr_title") },
                        { key: "obv", title: Lt.text("obv_title") },
                        { key: "stochRsi", title: Lt.text("stoch_rsi_title") }]
            }
        }
    }
}

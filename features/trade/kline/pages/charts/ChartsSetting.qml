import QtQuick
import App
import App.features.trade

// The chart settings list: candle style and zoom style.
Rectangle {
    id: root

    objectName: "chartsSetting"
    color: AppTheme.colors.bgCommonPrimary

    AppNavBar {
        id: bar
        width: parent.width
        title: Lt.text("chart_setting")
    }
    SettingItemWidget {
        anchors.top: bar.bottom
        width: parent.width
        items: [{ key: "land", title: Lt.text("kline_land_style") }, { key: "scale", title: Lt.text("kline_zoom_style") }]
    }
}

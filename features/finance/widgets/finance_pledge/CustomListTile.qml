import QtQuick
import App
import App.features.trade

// One coin row of the stake coin sheet: round icon, coin and name, balance over its fiat value.
Item {
    id: root
    property string icon
    property string title
    property string subtitle
    property string value
    property string subValue
    width: parent ? parent.width : 0
    height: 56

    MarketCoinLogo {
        id: logo
        objectName: "customListTileIcon"
        anchors.verticalCenter: parent.verticalCenter
        url: root.icon
    }
    Column {
        anchors.left: logo.right
        anchors.leftMargin: 10
        anchors.right: values.left
        anchors.rightMargin: 8
        anchors.verticalCenter: parent.verticalCenter
        Text { width: parent.width; elide: Text.ElideRight; textFormat: Text.PlainText; text: root.title; color: AppTheme.colors.textPrimary; font.pointSize: ScreenUtil.spFont(14); font.weight: Font.Medium }
        Text { width: parent.width; elide: Text.ElideRight; textFormat: Text.PlainText; text: root.subtitle; color: AppTheme.colors.textSecondary; font.pointSize: ScreenUtil.spFont(11); font.weight: Font.Medium }
    }
    Column {
        id: values
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        Text { anchors.right: parent.right; textFormat: Text.PlainText; text: root.value; color: AppTheme.colors.textPrimary; font.pointSize: ScreenUtil.spFont(14); font.weight: Font.Bold }
        Text { anchors.right: parent.right; textFormat: Text.PlainText; text: root.subValue; color: AppTheme.colors.textSecondary; font.pointSize: ScreenUtil.spFont(11) }
    }
}

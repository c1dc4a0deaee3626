import QtQuick
import App
import App.features.trade

// A list of setting rows: title at the left, an arrow at the right; a tap opens what the row's key names.
Column {
    id: root

    property var items: []

    // The one dispatcher of a row's key; the navigation itself is the settings actions'.
    function routerSettingItem(key) { return KlineSettingsActions.routerSettingItem(key) }

    Repeater {
        model: root.items
        delegate: CustomInkWell {
            required property var modelData
            objectName: "settingItem_" + modelData.key
            width: root.width
            height: title.implicitHeight + 22
            onTap: root.routerSettingItem(modelData.key)
            Text {
                id: title
                x: 16
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width - 48
                textFormat: Text.PlainText
                text: modelData.title
                elide: Text.ElideRight
                color: AppTheme.colors.textPrimary
                font.family: AppTheme.fontFamily
                font.pixelSize: 14
            }
            ThemedImage {
                anchors.right: parent.right
                anchors.rightMargin: 16
                anchors.verticalCenter: parent.verticalCenter
                width: 12
                height: 12
                source: "assets/images/common/icon_setting_arrow.svg"
                tint: "#808080"
            }
        }
    }
}

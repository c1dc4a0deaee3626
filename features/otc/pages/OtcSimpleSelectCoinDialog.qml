import QtQuick
import App

// The crypto picker: the coins the provider sells, in the server's order.
Item {
    id: root
    objectName: "otcSimpleSelectCoinDialog"
    property QtObject controller: null
    width: parent ? parent.width : 375
    height: 440
    Text {
        visible: list.count === 0
        anchors.centerIn: parent
        text: "暂无可选币种"
        color: AppTheme.colors.textSecondary
        font.pointSize: ScreenUtil.spFont(14)
    }
    ListView {
        id: list
        anchors.fill: parent
        clip: true
        model: root.controller ? root.controller.showList : []
        delegate: Item {
            required property var modelData
            required property int index
            objectName: "otcCryptoRow" + index
            width: list.width
            height: 56
            Row {
                x: 16
                anchors.verticalCenter: parent.verticalCenter
                spacing: 10
                NetWorkImage {
                    id: icon
                    width: 24; height: 24; radius: 12; url: modelData.icon
                    // While it loads and when it fails: the empty coin.
                    placeholder: ThemedImage { width: 24; height: 24; source: ImageLoader.emptyCoin(icon).source }
                }
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    textFormat: Text.PlainText
                    text: modelData.name.toUpperCase()
                    color: AppTheme.colors.textPrimary
                    font.pointSize: ScreenUtil.spFont(15)
                    font.weight: Font.Medium
                }
                AutoSizeText {
                    anchors.verticalCenter: parent.verticalCenter
                    width: Math.min(implicitWidth, 200)
                    text: modelData.description
                    color: AppTheme.colors.textSecondary
                    font.pointSize: ScreenUtil.spFont(13)
                }
            }
            TapHandler { onTapped: root.controller.choose(index) }
        }
    }
}

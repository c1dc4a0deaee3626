import QtQuick
import App

// The fiat picker: searchable, grouped by first letter, with a letter bar.
Item {
    id: root
    objectName: "otcSelectCoinDialog"
    property QtObject controller: null
    readonly property var letters: ["A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M", "N", "O", "P", "Q",
                                    "R", "S", "T", "U", "V", "W", "X", "Y", "Z", "#"]
    width: parent ? parent.width : 375
    height: 620
    Rectangle {
        id: searchBox
        x: 16
        width: parent.width - 32
        height: 40
        radius: 20
        color: AppTheme.colors.inputBg
        ExImage { id: icon; x: 12; anchors.verticalCenter: parent.verticalCenter; width: 16; height: 16; name: "icon_search_otc" }
        TextInput {
            id: search
            objectName: "otcFiatSearch"
            anchors.left: icon.right
            anchors.leftMargin: 8
            anchors.right: parent.right
            anchors.rightMargin: 12
            anchors.verticalCenter: parent.verticalCenter
            clip: true
            color: AppTheme.colors.textPrimary
            font.pointSize: ScreenUtil.spFont(14)
            onTextEdited: root.controller.onSearchChanged(text)
            Text {
                visible: !search.text
                text: Lt.text("search")
                color: AppTheme.colors.textTertiary
                font: search.font
            }
        }
    }
    ListView {
        id: list
        anchors.top: searchBox.bottom
        anchors.topMargin: 8
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.rightMargin: 20
        anchors.bottom: parent.bottom
        clip: true
        model: root.controller ? root.controller.showList : []
        delegate: Column {
            required property var modelData
            required property int index
            objectName: "otcFiatRow" + index
            width: list.width
            Text {
                visible: modelData.header
                x: 16
                height: visible ? 28 : 0
                verticalAlignment: Text.AlignVCenter
                textFormat: Text.PlainText
                text: modelData.tag
                color: AppTheme.colors.textSecondary
                font.pointSize: ScreenUtil.spFont(12)
            }
            Item {
                width: parent.width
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
                        objectName: "otcFiatName" + index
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
    Column {
        anchors.right: parent.right
        anchors.rightMargin: 4
        anchors.verticalCenter: list.verticalCenter
        Repeater {
            model: root.letters
            Text {
                required property string modelData
                width: 16
                horizontalAlignment: Text.AlignHCenter
                textFormat: Text.PlainText
                text: modelData
                color: AppTheme.colors.textSecondary
                font.pointSize: ScreenUtil.spFont(10)
                TapHandler {
                    onTapped: {
                        const rows = root.controller.showList
                        for (let i = 0; i < rows.length; ++i)
                            if (rows[i].tag === modelData) { list.positionViewAtIndex(i, ListView.Beginning); break }
                    }
                }
            }
        }
    }
}

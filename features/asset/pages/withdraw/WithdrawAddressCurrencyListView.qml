import QtQuick
import App

// The picker's indexed list: rows filed under their letter, the hot chips on top, a letter bar on the right.
Item {
    id: root
    property var currencyRows: []
    property bool hideIndexBar: true
    // A row's token was chosen (hotIndex: the chip of the hot row, -1 for a currency row).
    signal currencySelected(int row, int hotIndex)
    readonly property var letters: "#ABCDEFGHIJKLMNOPQRSTUVWXYZ".split("")
    property string _touched: ""

    ListView {
        id: list
        objectName: "addressCurrencyList"
        anchors.fill: parent
        anchors.rightMargin: root.hideIndexBar ? 0 : 20
        clip: true
        model: root.currencyRows
        section.property: "tagIndex"
        section.delegate: Rectangle {
            required property string section
            width: list.width
            height: 24
            color: AppTheme.colors.pageTertiary
            Text {
                x: 16
                anchors.verticalCenter: parent.verticalCenter
                textFormat: Text.PlainText
                text: parent.section
                color: AppTheme.colors.textSecondary
                font.pointSize: ScreenUtil.spFont(11)
            }
        }
        delegate: Loader {
            required property var modelData
            required property int index
            width: list.width
            sourceComponent: modelData.hot ? hotHeader : currencyItem
            Component {
                id: hotHeader
                Column {
                    x: 16
                    width: list.width - 32
                    spacing: 8
                    topPadding: 8
                    bottomPadding: 8
                    Text {
                        textFormat: Text.PlainText
                        text: Lt.text("search_hot")
                        color: AppTheme.colors.textPrimary
                        font.pointSize: ScreenUtil.spFont(14)
                    }
                    Flow {
                        width: parent.width
                        spacing: 8
                        Repeater {
                            model: modelData.chips
                            Rectangle {
                                required property var modelData
                                required property int index
                                objectName: "addressCurrencyHot" + index
                                width: chip.width + 16
                                height: 28
                                radius: 4
                                color: AppTheme.colors.bgCommonSecondary
                                Text {
                                    id: chip
                                    anchors.centerIn: parent
                                    textFormat: Text.PlainText
                                    text: modelData
                                    maximumLineCount: 1
                                    color: AppTheme.colors.textPrimary
                                    font.pointSize: ScreenUtil.spFont(12)
                                }
                                TapHandler { onTapped: root._selectCurrency(0, index) }
                            }
                        }
                    }
                    Text {
                        textFormat: Text.PlainText
                        text: Lt.text("search_list")
                        color: AppTheme.colors.textPrimary
                        font.pointSize: ScreenUtil.spFont(14)
                    }
                }
            }
            Component {
                id: currencyItem
                Item {
                    objectName: "addressCurrencyRow" + index
                    height: 52
                    NetWorkImage {
                        id: logo
                        x: 16
                        anchors.verticalCenter: parent.verticalCenter
                        width: 24
                        height: 24
                        radius: 12
                        url: modelData.logo || ""
                        placeholder: ThemedImage { width: 24; height: 24; source: ImageLoader.emptyCoin(logo).source }
                    }
                    Text {
                        id: name
                        objectName: "addressCurrencyName" + index
                        anchors.left: logo.right
                        anchors.leftMargin: 10
                        anchors.verticalCenter: parent.verticalCenter
                        textFormat: Text.PlainText
                        text: modelData.displayName
                        color: AppTheme.colors.textPrimary
                        font.pointSize: ScreenUtil.spFont(14)
                    }
                    Text {
                        objectName: "addressCurrencyFullName" + index
                        anchors.left: name.right
                        anchors.leftMargin: 6
                        anchors.right: parent.right
                        anchors.rightMargin: 16
                        anchors.baseline: name.baseline
                        textFormat: Text.PlainText
                        text: modelData.fullName
                        maximumLineCount: 1
                        elide: Text.ElideRight
                        color: AppTheme.colors.textSecondary
                        font.pointSize: ScreenUtil.spFont(12)
                    }
                    TapHandler { onTapped: root._selectCurrency(index, -1) }
                }
            }
        }
    }

    Column {
        id: bar
        objectName: "addressCurrencyIndexBar"
        visible: !root.hideIndexBar
        anchors.right: parent.right
        anchors.rightMargin: 4
        anchors.verticalCenter: parent.verticalCenter
        Repeater {
            model: root.letters
            Text {
                required property var modelData
                width: 16
                horizontalAlignment: Text.AlignHCenter
                textFormat: Text.PlainText
                text: modelData
                color: root._touched === modelData ? AppTheme.colors.brand : AppTheme.colors.textSecondary
                font.pointSize: ScreenUtil.spFont(9)
            }
        }
    }
    // One area over the whole bar, so a finger sliding over it moves through the letters.
    MouseArea {
        objectName: "addressCurrencyIndexArea"
        anchors.fill: bar
        enabled: bar.visible
        onPressed: (mouse) => root._jump(mouse.y)
        onPositionChanged: (mouse) => root._jump(mouse.y)
        onReleased: root._touched = ""
        onCanceled: root._touched = ""
    }

    // The letter under the finger, repeated large while it is down.
    Rectangle {
        objectName: "addressCurrencyIndexHint"
        visible: root._touched !== ""
        anchors.centerIn: list
        width: 56
        height: 56
        radius: 28
        color: AppTheme.colors.bgCommonSecondary
        Text {
            anchors.centerIn: parent
            textFormat: Text.PlainText
            text: root._touched
            color: AppTheme.colors.textPrimary
            font.pointSize: ScreenUtil.spFont(24)
            font.weight: Font.DemiBold
        }
    }

    function _selectCurrency(row, hotIndex) { root.currencySelected(row, hotIndex) }

    function _jump(y) {
        if (bar.height <= 0)
            return
        const i = Math.max(0, Math.min(root.letters.length - 1, Math.floor(y / (bar.height / root.letters.length))))
        const letter = root.letters[i]
        root._touched = letter
        for (let r = 0; r < root.currencyRows.length; ++r)
            if (root.currencyRows[r].tagIndex === letter) { list.positionViewAtIndex(r, ListView.Beginning); break }
    }
}

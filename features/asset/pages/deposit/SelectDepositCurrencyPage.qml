import QtQuick
import App
import App.features.asset

// "/deposit/selectCurrency": recent picks, hot coins and every coin under its letter, searchable.
BasePage {
    id: page
    objectName: "selectDepositCurrencyPage"
    property string routeName
    property var routeArguments
    property var routeParameters: ({})
    readonly property var letters: ["#", "A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M", "N", "O", "P",
                                    "Q", "R", "S", "T", "U", "V", "W", "X", "Y", "Z"]

    SelectDepositCurrencyController { id: ctl }
    Component.onCompleted: ctl.attach(page.routeParameters || {}, page.routeArguments === undefined ? null : page.routeArguments)
    Component.onDestruction: ctl.close()

    appBar: Component {
        CommonAppBar {
            width: parent ? parent.width : 375
            title: Lt.text("asset_select_currency")
            backCallback: function() { Router.back() }
            action: Component {
                Row {
                    spacing: 8
                    ThemedImage {
                        width: 20
                        height: 20
                        source: "assets/ravu_images/asset/info.svg"
                        tint: AppTheme.colors.textPrimary
                        TapHandler { onTapped: DepositServices.deposit().openHelp(false) }
                    }
                    ThemedImage {
                        width: 20
                        height: 20
                        source: "assets/ravu_images/asset/record.svg"
                        tint: AppTheme.colors.textPrimary
                        TapHandler { onTapped: DepositServices.deposit().openRecords() }
                    }
                }
            }
        }
    }

    component CoinRow: Item {
        id: coinRow
        property string name
        property string fullName
        property string logo
        property bool suspended
        property var coinId
        width: parent ? parent.width : 0
        height: 56
        Row {
            x: 16
            anchors.verticalCenter: parent.verticalCenter
            spacing: 10
            NetWorkImage {
                id: rowLogo
                anchors.verticalCenter: parent.verticalCenter
                width: 28
                height: 28
                radius: 14
                url: coinRow.logo
                placeholder: ThemedImage { width: 28; height: 28; source: ImageLoader.emptyCoin(rowLogo).source }
            }
            Column {
                anchors.verticalCenter: parent.verticalCenter
                Text {
                    textFormat: Text.PlainText
                    text: coinRow.name
                    color: AppTheme.colors.textPrimary
                    font.pointSize: ScreenUtil.spFont(15)
                    font.weight: Font.Medium
                }
                AutoSizeText {
                    visible: coinRow.fullName !== ""
                    width: Math.min(implicitWidth, 220)
                    text: coinRow.fullName
                    color: AppTheme.colors.textSecondary
                    font.pointSize: ScreenUtil.spFont(12)
                }
            }
        }
        Text {
            visible: coinRow.suspended
            anchors.right: parent.right
            anchors.rightMargin: 32
            anchors.verticalCenter: parent.verticalCenter
            text: Lt.text("status_pause")
            color: AppTheme.colors.textTertiary
            font.pointSize: ScreenUtil.spFont(12)
        }
        TapHandler { onTapped: ctl.pick(coinRow.coinId) }
    }

    SearchBox {
        id: searchBox
        objectName: "depositCurrencySearch"
        x: 16
        y: 8
        width: parent.width - 32
        maxLength: 20
        // Letters A to Z and digits only.
        inputFormatters: [{ formatText: (old, t) => t.replace(/[^A-Za-z0-9]/g, "") }]
        inputMethodHints: Qt.ImhNoPredictiveText
        textInputAction: Qt.EnterKeySearch
        onChanged: (text) => { if (ctl.inputText !== text) ctl.inputText = text }
        // Typing starts at once: the list is there to be searched.
        Component.onCompleted: Qt.callLater(() => searchBox.focusNode.forceActiveFocus())
        Connections {
            target: ctl
            // The network sheet clears the search before it moves on.
            function onInputTextChanged() { if (searchBox.text !== ctl.inputText) searchBox.text = ctl.inputText }
        }
    }

    EmptyDataWidget {
        objectName: "depositCurrencyNotFound"
        visible: ctl.showNotFound
        anchors.top: searchBox.bottom
        anchors.topMargin: 40
        width: parent.width
        message: Lt.text("not_found_currency")
    }

    ListView {
        id: list
        objectName: "depositCurrencyList"
        visible: !ctl.showNotFound
        anchors.top: searchBox.bottom
        anchors.topMargin: 8
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        clip: true
        model: ctl.model
        delegate: Column {
            id: item
            required property string kind
            required property string tag
            required property bool header
            required property string name
            required property string fullName
            required property string logo
            required property bool suspended
            required property var coinId
            required property var coins
            required property int index
            objectName: "depositCurrencyItem" + index
            width: list.width
            // Group headers run the full width; rows leave room for the letter bar while it shows.
            readonly property real rowWidth: list.width - (ctl.isSearchList ? 0 : 20)
            Rectangle {
                objectName: "depositCurrencyHeader" + item.index
                visible: item.header
                width: parent.width
                height: visible ? 28 : 0
                color: AppTheme.colors.bgCommonSecondary
                Text {
                    x: 16
                    anchors.verticalCenter: parent.verticalCenter
                    textFormat: Text.PlainText
                    text: item.tag
                    color: AppTheme.colors.textSecondary
                    font.pointSize: ScreenUtil.spFont(12)
                }
            }
            CoinRow {
                visible: item.kind === "currency"
                width: item.rowWidth
                height: visible ? 56 : 0
                name: item.name
                fullName: item.fullName
                logo: item.logo
                suspended: item.suspended
                coinId: item.coinId
            }
            Column {
                objectName: "depositRecentSection"
                visible: item.kind === "history"
                width: item.rowWidth
                Item {
                    width: parent.width
                    height: 36
                    Text {
                        x: 16
                        anchors.verticalCenter: parent.verticalCenter
                        text: Lt.text("recent_search")
                        color: AppTheme.colors.textPrimary
                        font.pointSize: ScreenUtil.spFont(14)
                        font.weight: Font.Medium
                    }
                    ThemedImage {
                        objectName: "depositRecentClear"
                        anchors.right: parent.right
                        anchors.rightMargin: 16
                        anchors.verticalCenter: parent.verticalCenter
                        width: 16
                        height: 16
                        source: "assets/images/common/ic_trash_can.svg"
                        tint: AppTheme.colors.textSecondary
                        TapHandler { onTapped: ctl.clearHistory() }
                    }
                }
                Flow {
                    x: 16
                    width: parent.width - 32
                    spacing: 8
                    bottomPadding: 8
                    Repeater {
                        model: item.kind === "history" ? item.coins : []
                        Rectangle {
                            required property var modelData
                            objectName: "depositRecentChip_" + modelData.name
                            width: chip.implicitWidth + 20
                            height: 28
                            radius: 14
                            color: AppTheme.colors.bgCommonSecondary
                            Text {
                                id: chip
                                anchors.centerIn: parent
                                textFormat: Text.PlainText
                                text: modelData.name
                                color: AppTheme.colors.textPrimary
                                font.pointSize: ScreenUtil.spFont(12)
                            }
                            TapHandler { onTapped: ctl.pick(modelData.id) }
                        }
                    }
                }
            }
            Column {
                objectName: "depositHotSection"
                visible: item.kind === "hot"
                width: item.rowWidth
                Text {
                    x: 16
                    height: 32
                    verticalAlignment: Text.AlignVCenter
                    text: Lt.text("search_hot")
                    color: AppTheme.colors.textPrimary
                    font.pointSize: ScreenUtil.spFont(14)
                    font.weight: Font.Medium
                }
                Repeater {
                    model: item.kind === "hot" ? item.coins : []
                    CoinRow {
                        required property var modelData
                        width: item.rowWidth
                        name: modelData.name
                        fullName: modelData.fullName
                        logo: modelData.logo
                        suspended: modelData.suspended
                        coinId: modelData.id
                    }
                }
                Text {
                    x: 16
                    height: 32
                    verticalAlignment: Text.AlignVCenter
                    text: Lt.text("all_coin")
                    color: AppTheme.colors.textPrimary
                    font.pointSize: ScreenUtil.spFont(14)
                    font.weight: Font.Medium
                }
            }
        }
    }

    Column {
        objectName: "depositLetterBar"
        visible: !ctl.isSearchList
        anchors.right: parent.right
        anchors.rightMargin: 4
        anchors.verticalCenter: list.verticalCenter
        Repeater {
            model: page.letters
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
                        const row = ctl.model.indexOfTag(modelData)
                        if (row >= 0)
                            list.positionViewAtIndex(row, ListView.Beginning)
                    }
                }
            }
        }
    }
}

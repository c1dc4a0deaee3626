import QtQuick
import App
import App.features.asset

// "/withdraw/selectWithdrawAddressCurrency": the currency of a new address; hot coins, then all by name.
BasePage {
    id: page
    objectName: "selectWithdrawAddressCurrencyPage"
    property string routeName
    property QtObject ctl: WithdrawServices.make("addressCurrency", page, null)

    SearchBarWidget {
        id: search
        objectName: "addressCurrencySearch"
        x: 16
        y: 8
        width: parent.width - 32
        hintText: Lt.text("search_coin")
        onChanged: function(text) { page.ctl.editSearch(text) }
        onCancel: Router.back()
    }

    ListView {
        id: list
        objectName: "addressCurrencyList"
        anchors.fill: parent
        anchors.topMargin: search.height + 16
        anchors.rightMargin: page.ctl && !page.ctl.hideIndexBar ? 20 : 0
        clip: true
        model: page.ctl ? page.ctl.rows : []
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
            sourceComponent: modelData.hot ? hotRow : coinRow
            Component {
                id: hotRow
                Column {
                    x: 16
                    width: list.width - 32
                    spacing: 8
                    topPadding: 8
                    bottomPadding: 8
                    Text {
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
                                    color: AppTheme.colors.textPrimary
                                    font.pointSize: ScreenUtil.spFont(12)
                                }
                                TapHandler { onTapped: page.ctl.choose(0, index) }
                            }
                        }
                    }
                    Text {
                        text: Lt.text("search_list")
                        color: AppTheme.colors.textPrimary
                        font.pointSize: ScreenUtil.spFont(14)
                    }
                }
            }
            Component {
                id: coinRow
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
                    }
                    Text {
                        anchors.left: logo.right
                        anchors.leftMargin: 10
                        anchors.verticalCenter: parent.verticalCenter
                        textFormat: Text.PlainText
                        text: modelData.displayName + "  " + modelData.fullName
                        color: AppTheme.colors.textPrimary
                        font.pointSize: ScreenUtil.spFont(14)
                    }
                    TapHandler { onTapped: page.ctl.choose(index) }
                }
            }
        }
        EmptyDataWidget {
            visible: !!page.ctl && page.ctl.searchText !== "" && list.count === 0
            width: list.width
        }
    }

    Column {
        objectName: "addressCurrencyIndexBar"
        visible: !!page.ctl && !page.ctl.hideIndexBar
        anchors.right: parent.right
        anchors.rightMargin: 4
        anchors.verticalCenter: list.verticalCenter
        Repeater {
            model: "#ABCDEFGHIJKLMNOPQRSTUVWXYZ".split("")
            Text {
                required property var modelData
                textFormat: Text.PlainText
                text: modelData
                color: AppTheme.colors.textSecondary
                font.pointSize: ScreenUtil.spFont(9)
                TapHandler {
                    onTapped: {
                        var rows = page.ctl.rows
                        for (var i = 0; i < rows.length; ++i)
                            if (rows[i].tagIndex === modelData) { list.positionViewAtIndex(i, ListView.Beginning); break }
                    }
                }
            }
        }
    }
}

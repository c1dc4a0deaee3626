import QtQuick
import QtQuick.Controls
import App

// "/daRara/fundRecord": the card account's fund flows in a crypto and a fiat tab, each a paged list
// with its own filter. The page opens on the fiat tab; the crypto list is built (and loads) the
// first time its tab is shown, and each later switch reloads the tab shown.
BasePage {
    id: page

    property string routeName
    property var routeParameters: ({})
    property var routeArguments: ({})
    readonly property var ctl: page.safeController
    readonly property int tabIndex: page.ctl ? page.ctl.currentTabIndex : 1
    property bool cryptoShown: false

    objectName: "ravuCardFundRecordPage"
    controllerType: "RavuCardFundRecordController"

    // The two lists live as long as the page; reading a binding registers its list.
    PageControllerBinding { id: cryptoList; typeName: "RavuCardCryptoCurrencyFundRecordTabController"; createController: true; deleteOnClose: true }
    PageControllerBinding { id: fiatList; typeName: "RavuCardFiatCurrencyFundRecordTabController"; createController: true; deleteOnClose: true }

    onTabIndexChanged: if (page.tabIndex === 0) page.cryptoShown = true

    appBar: Component { AppToolbar { title: Lt.text("asset_fund_record"); showBottomLine: false } }

    Item {
        id: bar
        width: parent.width
        height: 36
        // Scrolls sideways when long labels outgrow the room left of the filter.
        Flickable {
            objectName: "ravuFundTabBar"
            width: parent.width - filterArea.width
            height: parent.height
            contentWidth: tabRow.x + tabRow.width
            contentHeight: height
            flickableDirection: Flickable.HorizontalFlick
            boundsBehavior: Flickable.StopAtBounds
            clip: true
            Row {
                id: tabRow
                x: 16
                anchors.verticalCenter: parent.verticalCenter
                spacing: 8
                Repeater {
                    model: ["crypto_currency", "fiat_currency"]
                    delegate: Rectangle {
                        id: tab
                        required property string modelData
                        required property int index
                        objectName: "ravuFundTab" + tab.index
                        width: tabText.implicitWidth + 16
                        height: 28
                        radius: 4
                        color: AppTheme.colors.bgCommonSecondary
                        StyledText {
                            id: tabText
                            objectName: "ravuFundTabText" + tab.index
                            anchors.centerIn: parent
                            text: Lt.text(tab.modelData)
                            weight: "medium"
                            pixelSize: 12
                            color: page.tabIndex === tab.index ? AppTheme.colors.theme1 : AppTheme.colors.textSecondary
                        }
                        MouseArea { anchors.fill: parent; onClicked: if (page.ctl) page.ctl.currentTabIndex = tab.index }
                    }
                }
            }
        }
        Item {
            id: filterArea
            objectName: "ravuFundFilter"
            anchors.right: parent.right
            width: 52
            height: parent.height
            ThemedImage {
                anchors.centerIn: parent
                width: 20; height: 20
                source: "assets/images/common/ic_filter.svg"
                tint: AppTheme.colors.textSecondary
            }
            MouseArea { anchors.fill: parent; onClicked: if (page.ctl) page.ctl.openFilter() }
        }
    }

    component RecordRow: Item {
        id: row
        property var item: ({})
        property int index: 0
        property string tab
        width: parent ? parent.width : 0
        height: 48
        Column {
            x: 16
            width: row.width - 32
            spacing: 6
            Item {
                width: parent.width
                height: currency.implicitHeight
                StyledText { id: currency; text: row.item.currency || ""; weight: "medium"; pixelSize: 14; color: AppTheme.colors.textPrimary }
                StyledText { objectName: "ravuFund" + row.tab + "Amount" + row.index; anchors.right: parent.right; text: row.item.amount || ""; weight: "semiBold"; pixelSize: 14; color: AppTheme.colors.textPrimary }
            }
            Item {
                width: parent.width
                height: Math.max(time.implicitHeight, tag.height)
                StyledText { id: time; anchors.verticalCenter: parent.verticalCenter; text: row.item.time || ""; pixelSize: 12; color: AppTheme.colors.textSecondary }
                Rectangle {
                    id: tag
                    objectName: "ravuFund" + row.tab + "Tag" + row.index
                    anchors.right: parent.right
                    width: tagText.implicitWidth + 12
                    height: tagText.implicitHeight + 4
                    radius: 4
                    readonly property color tone: row.item.tagColor || AppTheme.colors.textSecondary
                    color: Qt.rgba(tag.tone.r, tag.tone.g, tag.tone.b, 0.1)
                    StyledText { id: tagText; anchors.centerIn: parent; text: row.item.tag || ""; weight: "medium"; pixelSize: 12; color: tag.tone }
                }
            }
        }
    }

    SwipeView {
        id: pages
        objectName: "ravuFundPages"
        anchors.top: bar.bottom
        anchors.topMargin: 12
        anchors.bottom: parent.bottom
        width: parent.width
        clip: true
        currentIndex: page.tabIndex
        onCurrentIndexChanged: if (page.ctl) page.ctl.currentTabIndex = pages.currentIndex

        Loader {
            objectName: "ravuFundCryptoPage"
            active: page.cryptoShown
            sourceComponent: PagingListWidget {
                objectName: "ravuFundCryptoList"
                controller: cryptoList.safeController
                itemBuilder: Component {
                    RecordRow {
                        tab: "Crypto"
                        TapHandler { onTapped: page.tapRecord("RavuCardCryptoCurrencyFundRecordTabController", parent.index) }
                    }
                }
            }
        }
        PagingListWidget {
            objectName: "ravuFundFiatList"
            controller: fiatList.safeController
            itemBuilder: Component {
                RecordRow {
                    tab: "Fiat"
                    TapHandler { onTapped: page.tapRecord("RavuCardFiatCurrencyFundRecordTabController", parent.index) }
                }
            }
        }
    }

    function tapRecord(type, index) {
        const list = type === "RavuCardFiatCurrencyFundRecordTabController" ? fiatList.safeController : cryptoList.safeController
        if (list)
            list.tapRecord(index)
    }
}

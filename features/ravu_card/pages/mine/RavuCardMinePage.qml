import QtQuick
import App

// "/ravuCard/mine": the menu row, the user's cards as tiles (or the empty state that leads to the
// card centre) and the reissue hint. Reloads at each full view; pull to refresh.
BasePage {
    id: page

    property string routeName
    property var routeParameters: ({})
    property var routeArguments: ({})
    readonly property var ctl: page.safeController

    objectName: "ravuCardMinePage"
    controllerType: "RavuCardMineLogic"
    // The card screens' brand cyan, lighter in the dark theme.
    readonly property string brandColour: AppTheme.isDarkMode ? "#00D9FF" : "#00ADCB"

    appBar: Component { AppToolbar { title: Lt.text("ravu_mine_title"); showBottomLine: false } }

    Connections {
        target: page.ctl
        function onRefreshDone() { page.ctl.refreshController.refreshCompleted() }
    }

    VisibilityDetector {
        key: "ravu_card_mine"
        anchors.fill: parent
        onVisibilityChanged: function(key, fraction) { if (fraction === 1 && page.ctl) page.ctl.refresh() }
    }

    Row {
        id: menu
        objectName: "ravuMineMenu"
        x: ScreenUtil.w(16)
        width: parent.width - ScreenUtil.w(32)
        Repeater {
            model: page.ctl ? page.ctl.menuEntries : []
            delegate: Item {
                required property var modelData
                required property int index
                objectName: "ravuMineMenu" + index
                width: menu.width / 4
                height: ScreenUtil.w(64)
                Column {
                    anchors.horizontalCenter: parent.horizontalCenter
                    spacing: ScreenUtil.w(6)
                    Rectangle {
                        anchors.horizontalCenter: parent.horizontalCenter
                        width: ScreenUtil.w(40); height: ScreenUtil.w(40); radius: ScreenUtil.r(4)
                        color: "transparent"
                        border.width: 0.5
                        border.color: AppTheme.colors.dividerColor
                        ThemedImage { anchors.fill: parent; anchors.margins: ScreenUtil.w(10); source: AppTheme.isDarkMode ? modelData.darkIcon : modelData.icon }
                    }
                    StyledText { anchors.horizontalCenter: parent.horizontalCenter; text: modelData.title; pixelSize: ScreenUtil.sp(11); color: AppTheme.colors.textPrimary }
                }
                MouseArea { anchors.fill: parent; onClicked: page.ctl.tapMenu(index) }
            }
        }
    }

    PullToRefresh {
        anchors.fill: parent
        anchors.topMargin: menu.y + menu.height + ScreenUtil.w(8)
        controller: page.ctl ? page.ctl.refreshController : null
        onRefresh: page.ctl.refresh()
        ListView {
            id: list
            objectName: "ravuMineList"
            anchors.fill: parent
            boundsBehavior: Flickable.DragOverBounds
            spacing: ScreenUtil.w(12)
            readonly property int count_: page.ctl ? page.ctl.cardCount : 0
            model: list.count_ === 0 ? 1 : list.count_ + 1
            delegate: Item {
                required property int index
                width: ListView.view.width
                height: loader.height
                Loader {
                    id: loader
                    x: ScreenUtil.w(16)
                    width: parent.width - ScreenUtil.w(32)
                    sourceComponent: list.count_ === 0 ? empty : (index < list.count_ ? tile : hint)
                    property int cardIndex: index
                }
            }
        }
    }

    Component {
        id: empty
        Column {
            objectName: "ravuMineEmpty"
            spacing: ScreenUtil.w(16)
            // The button sits 16 under the text.
            EmptyDataWidget { width: parent.width; bottomSpace: 0 }
            Rectangle {
                objectName: "ravuMineApply"
                anchors.horizontalCenter: parent.horizontalCenter
                width: applyText.implicitWidth + ScreenUtil.w(40)
                height: ScreenUtil.w(40)
                radius: ScreenUtil.r(6)
                color: AppTheme.isDarkMode ? page.brandColour : "black"
                StyledText { id: applyText; anchors.centerIn: parent; text: Lt.text("ravu_card_request_open_card"); weight: "medium"; pixelSize: ScreenUtil.sp(14); color: AppTheme.isDarkMode ? "black" : "white" }
                MouseArea { anchors.fill: parent; onClicked: page.ctl.toCardCenter() }
            }
        }
    }
    Component {
        id: tile
        Rectangle {
            readonly property var card: page.ctl ? page.ctl.cards[parent.cardIndex] : ({})
            objectName: "ravuMineCard" + parent.cardIndex
            height: tileBody.height + ScreenUtil.w(24)
            radius: ScreenUtil.r(8)
            color: "transparent"
            border.width: 0.5
            border.color: AppTheme.isDarkMode ? Qt.rgba(1, 1, 1, 0.08) : Qt.rgba(0, 0, 0, 0.08)
            Column {
                id: tileBody
                x: ScreenUtil.w(12); y: ScreenUtil.w(12)
                width: parent.width - ScreenUtil.w(24)
                spacing: ScreenUtil.w(12)
                Item {
                    width: parent.width
                    height: ScreenUtil.w(22)
                    StyledText { anchors.verticalCenter: parent.verticalCenter; text: card.title || ""; weight: "medium"; color: AppTheme.colors.textPrimary }
                    Rectangle {
                        anchors.right: parent.right
                        anchors.verticalCenter: parent.verticalCenter
                        width: chipText.implicitWidth + ScreenUtil.w(12); height: ScreenUtil.w(20); radius: ScreenUtil.r(2)
                        readonly property color tone: card.statusColor ? card.statusColor : AppTheme.colors.textPrimary
                        color: Qt.rgba(tone.r, tone.g, tone.b, 0.1)
                        StyledText { id: chipText; anchors.centerIn: parent; text: card.status || ""; pixelSize: ScreenUtil.sp(12); color: parent.tone }
                    }
                }
                Loader {
                    width: parent.width
                    sourceComponent: card.physical ? pFace : vFace
                    Component { id: pFace; RAVUPhysicalCardWidget { width: tileBody.width; cardNumber: card.cardNumber } }
                    Component { id: vFace; RAVUVirtualCardWidget { width: tileBody.width; cardNumber: card.cardNumber } }
                }
            }
            MouseArea { anchors.fill: parent; onClicked: page.ctl.tapCard(parent.parent.cardIndex) }
        }
    }
    Component {
        id: hint
        Rectangle {
            objectName: "ravuMineHint"
            height: hintText.height + ScreenUtil.w(20)
            radius: ScreenUtil.r(6)
            color: Qt.rgba(0xFF / 255, 0xA2 / 255, 0x16 / 255, 0.1)
            ThemedImage { x: ScreenUtil.w(10); y: ScreenUtil.w(10); width: ScreenUtil.w(18); height: ScreenUtil.w(18); source: "assets/images/common/ic_tips_info.svg"; tint: "#F8872B" }
            Text {
                id: hintText
                objectName: "ravuMineHintText"
                x: ScreenUtil.w(36); y: ScreenUtil.w(10)
                width: parent.width - ScreenUtil.w(46)
                wrapMode: Text.Wrap
                font.family: AppTheme.fontFamily
                font.pointSize: ScreenUtil.spFont(12)
                color: AppTheme.colors.textPrimary
                textFormat: Text.StyledText
                readonly property string email: page.ctl ? page.ctl.serviceEmail : ""
                text: SafeMarkup.styled(page.ctl ? page.ctl.hint.split(email).join("<font color=\"" + page.brandColour + "\">" + email + "</font>") : "")
            }
        }
    }
}

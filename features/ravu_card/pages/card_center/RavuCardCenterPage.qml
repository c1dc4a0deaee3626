import QtQuick
import App

// "/ravuCard/center": the two card products and the open flow. Reloads at each full view and on
// return to the foreground while shown; pull to refresh.
BasePage {
    id: page

    property string routeName
    property var routeParameters: ({})
    property var routeArguments: ({})
    readonly property var ctl: page.safeController
    // How much of the header the detector last saw on screen.
    property real shownFraction: 0

    objectName: "ravuCardCenterPage"
    controllerType: "ravuCardCenterController"

    appBar: Component { CommonAppBar { title: Lt.text("asset_tab_ravu_card") } }

    Connections {
        target: page.ctl
        function onPullDone() { page.ctl.refreshController.refreshCompleted() }
    }

    Item {
        id: header
        x: ScreenUtil.w(16)
        width: parent.width - ScreenUtil.w(32)
        height: ScreenUtil.w(40)
        VisibilityDetector {
            objectName: "ravuCardCenterVisibility"
            key: "ravu_card_center_page"
            anchors.left: parent.left
            anchors.right: chip.left
            height: parent.height
            onVisibilityChanged: function(key, fraction) {
                page.shownFraction = fraction
                if (fraction === 1 && Qt.application.state === Qt.ApplicationActive && page.ctl)
                    page.ctl.refresh()
            }
            StyledText { anchors.verticalCenter: parent.verticalCenter; text: Lt.text("ravu_card_market"); weight: "semiBold"; pixelSize: ScreenUtil.sp(18); color: AppTheme.colors.textPrimary }
        }
        Rectangle {
            id: chip
            objectName: "ravuCardCenterMine"
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            width: chipRow.width + ScreenUtil.w(16)
            height: ScreenUtil.w(30)
            radius: ScreenUtil.r(6)
            color: "transparent"
            border.width: 1
            border.color: Qt.rgba(0, 0xAD / 255, 0xCB / 255, 0.3)
            Row {
                id: chipRow
                anchors.centerIn: parent
                spacing: ScreenUtil.w(4)
                ThemedImage { width: ScreenUtil.w(18); height: ScreenUtil.w(18); source: AppThemeData.asset("assets/images/ravu_card/ic_my_card.svg") }
                StyledText { anchors.verticalCenter: parent.verticalCenter; text: Lt.text("ravu_card_my_card"); pixelSize: ScreenUtil.sp(12); color: AppTheme.colors.textPrimary }
            }
            MouseArea { anchors.fill: parent; onClicked: page.ctl.toMyCards() }
        }
    }
    Connections {
        target: Qt.application
        // Only while the centre is on screen: a page above it keeps it from reloading underneath.
        function onStateChanged() { if (Qt.application.state === Qt.ApplicationActive && page.shownFraction === 1 && page.ctl) page.ctl.refresh() }
    }

    PullToRefresh {
        anchors.fill: parent
        anchors.topMargin: header.height + ScreenUtil.w(28)
        controller: page.ctl ? page.ctl.refreshController : null
        onRefresh: page.ctl.pullRefresh()
        ListView {
            objectName: "ravuCardCenterList"
            anchors.fill: parent
            boundsBehavior: Flickable.DragOverBounds
            spacing: ScreenUtil.w(16)
            model: page.ctl ? page.ctl.products : []
            delegate: Item {
                id: entry
                required property var modelData
                x: ScreenUtil.w(16)
                width: ListView.view.width - ScreenUtil.w(32)
                height: panelLoader.height
                Loader {
                    id: panelLoader
                    width: parent.width
                    sourceComponent: entry.modelData.cardType === 1 ? physicalPanel : virtualPanel
                }
                Component {
                    id: physicalPanel
                    RavuCardOpenPhysicalCard {
                        hasCard: !!entry.modelData.hasCard
                        item: entry.modelData
                        pledgeValue: entry.modelData.pledgeValue || 0
                        reachedPledge: !!entry.modelData.reachedPledge
                        onOpen: page.ctl.open(entry.modelData.cardType)
                        onStake: page.ctl.toStake()
                    }
                }
                Component {
                    id: virtualPanel
                    RavuCardOpenVirtualCard {
                        hasCard: !!entry.modelData.hasCard
                        item: entry.modelData
                        onOpen: page.ctl.open(entry.modelData.cardType)
                    }
                }
            }
            footer: Item { width: 1; height: ScreenUtil.w(24) }
        }
    }
}

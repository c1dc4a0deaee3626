import QtQuick
import App
import App.features.account

// The tutorial's pager: no end going forward (past the sixth card the first comes again), with
// arrows and "n/6" under it. The card shown follows the controller's current index.
Column {
    id: swiper
    property var ctl: null
    readonly property int current: swiper.ctl ? swiper.ctl.currentIndex : 0

    objectName: "gaTutorialSwiper"
    spacing: 12

    ListView {
        id: pager
        objectName: "gaTutorialPager"
        width: swiper.width
        height: ScreenUtil.h(240)
        orientation: ListView.Horizontal
        snapMode: ListView.SnapOneItem
        highlightRangeMode: ListView.StrictlyEnforceRange
        highlightMoveDuration: 100
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        // No page count to speak of; pages exist only once the pager has a width, else every
        // zero-wide page would fit at once.
        model: pager.width > 0 ? 6000 : 0
        delegate: Item {
            width: pager.width
            height: pager.height
            Loader {
                x: 4
                width: parent.width - 8
                height: parent.height
                sourceComponent: [card1, card2, card3, card4, card5, card6][swiper.current]
            }
        }
        onCurrentIndexChanged: if (swiper.ctl) swiper.ctl.pageSettled(pager.currentIndex)
    }

    Component { id: card1; GATutorialCard1 {} }
    Component { id: card2; GATutorialCard2 {} }
    Component { id: card3; GATutorialCard3 {} }
    Component { id: card4; GATutorialCard4 {} }
    Component { id: card5; GATutorialCard5 {} }
    Component { id: card6; GATutorialCard6 {} }

    Item {
        width: swiper.width
        height: 28
        Row {
            anchors.centerIn: parent
            spacing: 24
            SafeSvgAsset {
                objectName: "gaTutorialPrev"
                anchors.verticalCenter: parent.verticalCenter
                opacity: swiper.current > 0 ? 1 : 0
                width: 20
                height: 20
                path: "assets/image/svg/icon_contract_left.svg"
                colorFilter: AppTheme.colors.textPrimary
                MouseArea { anchors.fill: parent; anchors.margins: -8; enabled: swiper.current > 0; onClicked: pager.decrementCurrentIndex() }
            }
            StyledText {
                objectName: "gaTutorialIndicator"
                anchors.verticalCenter: parent.verticalCenter
                text: (swiper.current + 1) + "/6"
                pixelSize: 14
                color: AppTheme.colors.textSecondary
            }
            SafeSvgAsset {
                objectName: "gaTutorialNext"
                anchors.verticalCenter: parent.verticalCenter
                opacity: swiper.current < 5 ? 1 : 0
                width: 20
                height: 20
                path: "assets/image/svg/icon_contract_right.svg"
                colorFilter: AppTheme.colors.textPrimary
                MouseArea { anchors.fill: parent; anchors.margins: -8; enabled: swiper.current < 5; onClicked: pager.incrementCurrentIndex() }
            }
        }
    }
}

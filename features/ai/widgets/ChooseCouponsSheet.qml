import QtQuick
import App
import App.features.ai
import App.features.trade

// The coupon chooser of an AI-bot order: the coupons the user holds (one that fits the product can
// be chosen) and the activity coupons still to be claimed. Confirm closes with the choice (0 for
// none); Cancel, the close icon and the links close without one.
BasePage {
    id: root

    readonly property ChooseCouponsController ctl: root.controller
    readonly property string imageDir: "assets/image/" + (AppTheme.isDarkMode ? "dark" : "light") + "/"

    objectName: "chooseCouponsSheet"
    controllerType: "ChooseCouponsController"
    deleteOnClose: false
    backgroundColor: "transparent"
    width: parent ? parent.width : ScreenUtil.screenWidth
    height: Math.max(ScreenUtil.screenHeight, parent ? parent.height : 0) * 0.8

    component CouponCard: Rectangle {
        id: card
        property var coupon: ({ "couponId": 0, "taskId": 0, "value": "", "currency": "", "name": "", "lines": [],
                                "expiry": "", "expiring": false, "expiringText": "", "selectable": false,
                                "selected": false, "unavailable": false })
        property bool available: true
        objectName: (card.available ? "availableCoupon" : "claimableCoupon") + (card.available ? card.coupon.couponId : card.coupon.taskId)
        width: parent ? parent.width : 0
        height: cardColumn.implicitHeight + 16
        radius: 8
        color: AppTheme.colors.dividerPrimary
        Column {
            id: cardColumn
            x: 8
            y: 8
            width: parent.width - 16
            spacing: 8
            Rectangle {
                visible: card.coupon.expiring
                width: expiringRow.implicitWidth + 12
                height: 20
                radius: 4
                color: "#1AFF9800"
                border.width: 1
                border.color: "#FF9800"
                Row {
                    id: expiringRow
                    anchors.centerIn: parent
                    spacing: 3
                    ThemedImage {
                        objectName: "couponExpiringClock"
                        anchors.verticalCenter: parent.verticalCenter
                        width: 12
                        height: 12
                        source: "assets/images/visa/icon_clock.svg"
                        tint: "#FF9800"
                    }
                    StyledText {
                        id: expiringText
                        anchors.verticalCenter: parent.verticalCenter
                        text: card.coupon.expiringText
                        pixelSize: 11
                        color: "#FF9800"
                    }
                }
            }
            Row {
                spacing: 8
                ThemedImage {
                    visible: card.available
                    anchors.verticalCenter: parent.verticalCenter
                    width: 16
                    height: 16
                    source: root.imageDir + (!card.coupon.selectable ? "icon_check_circle_unselect.png"
                                             : card.coupon.selected ? "icon_check_fill.png" : "icon_check_circle_default.png")
                }
                Item {
                    id: ticket
                    width: cardColumn.width - (card.available ? 24 : 0)
                    height: Math.max(88, body.implicitHeight + 16)
                    // The ticket: the stub and the body, each cut by its clipper, leave a half-circle
                    // notch at the top and the bottom of their seam, whatever lies under the card.
                    CouponRightClipper {
                        objectName: "couponBody"
                        x: 98
                        width: ticket.width - 98
                        height: ticket.height
                        radius: 8
                    }
                    Item {
                        objectName: "couponStub"
                        width: 98
                        height: parent.height
                        clip: true
                        CouponLeftClipper { anchors.fill: parent; radius: 8 }
                        ThemedImage {
                            objectName: "couponBackTop"
                            width: 70
                            height: 70
                            source: "assets/images/coupon_back_top.png"
                        }
                        ThemedImage {
                            objectName: "couponBackBottom"
                            anchors.right: parent.right
                            anchors.bottom: parent.bottom
                            width: 70
                            height: 70
                            source: "assets/images/coupon_back_bottom.png"
                        }
                        Column {
                            anchors.centerIn: parent
                            StyledText {
                                objectName: "couponStubValue"
                                anchors.horizontalCenter: parent.horizontalCenter
                                text: card.coupon.value
                                weight: "bold"
                                pixelSize: 20
                                color: AppTheme.colors.bg0
                            }
                            StyledText {
                                objectName: "couponStubCurrency"
                                anchors.horizontalCenter: parent.horizontalCenter
                                text: card.coupon.currency
                                weight: "bold"
                                pixelSize: 12
                                color: AppTheme.colors.bg0
                            }
                        }
                    }
                    Column {
                        id: body
                        x: 98 + 10
                        anchors.verticalCenter: parent.verticalCenter
                        width: parent.width - 98 - 20
                        spacing: 2
                        StyledText {
                            width: parent.width
                            maximumLineCount: 2
                            wrapMode: Text.Wrap
                            elide: Text.ElideRight
                            text: card.coupon.name
                            weight: "bold"
                            pixelSize: 14
                            color: "#000000"
                        }
                        Repeater {
                            model: card.coupon.lines
                            StyledText {
                                required property string modelData
                                width: body.width
                                elide: Text.ElideRight
                                text: modelData
                                pixelSize: 10
                                color: "#8A8F98"
                            }
                        }
                        // 8 with the column's spacing on both sides.
                        Item { width: 1; height: 4 }
                        StyledText {
                            text: card.coupon.expiry
                            pixelSize: 10
                            color: "#A8B0BA"
                        }
                    }
                }
            }
            StyledText {
                visible: card.available && card.coupon.unavailable
                x: 24
                width: cardColumn.width - 24
                wrapMode: Text.Wrap
                text: Lt.text("choose_coupons_product_unavailable")
                pixelSize: 11
                color: AppTheme.colors.negative
            }
            Rectangle {
                objectName: "claimCouponButton" + card.coupon.taskId
                visible: !card.available
                width: cardColumn.width
                height: 32
                radius: 16
                color: AppTheme.colors.textPrimary
                StyledText {
                    anchors.centerIn: parent
                    text: Lt.text("finance_bonus_claim_now")
                    color: AppTheme.colors.whiteBlack
                }
                TapHandler { onTapped: root.ctl.claimCoupon(card.coupon.taskId) }
            }
        }
        TapHandler {
            enabled: card.available && card.coupon.selectable
            onTapped: root.ctl.selectCoupon(card.coupon.couponId)
        }
    }

    component CouponPage: Item {
        id: couponPage
        property bool available: true
        readonly property var cards: root.ctl ? (couponPage.available ? root.ctl.availableCards : root.ctl.claimableCards) : []
        clip: true
        Flickable {
            anchors.fill: parent
            visible: !!root.ctl && !root.ctl.isLoading && couponPage.cards.length > 0
            contentHeight: list.implicitHeight + 16
            Column {
                id: list
                x: 16
                width: parent.width - 32
                spacing: 16
                Repeater {
                    model: couponPage.cards
                    CouponCard {
                        required property var modelData
                        coupon: modelData
                        available: couponPage.available
                    }
                }
                StyledText {
                    objectName: "chooseCouponsViewAll"
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: Lt.text("choose_coupons_view_all_rewards")
                    pixelSize: 12
                    color: AppTheme.colors.themeNormalText
                    TapHandler { onTapped: root.ctl.openAllRewards() }
                }
            }
        }
        Column {
            objectName: couponPage.available ? "chooseCouponsAvailableEmpty" : "chooseCouponsClaimableEmpty"
            visible: !!root.ctl && !root.ctl.isLoading && couponPage.cards.length === 0
            anchors.centerIn: parent
            width: parent.width - 64
            spacing: 10
            ThemedImage {
                anchors.horizontalCenter: parent.horizontalCenter
                width: 80
                height: 80
                source: root.imageDir + "img_default_coupons.svg"
            }
            StyledText {
                anchors.horizontalCenter: parent.horizontalCenter
                text: Lt.text("choose_coupons_empty_title")
                color: "#808080"
            }
            StyledText {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                text: Lt.text("choose_coupons_empty_subtitle")
                pixelSize: 12
                color: "#808080"
            }
            Rectangle {
                anchors.horizontalCenter: parent.horizontalCenter
                width: lookText.implicitWidth + 40
                height: 36
                radius: 18
                color: AppTheme.colors.blackWhite
                StyledText {
                    id: lookText
                    anchors.centerIn: parent
                    text: Lt.text("choose_coupons_empty_button")
                    color: AppTheme.colors.whiteBlack
                }
                TapHandler { onTapped: root.ctl.openActivityCenter() }
            }
        }
        // The empty page's link sits at its foot, apart from the centred block.
        StyledText {
            objectName: couponPage.available ? "chooseCouponsAvailableEmptyLink" : "chooseCouponsClaimableEmptyLink"
            visible: !!root.ctl && !root.ctl.isLoading && couponPage.cards.length === 0
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 16
            text: Lt.text("choose_coupons_view_all_rewards")
            pixelSize: 12
            color: AppTheme.colors.themeNormalText
            TapHandler { onTapped: root.ctl.openAllRewards() }
        }
    }

    Rectangle {
        id: panel
        anchors.fill: parent
        radius: 24
        color: AppTheme.colors.pageSecondary
        Rectangle {
            anchors.bottom: parent.bottom
            width: parent.width
            height: 24
            color: parent.color
        }

        Rectangle {
            y: 8
            anchors.horizontalCenter: parent.horizontalCenter
            width: 40
            height: 4
            radius: 2
            color: AppTheme.colors.textTertiary
        }
        Item {
            id: titleRow
            y: 20
            width: parent.width
            height: 32
            StyledText {
                objectName: "chooseCouponsTitle"
                x: 16
                anchors.verticalCenter: parent.verticalCenter
                text: Lt.text("choose_coupons_title")
                weight: "semiBold"
                pixelSize: 18
                color: AppTheme.colors.textPrimary
            }
            ThemedImage {
                objectName: "chooseCouponsClose"
                anchors.right: parent.right
                anchors.rightMargin: 16
                anchors.verticalCenter: parent.verticalCenter
                width: 24
                height: 24
                source: "assets/image/svg/icon_close.svg"
                tint: AppTheme.colors.textSecondary
                TapHandler { onTapped: Router.closeBottomSheet() }
            }
        }
        Row {
            id: tabs
            x: 16
            y: titleRow.y + titleRow.height + 8
            height: 36
            spacing: 32
            Repeater {
                model: root.ctl ? [root.ctl.availableTabText, root.ctl.claimableTabText] : []
                delegate: Item {
                    required property int index
                    required property string modelData
                    readonly property bool selected: !!root.ctl && root.ctl.currentTabIndex === index
                    objectName: "chooseCouponsTab" + index
                    width: tabLabel.implicitWidth
                    height: tabs.height
                    StyledText {
                        id: tabLabel
                        anchors.verticalCenter: parent.verticalCenter
                        text: parent.modelData
                        weight: parent.selected ? "bold" : "medium"
                        pixelSize: 14
                        color: parent.selected ? AppTheme.colors.textPrimary : AppTheme.colors.textSecondary
                    }
                    Rectangle {
                        anchors.horizontalCenter: parent.horizontalCenter
                        anchors.bottom: parent.bottom
                        width: 24
                        height: 3
                        color: parent.selected ? AppTheme.colors.textPrimary : "transparent"
                    }
                    TapHandler { onTapped: root.ctl.currentTabIndex = parent.index }
                }
            }
        }
        Rectangle { y: tabs.y + tabs.height; width: parent.width; height: 1; color: AppTheme.colors.dividerPrimary }

        // The two pages side by side: a tab tap slides to its page, a swipe picks the tab it lands on.
        Flickable {
            id: pages
            readonly property int tab: root.ctl ? root.ctl.currentTabIndex : 0
            objectName: "chooseCouponsPages"
            y: tabs.y + tabs.height + 9
            width: parent.width
            height: buttons.y - y - 8
            contentWidth: width * 2
            contentHeight: height
            flickableDirection: Flickable.HorizontalFlick
            boundsBehavior: Flickable.StopAtBounds
            clip: true
            function slideToTab() {
                slide.to = pages.tab * pages.width
                slide.restart()
            }
            onTabChanged: pages.slideToTab()
            onWidthChanged: if (!slide.running) pages.contentX = pages.tab * pages.width
            Component.onCompleted: pages.contentX = pages.tab * pages.width
            onMovementEnded: {
                const landed = pages.contentX > pages.width / 2 ? 1 : 0
                if (root.ctl && root.ctl.currentTabIndex !== landed)
                    root.ctl.currentTabIndex = landed
                else
                    pages.slideToTab()
            }
            NumberAnimation { id: slide; target: pages; property: "contentX"; duration: 300; easing.type: Easing.InOutQuad }
            Row {
                CouponPage { width: pages.width; height: pages.height; available: true }
                CouponPage { width: pages.width; height: pages.height; available: false }
            }
        }

        Row {
            id: buttons
            x: 16
            y: parent.height - height - 16 - ScreenUtil.bottomSafeInset
            height: 48
            spacing: 12
            Rectangle {
                objectName: "chooseCouponsCancel"
                width: (panel.width - 32 - 12) / 2
                height: 48
                radius: 24
                color: AppTheme.colors.dividerPrimary
                StyledText {
                    anchors.centerIn: parent
                    text: Lt.text("cancel")
                    color: AppTheme.colors.textPrimary
                }
                TapHandler { onTapped: Router.closeBottomSheet() }
            }
            Rectangle {
                readonly property bool claimTab: !!root.ctl && root.ctl.currentTabIndex === 1
                readonly property bool enabledNow: !claimTab || (!!root.ctl && root.ctl.claimableCount > 0)
                objectName: claimTab ? "chooseCouponsClaimAll" : "chooseCouponsConfirm"
                width: (panel.width - 32 - 12) / 2
                height: 48
                radius: 24
                color: enabledNow ? AppTheme.colors.textPrimary : AppTheme.colors.dividerPrimary
                StyledText {
                    anchors.centerIn: parent
                    text: parent.claimTab ? Lt.text("choose_coupons_claim_all_button") : Lt.text("finance_bonus_tip_ok")
                    color: parent.enabledNow ? AppTheme.colors.whiteBlack : AppTheme.colors.textSecondary
                }
                TapHandler {
                    enabled: parent.enabledNow
                    onTapped: parent.claimTab ? root.ctl.claimAllCoupons() : root.ctl.confirmSelection()
                }
            }
        }
    }
}

import QtQuick
import App
import App.features.activity

// The user's activity coupons in five tabs by state: claim, use on an AI-bot order, or see the
// order a coupon was spent on. Countdowns tick only while one shows.
BasePage {
    id: root

    readonly property CouponsManageController ctl: root.controller
    readonly property string imageDir: "assets/image/" + (AppTheme.isDarkMode ? "dark" : "light") + "/"

    objectName: "couponsManagePage"
    controllerType: "CouponsManageController"
    backgroundColor: AppTheme.colors.pagePrimary

    appBar: Component {
        CommonAppBar {
            title: Lt.text("coupons_manage_title")
            leading: Component { NewBackButton {} }
        }
    }

    Timer {
        interval: 1000
        repeat: true
        running: root.pageOnScreen && !!root.ctl && root.ctl.hasCountdown
        onTriggered: root.ctl.refreshTimes()
    }

    Flickable {
        id: tabBar
        width: parent.width
        height: 44
        contentWidth: tabRow.implicitWidth + 40
        flickableDirection: Flickable.HorizontalFlick
        clip: true
        TabStripFollower {
            flickable: tabBar
            tab: root.ctl && tabItems.count > root.ctl.tabIndex ? tabItems.itemAt(root.ctl.tabIndex) : null
        }
        Row {
            id: tabRow
            x: 16
            height: parent.height
            spacing: 24
            Repeater {
                id: tabItems
                model: root.ctl ? root.ctl.tabLabels : []
                delegate: Item {
                    required property int index
                    required property string modelData
                    readonly property bool selected: !!root.ctl && root.ctl.tabIndex === index
                    objectName: "couponsTab" + index
                    width: label.implicitWidth
                    height: tabRow.height
                    StyledText {
                        id: label
                        objectName: "couponsTabLabel" + parent.index
                        anchors.centerIn: parent
                        text: parent.modelData
                        weight: parent.selected ? "bold" : "medium"
                        pixelSize: ScreenUtil.sp(14)
                        color: parent.selected ? AppTheme.colors.textPrimary : AppTheme.colors.textSecondary
                    }
                    Rectangle {
                        anchors.horizontalCenter: parent.horizontalCenter
                        anchors.bottom: parent.bottom
                        anchors.bottomMargin: 4
                        width: 17
                        height: 2
                        color: parent.selected ? AppTheme.colors.textPrimary : "transparent"
                    }
                    TapHandler { onTapped: root.ctl.switchTab(parent.index) }
                }
            }
        }
    }
    Rectangle { y: tabBar.height; width: parent.width; height: 1; color: AppTheme.colors.dividerPrimary }

    Column {
        objectName: "couponsEmpty"
        visible: !!root.ctl && root.ctl.couponCards.length === 0
        y: tabBar.height + 80
        width: parent.width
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
            width: parent.width - 64
            x: 32
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: Lt.text("choose_coupons_empty_subtitle")
            pixelSize: ScreenUtil.sp(12)
            color: "#808080"
        }
        Rectangle {
            objectName: "couponsEmptyButton"
            anchors.horizontalCenter: parent.horizontalCenter
            width: emptyButton.implicitWidth + 40
            height: 36
            radius: 18
            color: AppTheme.colors.textPrimary
            StyledText {
                id: emptyButton
                anchors.centerIn: parent
                text: Lt.text("choose_coupons_empty_button")
                color: AppTheme.colors.whiteBlack
            }
            TapHandler { onTapped: Router.back() }
        }
    }

    ListView {
        objectName: "couponsList"
        y: tabBar.height + 1 + 28
        width: parent.width
        height: parent.height - y
        clip: true
        spacing: 16
        visible: !!root.ctl && root.ctl.couponCards.length > 0
        model: root.ctl ? root.ctl.couponCards : []
        delegate: Rectangle {
            id: card
            required property int index
            required property var modelData
            objectName: "couponCard" + index
            x: 16
            width: ListView.view.width - 32
            height: cardColumn.implicitHeight + 24
            radius: 12
            color: AppTheme.colors.pageSecondary
            Column {
                id: cardColumn
                x: 12
                y: 12
                width: parent.width - 24
                spacing: 10
                Row {
                    spacing: 8
                    Rectangle {
                        visible: card.modelData.statusText.length > 0
                        width: status.implicitWidth + 12
                        height: 20
                        radius: 4
                        color: card.modelData.statusGrey ? "#1A808080" : "#1A00BDDE"
                        StyledText {
                            id: status
                            anchors.centerIn: parent
                            text: card.modelData.statusText
                            pixelSize: ScreenUtil.sp(11)
                            color: card.modelData.statusGrey ? "#808080" : "#00BDDE"
                        }
                    }
                    Rectangle {
                        objectName: "couponExpiringTag" + card.index
                        visible: card.modelData.expiringTag.length > 0
                        width: expiring.implicitWidth + 12
                        height: 20
                        radius: 4
                        color: "#1AFFC107"
                        StyledText {
                            id: expiring
                            anchors.centerIn: parent
                            text: card.modelData.expiringTag
                            pixelSize: ScreenUtil.sp(11)
                            color: "#E0A800"
                        }
                    }
                }
                Item {
                    width: cardColumn.width
                    height: 96
                    // The ticket: its state's picture across the card.
                    ThemedImage {
                        objectName: "couponTicket" + card.index
                        anchors.fill: parent
                        fit: "fill"
                        source: root.imageDir + (card.modelData.used ? "icon_coupons_vevoz_used.svg" : "icon_coupons_vevoz.svg")
                    }
                    Row {
                        anchors.fill: parent
                        Column {
                            width: 96
                            anchors.verticalCenter: parent.verticalCenter
                            StyledText {
                                anchors.horizontalCenter: parent.horizontalCenter
                                text: card.modelData.value
                                weight: "bold"
                                pixelSize: ScreenUtil.sp(24)
                                color: card.modelData.used ? AppTheme.colors.textPrimary : "#000000"
                            }
                            StyledText {
                                anchors.horizontalCenter: parent.horizontalCenter
                                text: "USDT"
                                pixelSize: ScreenUtil.sp(12)
                                color: card.modelData.used ? AppTheme.colors.textPrimary : "#000000"
                            }
                        }
                        ThemedImage {
                            objectName: "couponTicketLine" + card.index
                            width: 1
                            height: 60
                            anchors.verticalCenter: parent.verticalCenter
                            fit: "fill"
                            source: root.imageDir + "icon_activity_task_line.svg"
                        }
                        Column {
                            width: cardColumn.width - 97
                            anchors.verticalCenter: parent.verticalCenter
                            leftPadding: 12
                            spacing: 4
                            StyledText {
                                width: parent.width - 24
                                maximumLineCount: 2
                                wrapMode: Text.Wrap
                                elide: Text.ElideRight
                                text: card.modelData.name
                                weight: "bold"
                                pixelSize: ScreenUtil.sp(14)
                                color: card.modelData.used ? AppTheme.colors.textPrimary : "#000000"
                            }
                            StyledText {
                                text: Lt.text("my_team_experience_invest_days") + card.modelData.days
                                pixelSize: ScreenUtil.sp(11)
                                // On the used picture the lines follow the name into the theme's colours.
                                color: card.modelData.used ? AppTheme.colors.textSecondary : "#5F6B7A"
                            }
                            StyledText {
                                text: card.modelData.expireText
                                pixelSize: ScreenUtil.sp(11)
                                // On the used picture the lines follow the name into the theme's colours.
                                color: card.modelData.used ? AppTheme.colors.textSecondary : "#5F6B7A"
                            }
                        }
                    }
                    ThemedImage {
                        visible: card.modelData.stamp
                        anchors.right: parent.right
                        anchors.bottom: parent.bottom
                        objectName: "couponStamp" + card.index
                        width: 56
                        height: 56
                        source: root.imageDir + "icon_activity_invalid.svg"
                    }
                }
                Row {
                    visible: card.modelData.countdown.length > 0
                    spacing: 4
                    ThemedImage {
                        objectName: "couponCountdownClock" + card.index
                        width: 14
                        height: 14
                        y: 1
                        source: "assets/images/visa/icon_clock.svg"
                        tint: AppTheme.colors.negative
                    }
                    StyledText {
                        objectName: "couponCountdown" + card.index
                        width: cardColumn.width - 18
                        maximumLineCount: 2
                        wrapMode: Text.Wrap
                        elide: Text.ElideRight
                        text: card.modelData.countdown
                        pixelSize: ScreenUtil.sp(12)
                        color: AppTheme.colors.negative
                    }
                }
                Rectangle { width: cardColumn.width; height: 1; color: AppTheme.colors.dividerPrimary; visible: card.modelData.showAction }
                Item {
                    visible: card.modelData.showAction
                    width: cardColumn.width
                    height: 32
                    Row {
                        objectName: "couponRules" + card.index
                        visible: !card.modelData.fullWidthAction
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: 4
                        StyledText {
                            text: Lt.text("finance_bonus_rule")
                            pixelSize: ScreenUtil.sp(12)
                            color: AppTheme.colors.textSecondary
                        }
                        ThemedImage {
                            anchors.verticalCenter: parent.verticalCenter
                            width: 12
                            height: 12
                            source: "assets/images/common/ic_arrow_down.svg"
                        }
                        TapHandler { onTapped: root.ctl.onUsageRulesTap() }
                    }
                    Rectangle {
                        objectName: "couponAction" + card.index
                        anchors.right: parent.right
                        width: card.modelData.fullWidthAction ? parent.width : actionText.implicitWidth + 32
                        height: 32
                        radius: 16
                        color: AppTheme.colors.textPrimary
                        opacity: root.ctl && root.ctl.claiming ? 0.5 : 1
                        StyledText {
                            id: actionText
                            anchors.centerIn: parent
                            text: card.modelData.actionText
                            weight: "medium"
                            pixelSize: ScreenUtil.sp(13)
                            color: AppTheme.colors.whiteBlack
                        }
                        TapHandler { enabled: !(root.ctl && root.ctl.claiming); onTapped: root.ctl.pressAction(card.index) }
                    }
                }
            }
        }
    }
}

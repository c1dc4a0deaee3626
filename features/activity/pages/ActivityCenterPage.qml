import QtQuick
import App
import App.features.activity

// The activity centre: the user's rewards, the new-user card while the user takes part, and one
// card per task with its reward coupon, progress and button. Shown again, it loads afresh.
BasePage {
    id: root

    readonly property ActivityCenterController ctl: root.controller
    // The new-user amount and the invite progress share these.
    readonly property var amountGradient: ["#00C8F6", "#6F7BFF", "#B15CFF"]
    readonly property string imageDir: "assets/image/" + (AppTheme.isDarkMode ? "dark" : "light") + "/"

    objectName: "activityCenterPage"
    controllerType: "ActivityCenterController"
    backgroundColor: AppTheme.colors.pagePrimary

    onVisibleChanged: if (root.visible && root.ctl) root.ctl.pageShown()
    Component.onCompleted: if (root.ctl) root.ctl.pageShown()

    appBar: Component {
        CommonAppBar {
            title: Lt.text("activity_center_page_title")
            leading: Component { NewBackButton {} }
        }
    }

    component DarkButton: Rectangle {
        id: button
        property string label
        property bool dark: true
        property bool active: true
        signal pressed()
        height: ScreenUtil.h(40)
        radius: height / 2
        opacity: button.active ? 1 : 0.5
        color: button.dark ? AppTheme.colors.textPrimary : "#A0A3A7"
        StyledText {
            anchors.centerIn: parent
            text: button.label
            weight: "medium"
            color: button.dark ? AppTheme.colors.whiteBlack : "#FFFFFF"
        }
        MouseArea {
            anchors.fill: parent
            enabled: button.active
            onClicked: button.pressed()
        }
    }

    Flickable {
        objectName: "activityCenterScroll"
        anchors.fill: parent
        contentHeight: column.implicitHeight + 32
        clip: true

        Column {
            id: column
            x: 16
            y: 16
            width: parent.width - 32
            spacing: 16

            // Header and rewards.
            Rectangle {
                width: column.width
                height: panel.implicitHeight + 32
                radius: 12
                color: "transparent"
                border.width: 1
                border.color: AppTheme.colors.borderDefault
                Column {
                    id: panel
                    x: 16
                    y: 16
                    width: parent.width - 32
                    spacing: 12
                    Item {
                        width: panel.width
                        height: Math.max(headerText.implicitHeight, 128)
                        Column {
                            id: headerText
                            width: panel.width - 140
                            spacing: 6
                            StyledText {
                                width: parent.width
                                wrapMode: Text.Wrap
                                text: Lt.text("activity_center_page_title")
                                weight: "bold"
                                pixelSize: ScreenUtil.sp(20)
                                color: AppTheme.colors.textPrimary
                            }
                            StyledText {
                                width: parent.width
                                wrapMode: Text.Wrap
                                text: Lt.text("activity_center_subtitle")
                                pixelSize: ScreenUtil.sp(12)
                                color: AppTheme.colors.textSecondary
                            }
                        }
                        ThemedImage {
                            anchors.right: parent.right
                            width: 128
                            height: 128
                            source: root.imageDir + "img_activity_center.png"
                        }
                    }
                    Item {
                        width: panel.width
                        height: 24
                        StyledText {
                            anchors.verticalCenter: parent.verticalCenter
                            text: Lt.text("activity_center_my_rewards")
                            weight: "medium"
                            pixelSize: ScreenUtil.sp(16)
                            color: AppTheme.colors.textPrimary
                        }
                        Row {
                            objectName: "activityCenterMyCoupons"
                            anchors.right: parent.right
                            anchors.verticalCenter: parent.verticalCenter
                            spacing: 4
                            StyledText {
                                text: Lt.text("activity_center_my_coupons")
                                pixelSize: ScreenUtil.sp(13)
                                color: AppTheme.colors.textSecondary
                            }
                            ThemedImage {
                                anchors.verticalCenter: parent.verticalCenter
                                width: 8
                                height: 8
                                source: root.imageDir + "icon_more_tringle_line_activity.png"
                            }
                            TapHandler { onTapped: root.ctl.viewMyCoupons() }
                        }
                    }
                    Rectangle { width: panel.width; height: 1; color: AppTheme.colors.borderDefault }
                    Item {
                        width: panel.width
                        height: totals.implicitHeight
                        Column {
                            id: totals
                            spacing: 4
                            StyledText {
                                text: Lt.text("activity_center_total_rewards")
                                pixelSize: ScreenUtil.sp(12)
                                color: AppTheme.colors.textSecondary
                            }
                            StyledText {
                                objectName: "activityCenterTotal"
                                text: root.ctl ? root.ctl.totalRewardsText : "-- USDT"
                                weight: "semiBold"
                                pixelSize: ScreenUtil.sp(16)
                                color: AppTheme.colors.textPrimary
                            }
                        }
                        Column {
                            anchors.right: parent.right
                            spacing: 4
                            StyledText {
                                anchors.right: parent.right
                                text: Lt.text("finance_bonus_state_used")
                                pixelSize: ScreenUtil.sp(12)
                                color: AppTheme.colors.textSecondary
                            }
                            StyledText {
                                objectName: "activityCenterUsed"
                                anchors.right: parent.right
                                text: root.ctl ? root.ctl.usedRewardsText : "-- USDT"
                                weight: "semiBold"
                                pixelSize: ScreenUtil.sp(16)
                                color: AppTheme.colors.textPrimary
                            }
                        }
                    }
                }
            }

            // Tabs.
            Row {
                spacing: 24
                Repeater {
                    model: [Lt.text("activity_center_my_tasks"), Lt.text("activity_center_popular_activities")]
                    delegate: Column {
                        required property int index
                        required property string modelData
                        readonly property bool selected: !!root.ctl && root.ctl.currentTab === index
                        objectName: "activityCenterTab" + index
                        spacing: 4
                        StyledText {
                            text: parent.modelData
                            weight: parent.selected ? "bold" : "medium"
                            pixelSize: ScreenUtil.sp(16)
                            color: parent.selected ? AppTheme.colors.textPrimary : AppTheme.colors.textSecondary
                        }
                        Rectangle {
                            anchors.horizontalCenter: parent.horizontalCenter
                            width: 16
                            height: 2
                            color: parent.selected ? AppTheme.colors.textPrimary : "transparent"
                        }
                        TapHandler { onTapped: root.ctl.switchTab(parent.index) }
                    }
                }
            }

            // "Coming Soon" on the second tab.
            Column {
                objectName: "activityCenterComingSoon"
                visible: !!root.ctl && root.ctl.currentTab !== 0
                width: column.width
                spacing: 8
                topPadding: 40
                ThemedImage {
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: 80
                    height: 80
                    source: root.imageDir + "img_default_activity.png"
                }
                StyledText {
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: Lt.text("coming_soon")
                    color: AppTheme.colors.textTertiary
                }
            }

            // New-user card.
            Rectangle {
                objectName: "activityCenterNewUser"
                visible: !!root.ctl && root.ctl.currentTab === 0 && root.ctl.newUserCardShown
                width: column.width
                height: newUser.implicitHeight + 32
                radius: 12
                color: AppTheme.colors.bg3
                Column {
                    id: newUser
                    x: 16
                    y: 16
                    width: parent.width - 32
                    spacing: 12
                    StyledText {
                        text: Lt.text("activity_center_new_user_task")
                        weight: "bold"
                        pixelSize: ScreenUtil.sp(16)
                        color: AppTheme.colors.textPrimary
                    }
                    Rectangle { width: newUser.width; height: 1; color: AppTheme.colors.borderDefault }
                    StyledText {
                        width: newUser.width
                        wrapMode: Text.Wrap
                        text: Lt.message("activity_center_new_user_desc", [root.ctl ? root.ctl.newUserAmountText : "--"])
                        pixelSize: ScreenUtil.sp(13)
                        color: AppTheme.colors.textSecondary
                    }
                    Item {
                        objectName: "activityCenterNewUserBanner"
                        width: newUser.width
                        height: banner.implicitHeight + 24
                        ThemedImage {
                            objectName: "activityCenterNewUserPicture"
                            anchors.fill: parent
                            fit: "fill"
                            source: root.imageDir + "img_task_newusers.svg"
                        }
                        Column {
                            id: banner
                            x: 12
                            width: parent.width * 0.6
                            anchors.verticalCenter: parent.verticalCenter
                            spacing: 2
                            StyledText {
                                width: parent.width
                                maximumLineCount: 2
                                elide: Text.ElideRight
                                wrapMode: Text.Wrap
                                text: Lt.text("activity_center_new_user_task")
                                weight: "bold"
                                pixelSize: ScreenUtil.sp(12)
                                color: AppTheme.colors.textPrimary
                            }
                            StyledText {
                                width: parent.width
                                maximumLineCount: 2
                                elide: Text.ElideRight
                                wrapMode: Text.Wrap
                                text: Lt.text("activity_center_new_user_max_reward")
                                pixelSize: ScreenUtil.sp(12)
                                color: AppTheme.colors.textSecondary
                            }
                            GradientText {
                                objectName: "activityCenterNewUserAmount"
                                text: (root.ctl ? root.ctl.newUserAmountText : "--") + " USDT"
                                weight: "bold"
                                pixelSize: ScreenUtil.sp(20)
                                colors: root.amountGradient
                            }
                        }
                    }
                    DarkButton {
                        objectName: "activityCenterNewUserGo"
                        width: newUser.width
                        label: Lt.text("activity_center_go_complete")
                        onPressed: root.ctl.completeTaskAll()
                    }
                }
            }

            // Task cards.
            Repeater {
                model: root.ctl && root.ctl.currentTab === 0 ? root.ctl.taskCards : []
                delegate: Rectangle {
                    id: card
                    required property int index
                    required property var modelData
                    objectName: "activityTask" + index
                    width: column.width
                    height: task.implicitHeight + 32
                    radius: 12
                    color: "transparent"
                    border.width: 1
                    border.color: AppTheme.colors.borderDefault
                    Column {
                        id: task
                        x: 16
                        y: 16
                        width: parent.width - 32
                        spacing: 10
                        Item {
                            width: task.width
                            height: Math.max(title.implicitHeight, 20)
                            StyledText {
                                id: title
                                width: task.width - 32
                                wrapMode: Text.Wrap
                                text: card.modelData.title
                                weight: "bold"
                                pixelSize: ScreenUtil.sp(15)
                                color: AppTheme.colors.textPrimary
                            }
                            ThemedImage {
                                objectName: "activityTaskRules" + card.index
                                anchors.right: parent.right
                                width: 16
                                height: 16
                                source: root.imageDir + "icon_activity_more.png"
                                TapHandler { onTapped: root.ctl.openTaskRules(card.index) }
                            }
                        }
                        StyledText {
                            width: task.width
                            wrapMode: Text.Wrap
                            text: card.modelData.description
                            pixelSize: ScreenUtil.sp(12)
                            color: AppTheme.colors.textSecondary
                        }
                        Rectangle { width: task.width; height: 1; color: AppTheme.colors.borderDefault }
                        Column {
                            visible: card.modelData.showsProgress
                            width: task.width
                            spacing: 6
                            Rectangle {
                                width: task.width
                                height: 12
                                radius: 6
                                color: AppTheme.colors.bg3
                                Rectangle {
                                    width: parent.width * card.modelData.progress
                                    height: parent.height
                                    radius: 6
                                    gradient: Gradient {
                                        orientation: Gradient.Horizontal
                                        GradientStop { position: 0; color: "#00C8F6" }
                                        GradientStop { position: 0.5; color: "#6F7BFF" }
                                        GradientStop { position: 1; color: "#B15CFF" }
                                    }
                                }
                            }
                            Item {
                                width: task.width
                                height: 18
                                StyledText {
                                    text: Lt.text("activity_center_qualified_friends")
                                    pixelSize: ScreenUtil.sp(12)
                                    color: AppTheme.colors.textSecondary
                                }
                                StyledText {
                                    objectName: "activityTaskProgress" + card.index
                                    anchors.right: parent.right
                                    text: card.modelData.progressText
                                    pixelSize: ScreenUtil.sp(12)
                                    color: AppTheme.colors.textPrimary
                                }
                            }
                        }
                        // The reward coupon, or a loading box until it arrives.
                        Rectangle {
                            objectName: "activityTaskCoupon" + card.index
                            visible: card.modelData.showsCoupon
                            width: task.width
                            height: 120
                            radius: 8
                            color: card.modelData.hasCoupon ? "transparent" : AppTheme.colors.bg3
                            // A coupon sits on its ticket picture, stretched to the block.
                            ThemedImage {
                                objectName: "activityTaskCouponPicture" + card.index
                                visible: card.modelData.hasCoupon
                                anchors.fill: parent
                                fit: "fill"
                                source: "assets/images/my_team/icon_coupons_vevoz.png"
                            }
                            Row {
                                visible: !card.modelData.hasCoupon
                                anchors.centerIn: parent
                                spacing: 8
                                LoadingIndicatorWidget { size: 16; width: 16; height: 16 }
                                StyledText {
                                    objectName: "activityTaskCouponLoading" + card.index
                                    text: Lt.text("activity_center_coupon_loading")
                                    pixelSize: ScreenUtil.sp(12)
                                    color: AppTheme.colors.textSecondary
                                }
                            }
                            Row {
                                visible: card.modelData.hasCoupon
                                anchors.fill: parent
                                Column {
                                    width: 96
                                    anchors.verticalCenter: parent.verticalCenter
                                    StyledText {
                                        anchors.horizontalCenter: parent.horizontalCenter
                                        text: card.modelData.couponValue
                                        weight: "bold"
                                        pixelSize: ScreenUtil.sp(24)
                                        color: card.modelData.couponGrey ? AppTheme.colors.textPrimary : "#000000"
                                    }
                                    StyledText {
                                        anchors.horizontalCenter: parent.horizontalCenter
                                        text: "USDT"
                                        pixelSize: ScreenUtil.sp(12)
                                        color: card.modelData.couponGrey ? AppTheme.colors.textPrimary : "#000000"
                                    }
                                }
                                ThemedImage {
                                    objectName: "activityTaskCouponDivider" + card.index
                                    width: 1
                                    height: parent.height - 24
                                    anchors.verticalCenter: parent.verticalCenter
                                    fit: "fill"
                                    source: root.imageDir + "icon_activity_task_line.png"
                                }
                                Column {
                                    x: 12
                                    width: task.width - 120
                                    anchors.verticalCenter: parent.verticalCenter
                                    leftPadding: 12
                                    spacing: 6
                                    StyledText {
                                        width: parent.width - 12
                                        maximumLineCount: 2
                                        elide: Text.ElideRight
                                        wrapMode: Text.Wrap
                                        text: card.modelData.couponName
                                        weight: "bold"
                                        pixelSize: ScreenUtil.sp(14)
                                        color: card.modelData.couponGrey ? AppTheme.colors.textPrimary : "#000000"
                                    }
                                    StyledText {
                                        text: Lt.text("my_team_experience_invest_days") + card.modelData.couponDays
                                        pixelSize: ScreenUtil.sp(11)
                                        color: "#0B6E7D"
                                    }
                                }
                            }
                            ThemedImage {
                                visible: card.modelData.couponStamp
                                anchors.right: parent.right
                                anchors.bottom: parent.bottom
                                width: 56
                                height: 48
                                source: root.imageDir + "icon_activity_invalid.png"
                            }
                        }
                        DarkButton {
                            objectName: "activityTaskButton" + card.index
                            width: task.width
                            label: card.modelData.buttonText
                            dark: card.modelData.buttonDark
                            active: !(card.modelData.buttonClaims && root.ctl && root.ctl.claiming)
                            onPressed: root.ctl.pressTaskButton(card.index)
                        }
                    }
                }
            }
        }
    }
}

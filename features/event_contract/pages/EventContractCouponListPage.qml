import QtQuick
import App
import App.features.account

// "/trade/event-contract/coupon-list": "My Rewards and Coupons" with the Available and Used tabs.
// Opened from the trade panel's welfare coupon row in picker mode, it answers with the chosen coupon
// or the choice to use none; the back button answers nothing.
BasePage {
    id: page
    property string routeName
    objectName: "eventContractCouponListPage"
    controllerType: "EventContractCouponListController"
    createController: true
    deleteOnClose: true
    readonly property QtObject ctl: page.safeController

    appBar: Component {
        CommonAppBar {
            width: parent ? parent.width : ScreenUtil.screenWidth
            title: Lt.text("event_contract_rewards_coupons_title")
            backCallback: function() { Router.back() }
        }
    }

    EmptyNoLoginWidget {
        visible: page.ctl ? !page.ctl.signedIn : false
        anchors.centerIn: parent
    }

    Item {
        id: body
        anchors.fill: parent
        visible: page.ctl ? page.ctl.signedIn : false

        Row {
            id: tabs
            objectName: "ecCouponTabs"
            x: 16
            height: 44
            spacing: 24
            Repeater {
                model: 2
                delegate: Item {
                    required property int index
                    readonly property bool selected: page.ctl ? page.ctl.tab === index : index === 0
                    objectName: "ecCouponTab" + index
                    width: label.implicitWidth
                    height: tabs.height
                    Text {
                        id: label
                        objectName: "ecCouponTabLabel" + parent.index
                        anchors.verticalCenter: parent.verticalCenter
                        textFormat: Text.PlainText
                        text: parent.index === 0
                              ? Lt.message("event_contract_coupon_tab_available", [page.ctl ? page.ctl.availableCount : 0])
                              : Lt.text("event_contract_coupon_tab_used")
                        color: parent.selected ? AppTheme.colors.textPrimary : AppTheme.colors.textSecondary
                        font.pointSize: ScreenUtil.spFont(15)
                        font.weight: parent.selected ? Font.DemiBold : Font.Medium
                    }
                    Rectangle {
                        objectName: "ecCouponTabUnderline" + parent.index
                        visible: parent.selected
                        anchors.horizontalCenter: parent.horizontalCenter
                        anchors.bottom: parent.bottom
                        anchors.bottomMargin: ScreenUtil.h(4)
                        width: ScreenUtil.w(24)
                        height: ScreenUtil.h(2)
                        radius: height / 2
                        color: AppTheme.colors.brand
                    }
                    MouseArea {
                        anchors.fill: parent
                        onClicked: if (page.ctl) page.ctl.selectTab(parent.index)
                    }
                }
            }
        }

        PullToRefresh {
            id: refresher
            anchors.top: tabs.bottom
            anchors.bottom: bottomBar.visible ? bottomBar.top : parent.bottom
            width: parent.width
            controller: page.ctl ? page.ctl.refreshController : null
            enablePullUp: false
            onRefresh: page.ctl.refresh()
            ListView {
                id: list
                objectName: "ecCouponList"
                anchors.fill: parent
                clip: true
                spacing: 12
                topMargin: 8
                model: page.ctl ? page.ctl.items : []
                boundsBehavior: Flickable.DragOverBounds
                header: Item {
                    width: list.width
                    height: list.count === 0 ? 160 : 0
                    Text {
                        objectName: "ecCouponEmpty"
                        visible: list.count === 0 && page.ctl && !page.ctl.loading
                        anchors.horizontalCenter: parent.horizontalCenter
                        y: 60
                        text: Lt.text("event_contract_coupon_empty")
                        color: AppTheme.colors.textSecondary
                        font.pointSize: ScreenUtil.spFont(14)
                    }
                }
                delegate: EventContractCouponHubCard {
                    required property var modelData
                    required property int index
                    objectName: "ecCouponCard" + index
                    x: 16
                    width: list.width - 32
                    coupon: modelData
                    expiringSoon: modelData.expiringSoon
                    canUse: modelData.canUse
                    usedTab: modelData.usedTab
                    onUse: page.ctl.useCoupon(index)
                }
                footer: Item {
                    width: list.width
                    height: list.count > 0 ? 56 : 0
                    visible: list.count > 0
                    Row {
                        objectName: "ecCouponNoMore"
                        anchors.centerIn: parent
                        spacing: 6
                        Image {
                            anchors.verticalCenter: parent.verticalCenter
                            source: "qrc:/assets/image/svg/event_coupon.svg"
                            width: 16
                            height: 16
                        }
                        Text {
                            anchors.verticalCenter: parent.verticalCenter
                            text: Lt.text("event_contract_coupon_no_more")
                            color: AppTheme.colors.textTertiary
                            font.pointSize: ScreenUtil.spFont(12)
                        }
                    }
                }
            }
        }

        Rectangle {
            objectName: "ecCouponLoading"
            visible: page.ctl ? page.ctl.loading : true
            anchors.fill: refresher
            color: AppTheme.colors.bgCommonPrimary
            LoadingIndicatorWidget {
                anchors.centerIn: parent
                running: parent.visible
            }
        }

        Rectangle {
            id: bottomBar
            visible: page.ctl ? page.ctl.pickerMode : false
            anchors.bottom: parent.bottom
            width: parent.width
            height: visible ? 64 + ScreenUtil.bottomSafeInset : 0
            color: AppTheme.colors.bgCommonPrimary
            Rectangle {
                objectName: "ecCouponDontUse"
                x: 16
                y: 10
                width: parent.width - 32
                height: 44
                radius: 22
                color: AppTheme.colors.btnPrimary
                Text {
                    anchors.centerIn: parent
                    text: Lt.text("event_contract_coupon_dont_use")
                    color: AppTheme.colors.textOnBtn
                    font.pointSize: ScreenUtil.spFont(15)
                    font.weight: Font.Medium
                }
                MouseArea {
                    anchors.fill: parent
                    onClicked: page.ctl.dontUse()
                }
            }
        }
    }
}

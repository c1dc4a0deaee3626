import QtQuick
import App
import App.features.trade

// "/trade/couponTabPage" with "coupon.bizType": the trading coupons of one business in four status
// tabs, the kind filter, redeeming by code and the explanation sheet.
BasePage {
    id: page
    property string routeName
    property var routeArguments
    objectName: "couponTabPage"
    controllerType: "CouponTabController"
    backgroundColor: AppTheme.colors.bgCommonPrimary
    readonly property QtObject ctl: page.safeController

    appBar: Component {
        CommonAppBar {
            objectName: "couponTabAppBar"
            width: parent ? parent.width : ScreenUtil.screenWidth
            title: page.ctl ? page.ctl.title : ""
            backCallback: function() { Router.back() }
            action: Component {
                CustomInkWell {
                    objectName: "couponHelp"
                    implicitWidth: ScreenUtil.w(18)
                    implicitHeight: ScreenUtil.w(18)
                    onTap: page.ctl.openAboutSheet()
                    SafeSvgAsset { anchors.fill: parent; path: "assets/images/common/ic_help.svg"; colorFilter: AppTheme.colors.textPrimary }
                }
            }
        }
    }

    Column {
        id: head
        width: parent.width
        Item {
            width: parent.width
            height: ScreenUtil.w(48)
            DropdownContainer {
                objectName: "couponKindFilter"
                x: ScreenUtil.w(16)
                anchors.verticalCenter: parent.verticalCenter
                label: page.ctl ? page.ctl.selectedKindTitle : ""
                sheetTitle: Lt.text("coupon_type")
                items: page.ctl ? page.ctl.kinds : []
                selectedItem: page.ctl ? ({ key: page.ctl.selectedKindKey }) : null
                onItemChosen: (item) => page.ctl.selectCouponType(item.key)
            }
            XOutlinedButton {
                objectName: "couponRedeem"
                anchors.right: parent.right
                anchors.rightMargin: ScreenUtil.w(16)
                anchors.verticalCenter: parent.verticalCenter
                implicitHeight: ScreenUtil.w(28)
                radius: ScreenUtil.w(4)
                color: AppTheme.colors.dividerPrimary
                padding: ({ left: ScreenUtil.w(10), top: 0, right: ScreenUtil.w(10), bottom: 0 })
                onPressed: page.ctl.openRedeemSheet()
                Row {
                    id: redeemRow
                    spacing: ScreenUtil.w(4)
                    SafeSvgAsset { anchors.verticalCenter: parent.verticalCenter; width: ScreenUtil.w(12); height: ScreenUtil.w(12); path: "assets/images/trade/icon_coupon.svg"; colorFilter: AppTheme.colors.textPrimary }
                    StyledText { anchors.verticalCenter: parent.verticalCenter; text: Lt.text("trade_exchange_coupon"); pixelSize: ScreenUtil.sp(12); color: AppTheme.colors.textPrimary }
                }
            }
        }
        Flickable {
            id: tabStrip
            width: parent.width
            height: tabRow.height
            contentWidth: tabRow.width + ScreenUtil.w(32)
            flickableDirection: Flickable.HorizontalFlick
            clip: true
            TabStripFollower {
                flickable: tabStrip
                tab: page.ctl && tabCells.count > page.ctl.tab ? tabCells.itemAt(page.ctl.tab) : null
            }
            Row {
                id: tabRow
                x: ScreenUtil.w(16)
                spacing: ScreenUtil.w(24)
                Repeater {
                    id: tabCells
                    model: page.ctl ? page.ctl.tabTitles : []
                    CustomInkWell {
                        id: tabCell
                        required property var modelData
                        required property int index
                        readonly property bool chosen: page.ctl ? page.ctl.tab === index : index === 0
                        objectName: "couponTab_" + index
                        implicitWidth: tabLabel.implicitWidth
                        implicitHeight: tabLabel.implicitHeight + ScreenUtil.w(14)
                        onTap: page.ctl.tab = index
                        StyledText {
                            id: tabLabel
                            objectName: "couponTabLabel_" + tabCell.index
                            y: ScreenUtil.w(4)
                            text: tabCell.modelData
                            weight: tabCell.chosen ? "medium" : "regular"
                            pixelSize: ScreenUtil.sp(14)
                            color: tabCell.chosen ? AppTheme.colors.textPrimary : AppTheme.colors.textSecondary
                        }
                        Rectangle {
                            visible: tabCell.chosen
                            anchors.bottom: parent.bottom
                            anchors.horizontalCenter: parent.horizontalCenter
                            width: ScreenUtil.w(20)
                            height: 2
                            color: AppTheme.colors.textPrimary
                        }
                    }
                }
            }
        }
        Rectangle { width: parent.width; height: 0.5; color: AppTheme.colors.dividerPrimary }
    }

    Repeater {
        model: 4
        Loader {
            id: tabPage
            required property int index
            readonly property bool chosen: page.ctl ? page.ctl.tab === index : false
            y: head.height
            width: parent ? parent.width : 375
            height: parent ? parent.height - head.height : 0
            visible: chosen
            // A tab's list is made the first time it is shown, then kept.
            active: chosen || item !== null
            sourceComponent: CouponListWidget {
                list: page.ctl ? page.ctl.list(tabPage.index) : null
                tab: page.ctl
            }
        }
    }
}

import QtQuick
import App

// "/myTeam/main": the header card, the banners, the list bar pinned under the app bar once the
// header has scrolled away, and the members or the team orders; "Invite Now" at the bottom.
BasePage {
    id: page
    property string routeName
    objectName: "myTeamMainPage"
    controllerType: "MyTeamMainPageState"
    backgroundColor: AppTheme.colors.bgCommonPrimary
    readonly property QtObject ctl: page.safeController
    readonly property bool orderTab: ctl && ctl.controller ? ctl.controller.isOrderTab : false

    appBar: Component {
        CommonAppBar {
            objectName: "myTeamAppBar"
            width: parent ? parent.width : ScreenUtil.screenWidth
            title: Lt.text("my_team")
            backCallback: function() { Router.back() }
        }
    }

    Item {
        anchors.fill: parent

        PullToRefresh {
            id: refresher
            objectName: "myTeamRefresher"
            anchors.fill: parent
            anchors.bottomMargin: bottomBar.height
            controller: page.ctl ? page.ctl.refreshController : null
            enablePullDown: true
            enablePullUp: false
            onRefresh: page.ctl.onRefresh()

            ListView {
                id: list
                objectName: "myTeamList"
                anchors.fill: parent
                clip: true
                boundsBehavior: Flickable.DragOverBounds
                model: page.ctl ? (page.orderTab ? page.ctl.orders : page.ctl.members) : []
                onAtYEndChanged: if (atYEnd && count > 0 && page.ctl) page.ctl._onScroll()
                header: Column {
                    id: headerColumn
                    width: list.width
                    Item {
                        width: parent.width
                        height: headerCard.height + ScreenUtil.h(32)
                        MyTeamHeaderOneWidget {
                            id: headerCard
                            x: ScreenUtil.w(16)
                            y: ScreenUtil.h(16)
                            width: parent.width - ScreenUtil.w(32)
                            header: page.ctl ? page.ctl.header : ({})
                            onLevelTap: page.ctl.openLevel()
                            onAnalysisTap: page.ctl.openAnalysis()
                            onEarningsTap: page.ctl.openIncomeAnalysis()
                            onCategoryTap: page.ctl.chooseCategory()
                        }
                    }
                    MyTeamBanners {
                        id: banners
                        width: parent.width
                        banners: page.ctl ? page.ctl.banners : []
                        running: page.visible && Qt.application.state === Qt.ApplicationActive
                        onIndexChanged: (i) => { if (page.ctl) page.ctl.bannerIndex = i }
                        onTapped: page.ctl.openBanner()
                    }
                    // The list bar sits here until it reaches the top, then stays pinned.
                    Item { id: barSlot; objectName: "myTeamBarSlot"; width: parent.width; height: ScreenUtil.h(120) }
                }
                delegate: Loader {
                    width: list.width
                    sourceComponent: page.orderTab ? orderRow : memberRow
                    property var rowData: modelData
                    property int rowIndex: index
                }
                footer: Item {
                    width: list.width
                    height: Math.max(footerContent.height + ScreenUtil.h(32), ScreenUtil.h(80))
                    readonly property string kind: page.ctl ? page.ctl.footer : "noData"
                    Item {
                        id: footerContent
                        x: ScreenUtil.w(16)
                        y: ScreenUtil.h(16)
                        width: parent.width - ScreenUtil.w(32)
                        height: parent.kind === "noData" ? noData.height : ScreenUtil.h(40)
                        Loader {
                            id: noData
                            objectName: "myTeamNoData"
                            active: parent.parent.kind === "noData"
                            visible: active
                            width: parent.width
                            sourceComponent: MyUtils.emptyView
                        }
                        Rectangle {
                            objectName: "myTeamLoadMore"
                            visible: parent.parent.kind === "loadMore"
                            anchors.centerIn: parent
                            width: loadMoreText.implicitWidth + ScreenUtil.w(32)
                            height: ScreenUtil.h(32)
                            radius: ScreenUtil.r(16)
                            color: "#FF00BDDE"
                            StyledText {
                                id: loadMoreText
                                anchors.centerIn: parent
                                text: Lt.text("my_team_text_27")
                                color: "#FFFFFFFF"
                                pixelSize: ScreenUtil.sp(12)
                            }
                            TapHandler { onTapped: page.ctl.loadMore() }
                        }
                        StyledText {
                            objectName: "myTeamNoMore"
                            visible: parent.parent.kind === "noMore"
                            anchors.centerIn: parent
                            text: Lt.text("my_team_text_28")
                            pixelSize: ScreenUtil.sp(10)
                            color: AppTheme.colors.textSecondary
                        }
                    }
                }
            }
        }

        MyTeamHoverItem {
            id: hover
            objectName: "myTeamHoverItem"
            width: parent.width
            height: ScreenUtil.h(120)
            // Follows its slot in the list header and stops at the top.
            y: Math.max(0, (list.headerItem ? list.headerItem.height - ScreenUtil.h(120) : 0) - (list.contentY - list.originY))
            memberCount: page.ctl ? page.ctl.memberTotal : 0
            orderCount: page.ctl ? page.ctl.orderTotal : 0
            isOrderTab: page.orderTab
            controller: page.ctl ? page.ctl.controller : null
            onFilterTap: page.ctl.openFilter()
            onChanged: (text) => page.ctl._handleTextChanged(text)
            onSearch: (orderTab, text) => page.ctl.onSearch(orderTab, text)
        }

        Component {
            id: memberRow
            MyTeamItemsWidget {
                row: parent.rowData
                searchText: page.ctl ? page.ctl.searchText : ""
                onTapped: page.ctl.openMember(parent.rowIndex)
                onEditTap: page.ctl.editRemark(parent.rowIndex)
                onCopyTap: page.ctl.copyUid(parent.rowData.uid)
            }
        }
        Component {
            id: orderRow
            MyTeamOrderItemsWidget {
                row: parent.rowData
                onCopyTap: page.ctl.copyUid(parent.rowData.uid)
            }
        }

        Rectangle {
            id: bottomBar
            objectName: "myTeamBottomBar"
            anchors.bottom: parent.bottom
            width: parent.width
            height: ScreenUtil.h(50) + ScreenUtil.h(32) + ScreenUtil.bottomSafeInset
            color: AppTheme.colors.bgCommonPrimary
            Rectangle { width: parent.width; height: 0.5; color: AppTheme.colors.dividerColor }
            XTextButton {
                objectName: "myTeamInviteNow"
                backgroundColor: AppTheme.colors.btnPrimary
                x: ScreenUtil.w(16)
                y: ScreenUtil.h(16)
                width: parent.width - ScreenUtil.w(32)
                height: ScreenUtil.h(50)
                onPressed: page.ctl.inviteNow()
                StyledText {
                    text: Lt.text("invite_now")
                    weight: "medium"
                    pixelSize: ScreenUtil.sp(14)
                    color: AppTheme.colors.textOnBtn
                }
            }
        }
    }
}

import QtQuick
import App
import App.features.trade

// "/priceWarning/list": every alert of the user under its symbol with live prices; fold and
// unfold, pull to reload, slide to delete, and a manage mode whose Delete removes the marked alerts.
BasePage {
    id: page
    property string routeName
    property var routeArguments
    objectName: "priceWarningListPage"
    controllerType: "PriceWarningListLogic"
    backgroundColor: AppTheme.colors.bgCommonPrimary
    readonly property QtObject ctl: page.safeController
    readonly property bool managing: page.ctl ? page.ctl.isManaging : false

    appBar: Component {
        LifecycleWrapper {
            key: "price_warning_list_page"
            width: parent ? parent.width : ScreenUtil.screenWidth
            height: bar.height
            observer: page.ctl
            AppToolbar {
                id: bar
                objectName: "priceWarningListAppBar"
                width: parent.width
                title: Lt.text("early_warning_all")
                trailing: Component {
                    Item {
                        implicitWidth: manageText.implicitWidth + ScreenUtil.w(16)
                        implicitHeight: manageText.implicitHeight
                        CustomInkWell {
                            objectName: "priceWarningManage"
                            visible: page.ctl ? page.ctl.hasAlerts : false
                            width: manageText.implicitWidth
                            height: manageText.implicitHeight
                            onTap: page.ctl.onManage()
                            StyledText {
                                id: manageText
                                text: page.managing ? Lt.text("intro_done") : Lt.text("trade_pw_manager")
                                pixelSize: ScreenUtil.sp(14)
                                color: AppTheme.colors.textPrimary
                            }
                        }
                    }
                }
            }
        }
    }

    PullToRefresh {
        id: pull
        x: ScreenUtil.w(16)
        width: parent.width - ScreenUtil.w(32)
        height: parent.height - (bar.visible ? bar.height : 0)
        controller: page.ctl ? page.ctl.refreshController : null
        onRefresh: page.ctl.refresh()
        ListView {
            id: list
            objectName: "priceWarningList"
            anchors.fill: parent
            clip: true
            model: page.ctl ? page.ctl.rows : []
            spacing: ScreenUtil.w(4)
            onMovementStarted: page.closeTiles()
            delegate: PriceWarningPriceView {
                id: header
                required property var modelData
                required property int index
                objectName: "priceWarningRow_" + index
                width: list.width
                row: modelData
                managing: page.managing
                onTapped: page.ctl.onTapSymbol(index)
                Repeater {
                    model: header.modelData.alerts
                    PriceWarningTypeTile {
                        id: tile
                        required property var modelData
                        width: header.width
                        alert: modelData
                        managing: page.managing
                        openAlertId: page.openAlertId
                        onSlid: (id, open) => page.openAlertId = open ? id : undefined
                        onDeleteTapped: (id) => page.ctl.deleteOne(id)
                        onTapped: (id) => page.ctl.onTapItem(id)
                        Connections {
                            target: page
                            function onCloseTilesRequested() { tile.close() }
                        }
                    }
                }
            }
            footer: Item {
                width: list.width
                height: hint.height + ScreenUtil.w(32)
                visible: list.count > 0
                PriceWarningHint {
                    id: hint
                    y: ScreenUtil.w(16)
                    width: parent.width
                }
            }
        }
    }

    EmptyDataWidget {
        objectName: "priceWarningEmpty"
        anchors.centerIn: parent
        visible: list.count === 0
    }

    // An open tile closes as soon as the list moves.
    signal closeTilesRequested()
    function closeTiles() { page.openAlertId = undefined; page.closeTilesRequested() }
    // The alert whose tile is slid open, kept across the rebuilds a price move brings.
    property var openAlertId: undefined

    Rectangle {
        id: bar
        objectName: "priceWarningManageBar"
        visible: page.managing
        anchors.bottom: parent.bottom
        width: parent.width
        // Above the home indicator: the bar's own 64 plus the bottom safe area.
        height: ScreenUtil.w(64) + ScreenUtil.bottomSafeInset
        color: AppTheme.colors.bgCommonPrimary
        Rectangle { width: parent.width; height: 0.5; color: AppTheme.colors.dividerPrimary }
        Item { id: barRow; width: parent.width; height: ScreenUtil.w(64) }
        AppCheckboxView {
            objectName: "priceWarningSelectAll"
            x: ScreenUtil.w(16)
            anchors.verticalCenter: barRow.verticalCenter
            checked: page.ctl ? page.ctl.allChecked : false
            label: Lt.text("all_select")
            labelToken: "regular14textPrimary"
            onChanged: page.ctl.selectedAll()
        }
        XTextButton {
            objectName: "priceWarningDeleteChecked"
            anchors.right: parent.right
            anchors.rightMargin: ScreenUtil.w(16)
            anchors.verticalCenter: barRow.verticalCenter
            width: ScreenUtil.w(160)
            height: ScreenUtil.w(40)
            radius: ScreenUtil.w(20)
            enabled: page.ctl ? page.ctl.anyChecked : false
            // Disabled, the same button at 59 %, not the grey disabled fill.
            opacity: enabled ? 1 : 0.59
            backgroundColor: AppTheme.colors.btnPrimary
            disabledColor: AppTheme.colors.btnPrimary
            onPressed: page.ctl.deleteChecked()
            StyledText { text: Lt.text("delete"); weight: "medium"; pixelSize: ScreenUtil.sp(14); color: AppTheme.colors.textOnBtn }
        }
    }
}

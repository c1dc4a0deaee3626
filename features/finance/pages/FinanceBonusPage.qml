import QtQuick
import App
import App.features.finance

// "/finance/bonus": staking bonuses with a status filter and counts, and claim by code.
BasePage {
    id: root
    readonly property var ctrl: root.safeController
    objectName: "financeBonusPage"
    controllerType: "FinanceBonusLogic"

    appBar: Component {
        AppToolbar {
            title: Lt.text("finance_bonus")
            trailing: Component {
                Item {
                    width: 18 + 16
                    height: 18
                    ThemedImage {
                        objectName: "financeBonusQA"
                        width: 18
                        height: 18
                        source: "assets/images/finance/ic_finance_bonus_qa.svg"
                        tint: AppTheme.colors.textPrimary
                        TapHandler { onTapped: root.ctrl.openQA() }
                    }
                }
            }
        }
    }

    Item {
        id: bar
        x: 16
        width: parent.width - 32
        height: 52
        Rectangle {
            objectName: "financeBonusFilter"
            anchors.verticalCenter: parent.verticalCenter
            width: Math.max(74, filterRow.implicitWidth + 16)
            height: 24
            radius: 4
            color: AppTheme.colors.bgGrey
            Row {
                id: filterRow
                anchors.centerIn: parent
                spacing: 4
                Text { objectName: "financeBonusFilterText"; textFormat: Text.PlainText; text: root.ctrl ? root.ctrl.filterTitle : ""; color: AppTheme.colors.textPrimary; font.pointSize: ScreenUtil.spFont(12) }
                ThemedImage { anchors.verticalCenter: parent.verticalCenter; width: 10; height: 10; source: "assets/images/icon_arrow_down.svg"; tint: AppTheme.colors.textSecondary }
            }
            TapHandler { onTapped: root.ctrl.showFilter() }
        }
        Rectangle {
            objectName: "financeBonusClaim"
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            width: Math.max(74, claimRow.implicitWidth + 16)
            height: 24
            radius: 4
            color: "transparent"
            border.width: 0.5
            border.color: Qt.rgba(AppTheme.colors.blackWhite.r, AppTheme.colors.blackWhite.g, AppTheme.colors.blackWhite.b, 0.08)
            Row {
                id: claimRow
                anchors.centerIn: parent
                spacing: 4
                ThemedImage { anchors.verticalCenter: parent.verticalCenter; width: 12; height: 12; source: "assets/images/finance/ic_finance_claim_bonus.svg" }
                Text { text: Lt.text("finance_bonus_claim"); color: AppTheme.colors.textPrimary; font.pointSize: ScreenUtil.spFont(12) }
            }
            TapHandler { enabled: !(root.ctrl && root.ctrl.claiming); onTapped: root.ctrl.claimBonus() }
        }
    }

    Loader {
        anchors.top: bar.bottom
        anchors.bottom: parent.bottom
        width: parent.width
        active: root.ctrl !== null
        sourceComponent: PullToRefresh {
            controller: root.ctrl.refreshController
            enablePullUp: true
            ListView {
                id: list
                objectName: "financeBonusList"
                anchors.fill: parent
                boundsBehavior: Flickable.DragOverBounds
                model: root.ctrl.bonuses
                delegate: FinanceBonusListTile {
                    required property var modelData
                    required property int index
                    width: list.width
                    bonus: modelData
                    logic: root.ctrl
                    onUse: root.ctrl.use(index)
                    onTerms: root.ctrl.showRules(index)
                }
            }
        }
    }
    EmptyDataWidget {
        objectName: "financeBonusEmpty"
        anchors.centerIn: parent
        visible: root.ctrl !== null && root.ctrl.bonuses.length === 0 && root.ctrl.refreshController.headerState !== "refreshing"
    }
}

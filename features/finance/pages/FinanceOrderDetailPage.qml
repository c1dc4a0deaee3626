import QtQuick
import App
import App.features.finance

// "/finance/orderDetail": one earn order, its staking rows and income, redeem and reinvest.
BasePage {
    id: root
    readonly property var ctrl: root.safeController
    readonly property var header: root.ctrl ? root.ctrl.header : ({})
    objectName: "financeOrderDetailPage"
    controllerType: "FinanceOrderDetailLogic"

    appBar: Component { CommonAppBar { title: Lt.text("finance_order_detail") } }

    Loader {
        anchors.top: parent.top
        anchors.bottom: buttons.visible ? buttons.top : parent.bottom
        width: parent.width
        active: root.ctrl !== null
        sourceComponent: PullToRefresh {
            controller: root.ctrl.refreshController
            Flickable {
                id: flick
                objectName: "financeOrderDetailFlick"
                anchors.fill: parent
                clip: true
                boundsBehavior: Flickable.DragOverBounds
                contentHeight: content.height + 24
                Column {
                    id: content
                    x: 16
                    width: flick.width - 32
                    visible: root.ctrl.contents.length > 0
                    Rectangle {
                        objectName: "financeOrderDetailHeader"
                        width: parent.width
                        height: 96
                        radius: 6
                        color: AppTheme.colors.bgCommonSecondary
                        Rectangle {
                            anchors.right: parent.right
                            width: statusText.implicitWidth + 20
                            height: 24
                            radius: 4
                            color: root.header.statusColor ? Qt.rgba(root.header.statusColor.r, root.header.statusColor.g, root.header.statusColor.b, 0.08) : "transparent"
                            Text { id: statusText; objectName: "financeOrderDetailStatus"; anchors.centerIn: parent; textFormat: Text.PlainText; text: root.header.statusTitle || ""; color: root.header.statusColor || AppTheme.colors.textPrimary; font.pointSize: ScreenUtil.spFont(12); font.weight: Font.Medium }
                        }
                        Column {
                            x: 12
                            y: 20
                            spacing: 6
                            Row {
                                spacing: 6
                                // The bonus mark: its logo and text in white on an orange gradient, inside an orange ring.
                                Rectangle {
                                    objectName: "financeOrderDetailBonus"
                                    visible: root.header.bonus === true
                                    anchors.verticalCenter: parent.verticalCenter
                                    width: bonusRow.implicitWidth + 12
                                    height: 18
                                    radius: 4
                                    gradient: Gradient {
                                        orientation: Gradient.Horizontal
                                        GradientStop { position: 0; color: "#FC6039" }
                                        GradientStop { position: 1; color: "#FF8C1C" }
                                    }
                                    Rectangle {
                                        anchors.fill: parent
                                        anchors.margins: 1
                                        radius: 3
                                        gradient: Gradient {
                                            orientation: Gradient.Horizontal
                                            GradientStop { position: 0; color: "#FF7A2F" }
                                            GradientStop { position: 1; color: "#FF9D0A" }
                                        }
                                    }
                                    Row {
                                        id: bonusRow
                                        anchors.centerIn: parent
                                        spacing: 2
                                        ThemedImage { objectName: "financeOrderDetailBonusLogo"; anchors.verticalCenter: parent.verticalCenter; width: 14; height: 12; source: "assets/images/finance/finance_bonus_logo.svg" }
                                        Text { id: bonusText; anchors.verticalCenter: parent.verticalCenter; textFormat: Text.PlainText; text: Lt.text("finance_bonus_title"); color: "white"; font.pointSize: ScreenUtil.spFont(10) }
                                    }
                                }
                                Text { anchors.verticalCenter: parent.verticalCenter; textFormat: Text.PlainText; text: Lt.text("finance_pledge_value"); color: AppTheme.colors.textSecondary; font.pointSize: ScreenUtil.spFont(12) }
                                // Shown beside a bonus-funded order's label; it explains nothing yet.
                                ThemedImage {
                                    objectName: "financeOrderDetailInfo"
                                    visible: root.header.bonus === true
                                    anchors.verticalCenter: parent.verticalCenter
                                    width: 14
                                    height: 14
                                    source: "assets/images/common/ic_info_w14.svg"
                                    tint: AppTheme.colors.textSecondary
                                }
                            }
                            Row {
                                spacing: 4
                                Text { objectName: "financeOrderDetailValue"; textFormat: Text.PlainText; text: root.header.value || ""; color: AppTheme.colors.textPrimary; font.pointSize: ScreenUtil.spFont(24); font.weight: Font.DemiBold }
                                Text { anchors.baseline: parent.children[0].baseline; text: "USDT"; color: AppTheme.colors.textPrimary; font.pointSize: ScreenUtil.spFont(16); font.weight: Font.DemiBold }
                            }
                        }
                    }
                    Repeater {
                        model: root.ctrl.contents
                        Column {
                            id: section
                            required property var modelData
                            required property int index
                            objectName: "financeOrderDetailSection_" + index
                            width: content.width
                            Item {
                                width: parent.width
                                height: 54
                                Text { anchors.verticalCenter: parent.verticalCenter; textFormat: Text.PlainText; text: section.modelData.title; color: AppTheme.colors.textPrimary; font.pointSize: ScreenUtil.spFont(14); font.weight: Font.Medium }
                            }
                            Repeater {
                                model: section.modelData.items
                                FinanceOrderDetailRow {
                                    required property var modelData
                                    width: section.width
                                    row: modelData
                                    enabled: modelData.type !== "switcher" || !(root.ctrl && root.ctrl.autoReorderBusy)
                                    onAct: (action) => root.ctrl.act(action)
                                    onTip: (title, text) => root.ctrl.showTip(title, text)
                                }
                            }
                            Rectangle { width: parent.width; height: 0.5; color: AppTheme.colors.dividerPrimary }
                        }
                    }
                }
            }
        }
    }

    Row {
        id: buttons
        objectName: "financeOrderDetailButtons"
        visible: root.ctrl !== null && root.ctrl.showButtons
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 12 + ScreenUtil.bottomSafeInset
        x: 16
        spacing: 12
        XTextButton {
            objectName: "financeOrderRedeem"
            width: 110
            enabled: root.ctrl && !root.ctrl.busy
            backgroundColor: AppTheme.colors.bgCommonSecondary
            onPressed: root.ctrl.redeem()
            Text { text: Lt.text("finance_redeem"); color: AppTheme.colors.textPrimary; font.pointSize: ScreenUtil.spFont(14) }
        }
        XTextButton {
            objectName: "financeOrderDetailReorder"
            width: root.width - 32 - 110 - 12
            enabled: root.ctrl && !root.ctrl.busy
            // The primary button: black in the light theme, teal in the dark one.
            backgroundColor: AppTheme.isDarkMode ? "#00ADCB" : AppTheme.colors.blackWhite
            onPressed: root.ctrl.reorder()
            Text { text: Lt.text("finance_reorder"); color: AppTheme.colors.textOnButton; font.pointSize: ScreenUtil.spFont(14) }
        }
    }
}

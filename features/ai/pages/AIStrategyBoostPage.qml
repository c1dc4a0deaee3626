import QtQuick
import App
import App.features.ai

// "Trading Strategy Upgrade Plan": the eligible orders in two groups, a target per order, and one
// Confirm for every ticked move.
BasePage {
    id: root

    readonly property var ctrl: root.controller
    readonly property real margin: ScreenUtil.w(16)

    objectName: "aiStrategyBoostPage"
    controllerType: "AIStrategyBoostPageController"
    appBar: Component {
        CommonAppBar {
            title: Lt.text("ai_bot_strategy_upgrade_plan")
            action: Component {
                ExImage {
                    objectName: "aiBoostHelp"
                    name: "iicon_nav_question"
                    TapHandler { onTapped: root.ctrl.openHelp() }
                }
            }
        }
    }

    component Group: Column {
        id: group
        property string heading
        property var model: null
        property bool fixedTerm: false
        property var controller: null
        width: parent ? parent.width : 0
        spacing: ScreenUtil.w(10)
        visible: group.model && group.model.count > 0
        AiLabelText { text: group.heading; bold: true; size: 16 }
        ListView {
            id: rows
            width: parent.width
            height: contentHeight
            interactive: false
            spacing: ScreenUtil.w(10)
            model: group.model
            delegate: Item {
                id: row
                required property int index
                required property string orderId
                required property bool selected
                required property string name
                required property string rate
                required property string maxApy
                required property string targetName
                required property string targetRate
                required property string targetMaxApy
                required property string boxTitle
                required property string increase
                required property string productId
                required property string targetId
                objectName: "aiBoostRow_" + orderId
                width: rows.width
                height: ScreenUtil.w(96)
                // Anywhere on the row but the target column flips the tick.
                TapHandler { onTapped: group.controller.toggle(group.fixedTerm, row.index) }
                Rectangle {
                    id: bordered
                    width: parent.width - box.width - ScreenUtil.w(6)
                    height: parent.height
                    radius: ScreenUtil.w(8)
                    color: "transparent"
                    border.width: 1
                    border.color: AppTheme.colors.borderDefault
                    Row {
                        x: ScreenUtil.w(8)
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: ScreenUtil.w(6)
                        ExImage {
                            objectName: "aiBoostTick_" + row.orderId
                            anchors.verticalCenter: parent.verticalCenter
                            name: row.selected ? "icon_ai_xuanzhong" : "icon_ai_weixuanzhong"
                        }
                        Column {
                            width: ScreenUtil.w(78)
                            spacing: ScreenUtil.w(4)
                            AiLabelText { width: parent.width; text: row.name; bold: true; size: 12; elide: Text.ElideRight; wrapMode: Text.NoWrap }
                            AiLabelText { text: row.rate; size: 13; bold: true }
                            DashedUnderlineText { objectName: "aiBoostApy_" + row.orderId; text: Lt.text("ai_text_text_601232"); title: Lt.text("ai_text_text_601232"); content: row.maxApy; size: 10 }
                        }
                        ExImage { name: "icon_ai_youbian"; anchors.verticalCenter: parent.verticalCenter }
                        Column {
                            objectName: "aiBoostTarget_" + row.orderId
                            width: ScreenUtil.w(78)
                            spacing: ScreenUtil.w(4)
                            Row {
                                spacing: ScreenUtil.w(2)
                                AiLabelText { width: Math.min(implicitWidth, ScreenUtil.w(66)); text: row.targetName || "--"; bold: true; size: 12; elide: Text.ElideRight; wrapMode: Text.NoWrap }
                                ExImage { name: "icon_ai_xiala"; anchors.verticalCenter: parent.verticalCenter }
                            }
                            AiLabelText { text: row.targetRate; look: "accent"; size: 13; bold: true }
                            DashedUnderlineText { objectName: "aiBoostTargetApy_" + row.orderId; text: Lt.text("ai_text_text_601232"); title: Lt.text("ai_text_text_601232"); content: row.targetMaxApy; size: 10 }
                            // Exclusive, so picking a target leaves the order's tick as it is.
                            TapHandler {
                                gesturePolicy: TapHandler.ReleaseWithinBounds
                                onTapped: group.controller.SwitchSelectStrategy(row.productId, row.targetId, row.index)
                            }
                        }
                    }
                }
                Rectangle {
                    id: box
                    anchors.right: parent.right
                    width: ScreenUtil.w(92)
                    height: parent.height
                    radius: ScreenUtil.w(8)
                    color: AppTheme.colors.bgCommonSecondary
                    Column {
                        anchors.centerIn: parent
                        spacing: ScreenUtil.w(4)
                        AiLabelText { anchors.horizontalCenter: parent.horizontalCenter; text: row.boxTitle; look: "secondary"; size: 11 }
                        Row {
                            anchors.horizontalCenter: parent.horizontalCenter
                            spacing: ScreenUtil.w(2)
                            ExImage { name: "icon_ai_shangzhang"; anchors.verticalCenter: parent.verticalCenter }
                            AiLabelText { objectName: "aiBoostIncrease_" + row.orderId; text: row.increase; look: "accent"; bold: true; size: 13 }
                        }
                        AiLabelText { anchors.horizontalCenter: parent.horizontalCenter; text: Lt.text("ai_bot_estimated_increase"); look: "secondary"; size: 10 }
                    }
                }
            }
        }
    }

    EmptyDataWidget {
        objectName: "aiBoostEmpty"
        anchors.centerIn: parent
        visible: !root.ctrl || root.ctrl.loadState !== 1
    }

    Flickable {
        objectName: "aiBoostFlick"
        visible: root.ctrl && root.ctrl.loadState === 1
        anchors.top: parent.top
        anchors.bottom: bar.top
        width: parent.width
        contentWidth: width
        contentHeight: groups.implicitHeight + ScreenUtil.h(80)
        clip: true
        Column {
            id: groups
            x: root.margin
            width: parent.width - 2 * root.margin
            spacing: ScreenUtil.w(16)
            topPadding: ScreenUtil.w(8)
            Group { objectName: "aiBoostFixed"; heading: "AI 30-360D"; model: root.ctrl ? root.ctrl.fixedTermList : null; fixedTerm: true; controller: root.ctrl }
            Group { objectName: "aiBoostDaily"; heading: "AI Daily"; model: root.ctrl ? root.ctrl.dailyList : null; fixedTerm: false; controller: root.ctrl }
        }
    }

    Rectangle {
        id: bar
        anchors.bottom: parent.bottom
        width: parent.width
        height: ScreenUtil.w(64) + ScreenUtil.bottomSafeInset
        color: AppTheme.colors.pageSecondary
        Row {
            x: root.margin
            y: ScreenUtil.w(20)
            spacing: ScreenUtil.w(4)
            AiLabelText { objectName: "aiBoostCount"; text: root.ctrl ? String(root.ctrl.selectedCount) : "0"; look: "accent"; bold: true }
            AiLabelText { text: Lt.text("ai_bot_selected_order"); size: 13 }
        }
        AiDialogButton {
            objectName: "aiBoostConfirm"
            anchors.right: parent.right
            anchors.rightMargin: root.margin
            y: ScreenUtil.w(10)
            width: ScreenUtil.w(140)
            height: ScreenUtil.w(40) // the standard text button's height
            enabled: root.ctrl && root.ctrl.confirmEnabled && !root.ctrl.busy
            text: Lt.text("my_team_confirm")
            onPressed: root.ctrl.SwitchConfirmStrategy()
        }
    }
}

import QtQuick
import App

// "/finance/bonusQA": five questions whose answers open and close on a tap.
BasePage {
    id: root
    readonly property var ctrl: root.safeController
    objectName: "financeBonusQAPage"
    controllerType: "FinanceBonusQALogic"
    appBar: Component { AppToolbar { title: Lt.text("finance_bonus_faqs") } }

    Flickable {
        anchors.fill: parent
        contentHeight: column.height + 24
        boundsBehavior: Flickable.DragOverBounds
        Column {
            id: column
            width: parent.width
            spacing: 4
            Repeater {
                model: root.ctrl ? root.ctrl.questions : []
                Column {
                    required property var modelData
                    required property int index
                    objectName: "financeBonusQuestion_" + index
                    width: column.width
                    Item {
                        width: parent.width
                        height: question.implicitHeight + 24
                        // The press ripple of the title row.
                        Rectangle {
                            objectName: "financeBonusQuestionInk_" + index
                            anchors.fill: parent
                            radius: 8
                            color: press.pressed ? AppTheme.colors.highlightColor : "transparent"
                        }
                        Rectangle { x: 16; anchors.verticalCenter: parent.verticalCenter; width: badge.implicitWidth + 8; height: badge.implicitHeight + 4; radius: 4; color: Qt.rgba(AppTheme.colors.textPrimary.r, AppTheme.colors.textPrimary.g, AppTheme.colors.textPrimary.b, 0.1)
                            Text { id: badge; anchors.centerIn: parent; textFormat: Text.PlainText; text: modelData.badge; color: AppTheme.colors.textPrimary; font.pointSize: ScreenUtil.spFont(10); font.weight: Font.Medium } }
                        Text { id: question; x: 52; width: parent.width - 52 - 40; anchors.verticalCenter: parent.verticalCenter; maximumLineCount: 2; wrapMode: Text.Wrap; elide: Text.ElideRight; textFormat: Text.PlainText; text: modelData.question; color: AppTheme.colors.textPrimary; font.pointSize: ScreenUtil.spFont(14); font.weight: Font.Medium }
                        ThemedImage { anchors.right: parent.right; anchors.rightMargin: 16; anchors.verticalCenter: parent.verticalCenter; width: 12; height: 12; rotation: modelData.open ? 180 : 0; source: "assets/images/common/ic_arrow_down_single.svg"; tint: AppTheme.colors.textSecondary }
                        TapHandler { id: press; onTapped: root.ctrl.onTap(index) }
                    }
                    Item { visible: modelData.open; width: 1; height: 4 }
                    Rectangle {
                        visible: modelData.open
                        x: 16
                        width: parent.width - 32
                        height: visible ? answer.implicitHeight + 24 : 0
                        radius: 8
                        color: AppTheme.colors.inputBg
                        Text { id: answer; objectName: "financeBonusAnswer_" + index; x: 12; y: 12; width: parent.width - 24; wrapMode: Text.Wrap; textFormat: Text.PlainText; text: modelData.answer; color: AppTheme.colors.textPrimary; font.pointSize: ScreenUtil.spFont(12) }
                    }
                    Item { visible: modelData.open; width: 1; height: 16 }
                }
            }
        }
    }
}

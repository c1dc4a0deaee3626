import QtQuick
import App

// "Terms & Conditions" of one bonus.
Rectangle {
    id: root
    property QtObject logic: null
    objectName: "financeBonusRulePage"
    width: parent ? parent.width : 375
    height: ScreenUtil.screenHeight * 0.8
    color: AppTheme.colors.bgCommonPrimary
    radius: 12
    AppToolbar {
        id: title
        objectName: "financeBonusRuleBar"
        width: parent.width
        includeStatusBar: false
        // The title at the left, the close icon at the right, both 16 in.
        leading: Component {
            Item {
                width: heading.implicitWidth + 16
                height: heading.implicitHeight
                Text { id: heading; x: 16; textFormat: Text.PlainText; text: Lt.text("finance_bonus_rule"); color: AppTheme.colors.textPrimary; font.pointSize: ScreenUtil.spFont(16); font.weight: Font.Medium }
            }
        }
        trailing: Component {
            Item {
                width: 24 + 16
                height: 24
                ThemedImage {
                    objectName: "financeBonusRuleClose"
                    width: 24
                    height: 24
                    source: "assets/images/icon_close_dialog.svg"
                    TapHandler { onTapped: Router.closeBottomSheet() }
                }
            }
        }
    }
    Flickable {
        anchors.top: title.bottom
        anchors.topMargin: 12
        anchors.bottom: parent.bottom
        x: 16
        width: parent.width - 32
        contentHeight: column.height + 24
        clip: true
        Column {
            id: column
            width: parent.width
            spacing: 6
            Repeater {
                model: root.logic ? root.logic.rules : []
                Column {
                    required property var modelData
                    required property int index
                    objectName: "financeBonusRule_" + index
                    width: column.width
                    spacing: 6
                    Text { objectName: "financeBonusRuleText_" + parent.index; width: parent.width; wrapMode: Text.Wrap; textFormat: Text.PlainText; text: parent.modelData.text; color: AppTheme.colors.textPrimary; font.pointSize: ScreenUtil.spFont(12) }
                    Repeater {
                        model: parent.modelData.items
                        Text { required property string modelData; x: 16; width: column.width - 16; wrapMode: Text.Wrap; textFormat: Text.PlainText; text: modelData; color: AppTheme.colors.textSecondary; font.pointSize: ScreenUtil.spFont(12) }
                    }
                }
            }
        }
    }
}

import QtQuick
import QtQuick.Shapes
import App

// One staking bonus drawn as a ticket: face value, status tag, validity or progress, and its button.
Item {
    id: root
    property var bonus: ({})
    /// The bonus page's logic: the status and button colours of each status.
    property QtObject logic: null
    readonly property color statusColor: root.logic ? root.logic.statusColor(root.bonus.status, AppTheme.isDarkMode)
                                                    : AppTheme.colors.textPrimary
    signal use()
    signal terms()
    objectName: "financeBonusTile_" + (root.bonus.id || "")
    implicitHeight: card.height + 12

    Rectangle {
        id: card
        x: 16
        y: 6
        width: root.width - 32
        height: content.implicitHeight + 32
        radius: 8
        color: root.bonus.expired ? AppTheme.colors.inputBg : AppTheme.colors.bgCommonSecondary
        clip: true
        // An expired bonus's ticket turns grey.
        ThemedImage {
            objectName: "financeBonusBackground"
            anchors.fill: parent
            source: AppTheme.isDarkMode ? "assets/images/finance/bg_finance_bonus_dark.svg" : "assets/images/finance/bg_finance_bonus.svg"
            tint: root.bonus.expired ? AppTheme.colors.inputBackground : "transparent"
        }
        ThemedImage {
            objectName: "financeBonusDecor"
            x: parent.width * 0.3
            y: -5
            width: 135
            height: 80
            source: "assets/images/finance/bg_finance_bonu.svg"
            tint: Qt.rgba(AppTheme.colors.blackWhite.r, AppTheme.colors.blackWhite.g, AppTheme.colors.blackWhite.b, 0.1)
        }
        Rectangle { x: parent.width * 0.693; y: 10; width: 0.5; height: parent.height - 20; color: Qt.rgba(AppTheme.colors.blackWhite.r, AppTheme.colors.blackWhite.g, AppTheme.colors.blackWhite.b, 0.08) }
        // The status tag: corners 14 at the left (as round as its height allows), 6 top right, square bottom right.
        Shape {
            id: tagBox
            objectName: "financeBonusStatusTag"
            readonly property real leftRadius: Math.min(14, height / 2)
            anchors.right: parent.right
            width: tag.implicitWidth + 20
            height: 24
            ShapePath {
                strokeWidth: -1
                fillColor: Qt.rgba(root.statusColor.r, root.statusColor.g, root.statusColor.b, 0.08)
                startX: tagBox.leftRadius
                startY: 0
                PathLine { x: tagBox.width - 6; y: 0 }
                PathArc { x: tagBox.width; y: 6; radiusX: 6; radiusY: 6 }
                PathLine { x: tagBox.width; y: tagBox.height }
                PathLine { x: tagBox.leftRadius; y: tagBox.height }
                PathArc { x: 0; y: tagBox.height - tagBox.leftRadius; radiusX: tagBox.leftRadius; radiusY: tagBox.leftRadius }
                PathLine { x: 0; y: tagBox.leftRadius }
                PathArc { x: tagBox.leftRadius; y: 0; radiusX: tagBox.leftRadius; radiusY: tagBox.leftRadius }
            }
            Text { id: tag; objectName: "financeBonusStatus"; anchors.centerIn: parent; textFormat: Text.PlainText; text: root.bonus.statusTitle || ""; color: root.statusColor; font.pointSize: ScreenUtil.spFont(12); font.weight: Font.Medium }
            ThemedImage {
                objectName: "financeBonusHot"
                anchors.top: parent.bottom
                anchors.topMargin: 2
                anchors.horizontalCenter: parent.horizontalCenter
                width: 10
                height: 10
                source: "assets/images/finance/ic_finance_tag_hot.svg"
                tint: Qt.rgba(root.statusColor.r, root.statusColor.g, root.statusColor.b, 0.08)
            }
        }
        Column {
            id: content
            x: 12
            y: 16
            width: parent.width - 24
            spacing: 3
            Row {
                spacing: 4
                Text { objectName: "financeBonusPrice"; textFormat: Text.PlainText; text: root.bonus.price || ""; color: AppTheme.colors.textPrimary; font.pointSize: ScreenUtil.spFont(24); font.bold: true }
                Text { anchors.baseline: parent.children[0].baseline; text: "USDT"; color: AppTheme.colors.textPrimary; font.pointSize: ScreenUtil.spFont(16); font.weight: Font.Medium }
            }
            Row {
                objectName: "financeBonusTerms"
                spacing: 4
                Text { objectName: "financeBonusTermsText"; textFormat: Text.PlainText; text: Lt.text("finance_staking_bonus"); color: AppTheme.colors.textPrimary; font.pointSize: ScreenUtil.spFont(12) }
                ThemedImage { objectName: "financeBonusInfo"; anchors.verticalCenter: parent.verticalCenter; width: 12; height: 12; source: "assets/images/finance/ic_finance_bonus_info.svg"; tint: AppTheme.colors.iconClose }
                TapHandler { onTapped: root.terms() }
            }
            Item {
                width: parent.width
                height: 32
                Text {
                    visible: !root.bonus.used
                    anchors.bottom: parent.bottom
                    textFormat: Text.PlainText
                    text: root.bonus.validity || ""
                    color: AppTheme.colors.textSecondary
                    font.pointSize: ScreenUtil.spFont(11)
                }
                Row {
                    visible: root.bonus.used === true
                    anchors.bottom: parent.bottom
                    anchors.bottomMargin: 4
                    spacing: 8
                    Rectangle {
                        width: content.width - button.width - 120
                        height: 6
                        radius: 4
                        color: AppTheme.colors.inputBg
                        anchors.verticalCenter: parent.verticalCenter
                        Rectangle { objectName: "financeBonusProgress"; width: parent.width * (root.bonus.progress || 0); height: parent.height; radius: 4; color: "#01BD8D" }
                    }
                    Text { textFormat: Text.PlainText; text: root.bonus.days || ""; color: AppTheme.colors.textSecondary; font.pointSize: ScreenUtil.spFont(11) }
                }
                Rectangle {
                    id: button
                    objectName: "financeBonusButton"
                    anchors.right: parent.right
                    width: Math.max(60, buttonText.implicitWidth + 20)
                    height: 32
                    radius: 6
                    color: root.logic ? root.logic.buttonBgColor(root.bonus.status, AppTheme.isDarkMode) : AppTheme.colors.blackWhite
                    Text { id: buttonText; objectName: "financeBonusButtonText"; anchors.centerIn: parent; textFormat: Text.PlainText; text: root.bonus.button || ""; color: root.bonus.status === 2 ? AppTheme.colors.textPrimary : AppTheme.colors.whiteBlack; font.pointSize: ScreenUtil.spFont(14); font.weight: Font.Medium }
                    TapHandler { onTapped: root.use() }
                }
            }
        }
    }
}

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import App

// "Adjust Leverage": tabs per side in isolated mode, the leverage with minus and plus, the slider,
// the largest position value at that leverage, the notes and Confirm.
Rectangle {
    id: root
    objectName: "switchLeverSheet"
    property SwitchLeverSheetController controller
    implicitWidth: 375
    implicitHeight: column.implicitHeight + 32
    color: AppTheme.colors.pageSecondary
    radius: 12

    ColumnLayout {
        id: column
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: 16
        spacing: 12
        Rectangle { Layout.alignment: Qt.AlignHCenter; width: 30; height: 3; radius: 1.5; color: AppTheme.colors.textSecondary }
        Text {
            Layout.preferredHeight: 48
            verticalAlignment: Text.AlignVCenter
            text: Lt.text("futures_adjust_leverage")
            font.pointSize: ScreenUtil.spFont(18)
            font.weight: Font.Bold
            color: AppTheme.colors.textPrimary
        }
        RowLayout {
            objectName: "switchLeverTabs"
            visible: root.controller && !root.controller.cross
            spacing: 16
            Repeater {
                model: [Lt.text("futures_adjust_leverage_text3"), Lt.text("futures_adjust_leverage_text4")]
                delegate: Column {
                    required property int index
                    required property string modelData
                    objectName: "switchLeverTab_" + index
                    spacing: 4
                    Text {
                        textFormat: Text.PlainText
                        text: modelData
                        font.pointSize: ScreenUtil.spFont(14)
                        font.weight: Font.Medium
                        color: root.controller && root.controller.tabIndex === index ? AppTheme.colors.textPrimary : AppTheme.colors.textSecondary
                        MouseArea { anchors.fill: parent; onClicked: root.controller.tabIndex = index }
                    }
                    Rectangle {
                        width: 16; height: 3
                        visible: root.controller && root.controller.tabIndex === index
                        color: AppTheme.colors.textPrimary
                    }
                }
            }
        }
        RowLayout {
            Layout.fillWidth: true
            Layout.preferredHeight: 40
            spacing: 0
            Rectangle {
                objectName: "switchLeverMinus"
                Layout.preferredWidth: 40; Layout.fillHeight: true
                color: AppTheme.colors.bgCommonSecondary
                Text { anchors.centerIn: parent; text: "−"; font.pointSize: ScreenUtil.spFont(16); color: AppTheme.colors.textPrimary }
                // Every tap counts, the second of a quick pair too.
                TapHandler { onTapped: root.controller.updateLeverValue(root.controller.leverage - 1) }
            }
            Rectangle {
                Layout.fillWidth: true; Layout.fillHeight: true
                color: AppTheme.colors.bgCommonSecondary
                TextField {
                    id: leverField
                    objectName: "switchLeverInput"
                    anchors.fill: parent
                    horizontalAlignment: Text.AlignHCenter
                    validator: IntValidator { bottom: 1; top: root.controller ? root.controller.maxLeverage : 1 }
                    text: root.controller ? root.controller.leverage + (activeFocus ? "" : "X") : ""
                    font.pointSize: ScreenUtil.spFont(14)
                    font.weight: Font.Medium
                    color: root.controller && root.controller.longColour ? AppTheme.colors.positive : AppTheme.colors.negative
                    background: Item {}
                    onTextEdited: if (text.length > 0) root.controller.updateLeverValue(parseInt(text))
                }
            }
            Rectangle {
                objectName: "switchLeverPlus"
                Layout.preferredWidth: 40; Layout.fillHeight: true
                color: AppTheme.colors.bgCommonSecondary
                Text { anchors.centerIn: parent; text: "+"; font.pointSize: ScreenUtil.spFont(16); color: AppTheme.colors.textPrimary }
                TapHandler { onTapped: root.controller.updateLeverValue(root.controller.leverage + 1) }
            }
        }
        Slider {
            objectName: "switchLeverSlider"
            Layout.fillWidth: true
            from: 0; to: 1
            value: root.controller ? root.controller.sliderPosition : 1
            onMoved: root.controller.slideTo(value)
        }
        RowLayout {
            Layout.fillWidth: true
            Repeater {
                model: 5
                delegate: Text {
                    required property int index
                    Layout.fillWidth: true
                    horizontalAlignment: index === 0 ? Text.AlignLeft : index === 4 ? Text.AlignRight : Text.AlignHCenter
                    textFormat: Text.PlainText
                    text: Math.max(1, Math.round((root.controller ? root.controller.maxLeverage : 1) * index / 4)) + "X"
                    font.pointSize: ScreenUtil.spFont(10)
                    color: AppTheme.colors.textSecondary
                }
            }
        }
        Text {
            objectName: "switchLeverMaxNominal"
            Layout.fillWidth: true
            wrapMode: Text.Wrap
            textFormat: Text.PlainText
            text: Lt.text("max_leverage_available") + (root.controller ? " " + root.controller.maxNominalText + " " + root.controller.coinUnit : "")
            font.pointSize: ScreenUtil.spFont(12)
            color: AppTheme.colors.textPrimary
        }
        Text {
            Layout.fillWidth: true
            wrapMode: Text.Wrap
            textFormat: Text.PlainText
            text: Lt.text("futures_adjust_leverage_text1") + "\n" + Lt.text("futures_adjust_leverage_text2")
            font.pointSize: ScreenUtil.spFont(12)
            color: AppTheme.colors.textSecondary
        }
        Item { Layout.preferredHeight: 20 }
        Rectangle {
            objectName: "switchLeverConfirm"
            Layout.fillWidth: true
            Layout.preferredHeight: 40
            radius: 20
            color: AppTheme.colors.btnPrimary
            Text { anchors.centerIn: parent; text: Lt.text("sure"); font.pointSize: ScreenUtil.spFont(14); font.weight: Font.Medium; color: AppTheme.colors.btnWhite }
            MouseArea { anchors.fill: parent; onClicked: root.controller.confirm() }
        }
    }
}

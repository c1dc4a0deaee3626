import QtQuick
import QtQuick.Layouts
import App
import App.features.trade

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
        spacing: 0
        Rectangle { Layout.alignment: Qt.AlignHCenter; width: 30; height: 3; radius: 1.5; color: AppTheme.colors.textSecondary }
        Text {
            Layout.topMargin: 12
            Layout.preferredHeight: 48
            verticalAlignment: Text.AlignVCenter
            text: Lt.text("futures_adjust_leverage")
            font.pointSize: ScreenUtil.spFont(18)
            font.weight: Font.Bold
            color: AppTheme.colors.textPrimary
        }
        // Isolated mode: a tab per side, its divider line, 16 above the input.
        FuturesTabBar {
            objectName: "switchLeverTabs"
            Layout.fillWidth: true
            Layout.topMargin: 12
            visible: root.controller && !root.controller.cross
            titles: [Lt.text("futures_adjust_leverage_text3"), Lt.text("futures_adjust_leverage_text4")]
            currentIndex: root.controller ? root.controller.tabIndex : 0
            onTapped: (i) => root.controller.tabIndex = i
        }
        FocusAmountField {
            id: leverField
            objectName: "switchLeverInput"
            Layout.fillWidth: true
            Layout.topMargin: root.controller && !root.controller.cross ? 16 : 12
            step: "1"
            minimum: "1"
            maximum: root.controller ? String(root.controller.maxLeverage) : "1"
            initialValue: root.controller ? String(root.controller.leverage) : "1"
            suffix: "X"
            textColor: root.controller && root.controller.longColour ? AppTheme.colors.positive : AppTheme.colors.negative
            onValueChanged: (value) => root.controller.updateLeverValue(parseInt(value))
            Connections {
                target: root.controller
                // A slid leverage or the other side's shows in the field.
                function onChanged() { leverField.setValue(root.controller.leverage) }
            }
        }
        // The shared node slider with its five leverages under the track; whole leverages reported.
        AppSliderBar {
            id: leverSlider
            objectName: "switchLeverSlider"
            Layout.fillWidth: true
            Layout.topMargin: 12
            showLabels: true
            unit: "X"
            maxValue: root.controller ? root.controller.maxLeverage : 1
            initialValue: root.controller ? root.controller.sliderPosition : 1
            onChanged: (amount) => root.controller.updateLeverValue(Math.max(1, amount))
            Connections {
                target: root.controller
                // A typed or stepped leverage moves the thumb without a report.
                function onChanged() { leverSlider.updateValue(root.controller.sliderPosition) }
            }
        }
        Text {
            objectName: "switchLeverMaxNominal"
            Layout.fillWidth: true
            Layout.topMargin: 16
            wrapMode: Text.Wrap
            textFormat: Text.PlainText
            text: Lt.text("max_leverage_available") + (root.controller ? root.controller.maxNominalText + " " + root.controller.coinUnit : "")
            font.pointSize: ScreenUtil.spFont(12)
            color: AppTheme.colors.textPrimary
        }
        Text {
            objectName: "switchLeverNotes"
            Layout.fillWidth: true
            wrapMode: Text.Wrap
            textFormat: Text.PlainText
            Layout.topMargin: 12
            text: Lt.text("futures_adjust_leverage_text1") + "\n" + Lt.text("futures_adjust_leverage_text2")
            font.pointSize: ScreenUtil.spFont(12)
            color: AppTheme.colors.textSecondary
        }
        Rectangle {
            objectName: "switchLeverConfirm"
            Layout.fillWidth: true
            Layout.topMargin: 36
            Layout.preferredHeight: 40
            radius: 20
            color: AppTheme.colors.btnPrimary
            Text { anchors.centerIn: parent; text: Lt.text("sure"); font.pointSize: ScreenUtil.spFont(14); font.weight: Font.Medium; color: AppTheme.colors.btnWhite }
            MouseArea { anchors.fill: parent; onClicked: root.controller.confirm() }
        }
    }
}

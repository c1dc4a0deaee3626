import QtQuick
import QtQuick.Layouts
import App

// The earn list filter sheet: date range, product kind and coin; Confirm closes it with them.
Rectangle {
    id: root
    property var filterArguments: ({})
    readonly property var ctrl: binding.safeController
    objectName: "financeListFilterPage"
    width: parent ? parent.width : 375
    height: ScreenUtil.w(542)
    color: AppTheme.colors.bgCommonPrimary
    radius: 16

    PageControllerBinding {
        id: binding
        typeName: "FinanceListFilterLogic"
        onControllerChanged: if (controller) controller.setup(root.filterArguments || {})
    }

    component Heading: Text { color: AppTheme.colors.textPrimary; font.pointSize: ScreenUtil.spFont(14); font.weight: Font.Medium }
    component Box: Rectangle {
        property alias text: boxText.text
        property bool arrow: true
        property alias textName: boxText.objectName
        signal tapped()
        height: 40
        radius: 6
        color: AppTheme.colors.bgCommonSecondary
        StyledText { id: boxText; x: 12; anchors.verticalCenter: parent.verticalCenter; color: AppTheme.colors.textPrimary; pixelSize: ScreenUtil.sp(13) }
        ThemedImage { visible: parent.arrow; anchors.right: parent.right; anchors.rightMargin: 12; anchors.verticalCenter: parent.verticalCenter; width: 12; height: 12; source: "assets/images/common/ic_arrow_down.svg"; tint: AppTheme.colors.textSecondary }
        TapHandler { onTapped: parent.tapped() }
    }

    Item {
        id: bar
        width: parent.width
        height: 52
        Text { anchors.centerIn: parent; text: Lt.text("screen"); color: AppTheme.colors.textPrimary; font.pointSize: ScreenUtil.spFont(16); font.weight: Font.Medium }
        ThemedImage {
            objectName: "financeFilterClose"
            anchors.right: parent.right
            anchors.rightMargin: 16
            anchors.verticalCenter: parent.verticalCenter
            width: 24
            height: 24
            source: "assets/images/icon_close_dialog.svg"
            TapHandler { onTapped: Router.closeBottomSheet() }
        }
    }

    // The sections are spread by equal flexible space, so the buttons end at the sheet's bottom.
    ColumnLayout {
        x: 16
        anchors.top: bar.bottom
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 16 + ScreenUtil.bottomSafeInset
        width: parent.width - 32
        spacing: 0
        Column {
            objectName: "financeFilterDateSection"
            Layout.fillWidth: true
            spacing: 12
            Heading { text: Lt.text("date") }
            Text { textFormat: Text.PlainText; width: parent.width; wrapMode: Text.Wrap; text: Lt.text("date_filter_tips_three_month"); color: AppTheme.colors.textSecondary; font.pointSize: ScreenUtil.spFont(12) }
            Row {
                spacing: 12
                Repeater {
                    model: root.ctrl ? root.ctrl.quickDates : []
                    SelectableContainer {
                        id: quick
                        required property string modelData
                        required property int index
                        objectName: "financeFilterQuick_" + index
                        width: (root.width - 32 - 24) / 3
                        height: 36
                        selected: root.ctrl && root.ctrl.selectedQuickDate === index
                        Text { anchors.centerIn: parent; textFormat: Text.PlainText; text: quick.modelData; color: AppTheme.colors.textPrimary; font.pointSize: ScreenUtil.spFont(12); font.weight: quick.selected ? Font.Medium : Font.Normal }
                        TapHandler { onTapped: root.ctrl.onQuickDateSelected(quick.index) }
                    }
                }
            }
            Row {
                spacing: 8
                Box { objectName: "financeFilterStart"; width: (root.width - 32 - 30) / 2; arrow: false; text: root.ctrl ? root.ctrl.startText : ""; onTapped: root.ctrl.onCustomDateSelected(true) }
                Text { textFormat: Text.PlainText; anchors.verticalCenter: parent.verticalCenter; text: "—"; color: AppTheme.colors.textSecondary; font.pointSize: ScreenUtil.spFont(12) }
                Box { objectName: "financeFilterEnd"; width: (root.width - 32 - 30) / 2; arrow: false; text: root.ctrl ? root.ctrl.endText : ""; onTapped: root.ctrl.onCustomDateSelected(false) }
            }
        }
        Item { objectName: "financeFilterSpace0"; Layout.fillHeight: true }
        Column {
            objectName: "financeFilterProductSection"
            Layout.fillWidth: true
            spacing: 12
            Heading { text: Lt.text("finance_product") }
            Box { objectName: "financeFilterProduct"; width: parent.width; text: root.ctrl ? root.ctrl.productText : ""; onTapped: root.ctrl.onSelectProductDialog() }
        }
        Item { objectName: "financeFilterSpace1"; Layout.fillHeight: true }
        Column {
            objectName: "financeFilterCoinSection"
            Layout.fillWidth: true
            spacing: 12
            Heading { text: Lt.text("finance_coin") }
            Box { objectName: "financeFilterCoin"; textName: "financeFilterCoinText"; width: parent.width; text: root.ctrl ? root.ctrl.coinText : ""; onTapped: root.ctrl.onSelectCurrencyDialog() }
        }
        Item { objectName: "financeFilterSpace2"; Layout.fillHeight: true }
        Row {
            spacing: 12
            XTextButton {
                objectName: "financeFilterReset"
                width: (root.width - 44) / 2
                backgroundColor: AppTheme.colors.bgCommonSecondary
                onPressed: root.ctrl.onReset()
                Text { textFormat: Text.PlainText; text: Lt.text("reset"); color: AppTheme.colors.textPrimary; font.pointSize: ScreenUtil.spFont(14) }
            }
            XTextButton {
                objectName: "financeFilterConfirm"
                width: (root.width - 44) / 2
                backgroundColor: AppTheme.colors.btnPrimary
                onPressed: root.ctrl.onConfirm()
                Text { textFormat: Text.PlainText; text: Lt.text("confirm"); color: AppTheme.colors.textOnButton; font.pointSize: ScreenUtil.spFont(14) }
            }
        }
    }
}

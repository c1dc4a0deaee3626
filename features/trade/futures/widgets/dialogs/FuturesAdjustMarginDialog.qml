import QtQuick
import QtQuick.Layouts
import App
import App.features.trade

// The margin sheet of an isolated position: add or reduce, with the liquidation price after it.
Rectangle {
    id: root
    objectName: "futuresAdjustMarginDialog"
    property int marketType: 2
    property var position: ({})
    property FuturesAdjustMarginDialogState sheet: FuturesAdjustMarginDialogState {
        marketType: root.marketType
        position: root.position
        Component.onCompleted: start()
        onClosed: Router.back()
    }
    implicitWidth: parent ? parent.width : ScreenUtil.screenWidth
    implicitHeight: column.implicitHeight + 32
    color: AppTheme.colors.pageSecondary
    radius: 12

    component Row2: RowLayout {
        property string title
        property string value
        property string valueName
        Layout.fillWidth: true
        // The title takes what the value leaves and wraps: a long title never pushes the value off the sheet.
        Text { Layout.fillWidth: true; wrapMode: Text.Wrap; textFormat: Text.PlainText; text: parent.title; font.pointSize: ScreenUtil.spFont(12); color: AppTheme.colors.textSecondary }
        Text { objectName: parent.valueName; textFormat: Text.PlainText; text: parent.value; font.pointSize: ScreenUtil.spFont(12); font.weight: Font.Medium; color: AppTheme.colors.textPrimary }
    }

    ColumnLayout {
        id: column
        x: 16; y: 16
        width: parent.width - 32
        spacing: 12
        // The header: title, contract and its two tags, the close icon; a thin line below.
        RowLayout {
            objectName: "marginHeader"
            Layout.fillWidth: true
            ColumnLayout {
                Layout.fillWidth: true
                spacing: 4
                Text { textFormat: Text.PlainText; text: Lt.text("futures_set_margin"); font.pointSize: ScreenUtil.spFont(16); font.weight: Font.Medium; color: AppTheme.colors.textPrimary }
                RowLayout {
                    Layout.fillWidth: true
                    spacing: 6
                    Text { Layout.maximumWidth: implicitWidth; elide: Text.ElideRight; maximumLineCount: 1; textFormat: Text.PlainText; text: root.sheet.title; font.pointSize: ScreenUtil.spFont(12); color: AppTheme.colors.textPrimary }
                    Repeater {
                        model: [root.sheet.sideText, root.sheet.modeText]
                        Rectangle {
                            required property string modelData
                            required property int index
                            objectName: "marginHeaderTag_" + index
                            readonly property bool sideTag: index === 0
                            visible: modelData.length > 0
                            implicitWidth: tagLabel.implicitWidth + 8
                            implicitHeight: 16
                            radius: 2
                            color: !sideTag ? AppTheme.colors.bgCommonSecondary
                                 : root.sheet.isLong ? AppTheme.colors.negativeBg : AppTheme.colors.positiveBg
                            Text {
                                id: tagLabel
                                objectName: "marginHeaderTagText_" + parent.index
                                anchors.centerIn: parent
                                textFormat: Text.PlainText
                                text: parent.modelData
                                font.pointSize: ScreenUtil.spFont(10)
                                color: !parent.sideTag ? AppTheme.colors.textSecondary
                                     : root.sheet.isLong ? AppTheme.colors.negative : AppTheme.colors.positive
                            }
                        }
                    }
                    Item { Layout.fillWidth: true }
                }
            }
            ThemedImage {
                objectName: "marginClose"
                Layout.alignment: Qt.AlignTop
                Layout.preferredWidth: 24
                Layout.preferredHeight: 24
                source: "assets/images/icon_close_dialog.svg"
                tint: AppTheme.colors.textPrimary
                TapHandler { onTapped: Router.back() }
            }
        }
        Rectangle { Layout.fillWidth: true; Layout.topMargin: -4; height: 0.5; color: AppTheme.colors.dividerColor }
        Rectangle {
            objectName: "marginTabs"
            Layout.fillWidth: true
            implicitHeight: 33
            radius: 16.5
            color: AppTheme.colors.cardBg1
            Row {
                anchors.fill: parent
                anchors.margins: 2
                Repeater {
                    model: ["futures_add_margin", "futures_reduce_margin"]
                    delegate: Rectangle {
                        required property string modelData
                        required property int index
                        objectName: "marginTab_" + index
                        // A closing sheet takes the row away before its tabs.
                        width: parent ? parent.width / 2 : 0
                        height: parent ? parent.height : 0
                        radius: height / 2
                        color: root.sheet.tab === index ? AppTheme.colors.bgCommonPrimary : "transparent"
                        Text {
                            anchors.centerIn: parent
                            textFormat: Text.PlainText
                            text: Lt.text(parent.modelData)
                            font.pointSize: ScreenUtil.spFont(13)
                            color: root.sheet.tab === parent.index ? AppTheme.colors.textPrimary : AppTheme.colors.textSecondary
                        }
                        TapHandler {
                            onTapped: {
                                root.sheet.selectTab(parent.index)
                                marginSlider.updateValue(root.sheet.sliderPercent / 100)
                            }
                        }
                    }
                }
            }
        }
        Rectangle {
            Layout.fillWidth: true
            implicitHeight: 40
            radius: 6
            color: AppTheme.colors.cardBg1
            AppTextField {
                id: amountField
                objectName: "marginAmount"
                anchors.left: parent.left; anchors.leftMargin: 12
                anchors.right: amountUnit.left; anchors.rightMargin: 8
                anchors.verticalCenter: parent.verticalCenter
                hintText: Lt.text("count")
                inputMethodHints: Qt.ImhFormattedNumbersOnly
                // Digits and one point, at the coin's decimals: a letter never reaches the amount.
                formatters: [{ formatText: (old, t) => NumberInputFilter.format(t, "", root.sheet.coinPlaces) }]
                font.pointSize: ScreenUtil.spFont(14)
                text: root.sheet.amount
                // The field shows the amount the sheet holds, a capped one too: the formatter's own
                // write ends the binding, so it is made again after every edit.
                onChanged: (typed) => {
                    root.sheet.editAmount(typed)
                    amountField.text = Qt.binding(() => root.sheet.amount)
                    marginSlider.updateValue(root.sheet.sliderPercent / 100)
                }
            }
            Text { id: amountUnit; anchors.right: parent.right; anchors.rightMargin: 12; anchors.verticalCenter: parent.verticalCenter; textFormat: Text.PlainText; text: root.sheet.coinUnit; font.pointSize: ScreenUtil.spFont(12); color: AppTheme.colors.textSecondary }
        }
        AppSliderBar {
            id: marginSlider
            objectName: "marginSlider"
            Layout.fillWidth: true
            Layout.preferredHeight: 56
            maxValue: 100
            minValue: 0
            unit: "%"
            initialValue: root.sheet.sliderPercent / 100
            onChanged: (amount) => root.sheet.sliderMoved(amount)
        }
        Row2 { title: Lt.text("futures_current_position_margin"); value: root.sheet.currentMargin; valueName: "marginCurrent" }
        Row2 { title: root.sheet.maxTitle; value: root.sheet.maxText; valueName: "marginMax" }
        Row2 { title: Lt.text("futures_adjusted_reference_liq_price"); value: root.sheet.liqPrice; valueName: "marginLiq" }
        Rectangle {
            objectName: "marginConfirm"
            Layout.fillWidth: true
            implicitHeight: 40
            radius: 20
            color: AppTheme.colors.themeNormal
            Text { textFormat: Text.PlainText; anchors.centerIn: parent; text: Lt.text("confirm"); font.pointSize: ScreenUtil.spFont(14); font.weight: Font.Medium; color: AppTheme.colors.bgCommonPrimary }
            TapHandler { onTapped: root.sheet.tapConfirm() }
        }
    }
}

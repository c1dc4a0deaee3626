import QtQuick
import QtQuick.Layouts
import App
import App.features.trade

// The close-position sheet: market or limit, quantity with slider, estimated profit and bonus offset.
Rectangle {
    id: root
    objectName: "futuresClosePopWidget"
    property int marketType: 2
    property var position: ({})
    property FuturesClosePopWidgetState sheet: FuturesClosePopWidgetState {
        marketType: root.marketType
        position: root.position
        Component.onCompleted: start()
        onClosed: Router.back()
    }
    implicitWidth: 375
    // "Close" keeps 16 clear below it inside the bottom safe area.
    implicitHeight: column.implicitHeight + 32 + ScreenUtil.bottomSafeInset
    color: AppTheme.colors.pageSecondary
    radius: 12

    component Row2: RowLayout {
        property string title
        property string value
        property color valueColor: AppTheme.colors.textPrimary
        property string valueName
        property int titleSize: 14
        Layout.fillWidth: true
        Text { textFormat: Text.PlainText; text: parent.title; font.pointSize: ScreenUtil.spFont(parent.titleSize); color: AppTheme.colors.textSecondary }
        Item { Layout.fillWidth: true }
        Text { objectName: parent.valueName; textFormat: Text.PlainText; text: parent.value; font.pointSize: ScreenUtil.spFont(12); font.weight: Font.Medium; color: parent.valueColor }
    }

    // A tap beside the fields takes the keyboard away.
    MouseArea {
        anchors.fill: parent
        onClicked: root.forceActiveFocus()
    }

    ColumnLayout {
        id: column
        x: 16; y: 16
        width: parent.width - 32
        spacing: 0

        RowLayout {
            Layout.fillWidth: true
            ColumnLayout {
                Layout.fillWidth: true
                spacing: 4
                Text { textFormat: Text.PlainText; text: Lt.text("futures_close"); font.pointSize: ScreenUtil.spFont(16); font.weight: Font.DemiBold; color: AppTheme.colors.textPrimary }
                RowLayout {
                    Layout.fillWidth: true
                    spacing: 6
                    Text { objectName: "closeSheetTitle"; Layout.maximumWidth: implicitWidth; elide: Text.ElideRight; maximumLineCount: 1; textFormat: Text.PlainText; text: root.sheet.title; font.pointSize: ScreenUtil.spFont(12); color: AppTheme.colors.textPrimary }
                    // Two small tags in the closing side's colour: fixed red closing a long, cyan closing a short.
                    Repeater {
                        model: [root.sheet.sideText, root.sheet.modeText]
                        Rectangle {
                            required property string modelData
                            required property int index
                            readonly property color tagColor: root.sheet.isLong ? "#FFFC495C" : AppTheme.colors.cyan3 // fixed side colour
                            objectName: "closeSheetTag_" + index
                            implicitWidth: tagText.implicitWidth + 8
                            implicitHeight: tagText.implicitHeight + 2
                            radius: 2
                            color: Qt.rgba(tagColor.r, tagColor.g, tagColor.b, 0.1)
                            Text {
                                id: tagText
                                objectName: "closeSheetTagText_" + parent.index
                                anchors.centerIn: parent
                                textFormat: Text.PlainText
                                text: parent.modelData
                                font.pointSize: ScreenUtil.spFont(10)
                                color: parent.tagColor
                            }
                        }
                    }
                    Item { Layout.fillWidth: true }
                }
            }
            ThemedImage {
                objectName: "closeSheetDismiss"
                Layout.alignment: Qt.AlignTop
                Layout.preferredWidth: 24
                Layout.preferredHeight: 24
                source: "assets/images/icon_close_dialog.svg"
                tint: AppTheme.colors.textPrimary
                TapHandler { onTapped: Router.back() }
            }
        }
        Rectangle { Layout.fillWidth: true; Layout.topMargin: 12; height: 1; color: AppTheme.colors.dividerColor }
        Row2 { objectName: "closeSheetAvgRow"; Layout.topMargin: 10; title: Lt.text("futures_entry_price"); value: root.sheet.avgPrice; valueName: "closeSheetAvg" }
        Row2 { objectName: "closeSheetLatestRow"; Layout.topMargin: 8; title: Lt.text("last_price"); value: root.sheet.latestPrice; valueName: "closeSheetLatest" }

        RowLayout {
            objectName: "closeSheetPriceRow"
            Layout.fillWidth: true
            Layout.topMargin: 24
            spacing: 8
            FuturesInputView {
                objectName: "closeSheetPrice"
                fieldName: "closeSheetPriceField"
                Layout.fillWidth: true
                Layout.preferredHeight: 40
                label: Lt.text("price")
                unit: root.sheet.priceUnit
                enabled: !root.sheet.isMarket
                text: root.sheet.priceText
                onChanged: (typed) => root.sheet.editPrice(typed)
                onHasFocusChanged: if (!hasFocus) root.sheet.priceFocusLost()
            }
            SelectableContainer {
                objectName: "closeSheetMode"
                Layout.preferredWidth: ScreenUtil.screenWidth * 113 / 375
                Layout.preferredHeight: 40
                hideCheckMark: true
                onTap: {
                    root.sheet.toggleMode()
                    root.forceActiveFocus()
                }
                Text {
                    anchors.fill: parent
                    anchors.leftMargin: 4
                    anchors.rightMargin: 4
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    maximumLineCount: 1
                    fontSizeMode: Text.HorizontalFit
                    minimumPointSize: ScreenUtil.spFont(12)
                    textFormat: Text.PlainText
                    text: Lt.text(root.sheet.isMarket ? "market_price" : "limit_price")
                    font.pointSize: ScreenUtil.spFont(14)
                    color: AppTheme.colors.textPrimary
                }
            }
        }
        FuturesInputView {
            objectName: "closeSheetQuantity"
            fieldName: "closeSheetQuantityField"
            Layout.fillWidth: true
            Layout.topMargin: 12
            Layout.preferredHeight: 40
            label: Lt.text("count")
            unit: root.sheet.amountUnit
            text: root.sheet.quantityText
            onChanged: (typed) => root.sheet.editQuantity(typed)
            onHasFocusChanged: if (!hasFocus) root.sheet.quantityFocusLost()
        }
        AppSliderBar {
            objectName: "closeSheetSlider"
            Layout.preferredWidth: ScreenUtil.screenWidth - 32
            Layout.preferredHeight: 28
            maxValue: 100
            minValue: 0
            unit: "%"
            initialValue: root.sheet.ratio
            onChanged: (amount) => root.sheet.sliderMoved(amount)
        }
        Row2 { Layout.topMargin: 16; title: Lt.text("copytrade_position_volume"); value: root.sheet.openInterest; valueName: "closeSheetOpenInterest" }
        Row2 {
            objectName: "closeSheetEstimateRow"
            Layout.topMargin: 8
            title: Lt.text("ai_text_estimated_earnings")
            value: root.sheet.estText + " " + root.sheet.coinUnit
            valueName: "closeSheetEstimate"
            valueColor: root.sheet.estRole === "negative" ? AppTheme.colors.negative
                      : root.sheet.estRole === "positive" ? AppTheme.colors.positive : AppTheme.colors.textPrimary
        }
        Rectangle {
            objectName: "closeSheetBonusCard"
            visible: root.sheet.showBonus
            Layout.fillWidth: true
            Layout.topMargin: 12
            implicitHeight: bonusColumn.implicitHeight + 24
            radius: 6
            color: AppTheme.colors.cardBg1
            ColumnLayout {
                id: bonusColumn
                x: 12; y: 12
                width: parent.width - 24
                spacing: 16
                Row2 { titleSize: 12; title: Lt.text("futures_bonus_text_37"); value: root.sheet.bonusOffset; valueName: "closeSheetBonusOffset" }
                Row2 { titleSize: 12; title: Lt.text("futures_bonus_text_38"); value: root.sheet.bonusRemain; valueName: "closeSheetBonusRemain" }
            }
        }
        Rectangle {
            objectName: "closeSheetBonusTip"
            visible: root.sheet.showBonus
            Layout.fillWidth: true
            Layout.topMargin: 12
            implicitHeight: tipRow.implicitHeight + 16
            radius: 4
            color: AppTheme.colors.warningBg
            RowLayout {
                id: tipRow
                x: 8; y: 8
                width: parent.width - 16
                spacing: 6
                SafeSvgAsset {
                    Layout.alignment: Qt.AlignTop
                    Layout.preferredWidth: 16
                    Layout.preferredHeight: 16
                    path: "assets/images/common/ic_info_w14.svg"
                    colorFilter: AppTheme.colors.warningDefault
                }
                Text {
                    Layout.fillWidth: true
                    wrapMode: Text.Wrap
                    textFormat: Text.PlainText
                    text: Lt.text("futures_bonus_text_39")
                    font.pointSize: ScreenUtil.spFont(12)
                    color: AppTheme.colors.warningDefault
                }
            }
        }
        Rectangle {
            objectName: "closeSheetConfirm"
            Layout.fillWidth: true
            Layout.topMargin: 32
            implicitHeight: 40
            radius: 20
            color: AppTheme.colors.negative
            Text { textFormat: Text.PlainText; anchors.centerIn: parent; text: Lt.text("futures_close"); font.pointSize: ScreenUtil.spFont(14); font.weight: Font.Medium; color: AppTheme.colors.white }
            // Leaving the quantity first shows the whole contracts the close sends.
            TapHandler { onTapped: { root.forceActiveFocus(); root.sheet.tapClose() } }
        }
    }
}

import QtQuick
import QtQuick.Layouts
import App
import App.features.trade

// The position TP/SL sheet: the price summary, "All Positions" (or the existing TP/SL with its
// delete) and "Partial TP/SL", each a TP/SL form, and "Confirm".
Rectangle {
    id: root
    objectName: "futuresStopPLSettingsPositionDialog"
    property int marketType: 2
    property var position: ({})
    property FuturesStopPLSettingsPositionDialogState dialog: FuturesStopPLSettingsPositionDialogState {
        marketType: root.marketType
        position: root.position
        onClosed: Router.back()
    }
    implicitWidth: 375
    // "Confirm" stands above the bottom safe area.
    implicitHeight: column.implicitHeight + 32 + ScreenUtil.bottomSafeInset
    color: AppTheme.colors.pageSecondary
    radius: 12

    // The two tabs with the explanation icon at their end; drawn in the body and, once the price
    // summary has scrolled away, pinned at its top.
    component TabsRow: RowLayout {
        property string namePrefix: "stopPL"
        spacing: 4
        FuturesTabBar {
            objectName: parent.namePrefix + "Tabs"
            Layout.fillWidth: true
            titles: [Lt.text("futures_all_position"), Lt.text("futures_partial_position")]
            currentIndex: root.dialog.tabIndex
            onTapped: (index) => root.dialog.tabIndex = index
        }
        SafeSvgAsset {
            objectName: parent.namePrefix + "ModeInfo"
            Layout.preferredWidth: 14
            Layout.preferredHeight: 14
            path: "assets/image/svg/icon_trade_info.svg"
            colorFilter: AppTheme.colors.textSecondary
            TapHandler { margin: 8; onTapped: root.dialog.showModeTips() }
        }
    }

    // A small tag: the closing side in its own colours, the margin mode on a neutral fill.
    component Tag: Rectangle {
        property string text
        property bool side: false
        visible: text.length > 0
        implicitWidth: tagLabel.implicitWidth + 8
        implicitHeight: 16
        radius: 2
        color: !side ? AppTheme.colors.bgCommonSecondary : root.dialog.isLong ? AppTheme.colors.negativeBg : AppTheme.colors.positiveBg
        Text {
            id: tagLabel
            objectName: parent.objectName + "Text"
            anchors.centerIn: parent
            textFormat: Text.PlainText
            text: parent.text
            font.pointSize: ScreenUtil.spFont(10)
            color: !parent.side ? AppTheme.colors.textSecondary : root.dialog.isLong ? AppTheme.colors.negative : AppTheme.colors.positive
        }
    }

    // A tap anywhere in the sheet leaves the field being typed in, which rounds its price.
    MouseArea {
        anchors.fill: parent
        onClicked: root.forceActiveFocus()
    }

    ColumnLayout {
        id: column
        x: 16; y: 16
        width: parent.width - 32
        spacing: 12
        RowLayout {
            Layout.fillWidth: true
            ColumnLayout {
                Layout.fillWidth: true
                spacing: 4
                Text { textFormat: Text.PlainText; text: Lt.text("tp_and_sl"); font.pointSize: ScreenUtil.spFont(16); font.weight: Font.DemiBold; color: AppTheme.colors.textPrimary }
                RowLayout {
                    Layout.fillWidth: true
                    spacing: 6
                    Text {
                        objectName: "stopPLTitleName"
                        Layout.maximumWidth: implicitWidth
                        elide: Text.ElideRight
                        maximumLineCount: 1
                        textFormat: Text.PlainText
                        text: root.dialog.title
                        font.pointSize: ScreenUtil.spFont(12)
                        color: AppTheme.colors.textPrimary
                    }
                    Tag { objectName: "stopPLSideTag"; side: true; text: root.dialog.sideText }
                    Tag { objectName: "stopPLModeTag"; text: root.dialog.modeText }
                    Item { Layout.fillWidth: true }
                }
            }
            Text { textFormat: Text.PlainText; text: "✕"; font.pointSize: ScreenUtil.spFont(16); color: AppTheme.colors.textSecondary; TapHandler { onTapped: Router.back() } }
        }
        // The body scrolls within the screen less 200; the title and Confirm stay, and the tabs stay
        // pinned at its top once the price summary has scrolled away.
        Item {
            Layout.fillWidth: true
            Layout.preferredHeight: body.height
            Flickable {
                id: body
                objectName: "stopPLBodyScroll"
                width: parent.width
                height: Math.min(bodyColumn.implicitHeight, ScreenUtil.screenHeight - 200)
                contentHeight: bodyColumn.implicitHeight
                interactive: contentHeight > height
                boundsBehavior: Flickable.StopAtBounds
                clip: true
                // A tap anywhere in the body leaves the field being typed in, which rounds its price.
                MouseArea {
                    width: body.width
                    height: Math.max(body.height, bodyColumn.implicitHeight)
                    onClicked: root.forceActiveFocus()
                }
                ColumnLayout {
                    id: bodyColumn
                    width: body.width
                    spacing: 12
                    Repeater {
                        model: root.dialog.summary
                        delegate: FuturesDetailRows.LeftTitleRightValue {
                            required property var modelData
                            required property int index
                            valueName: "stopPLSummary_" + index
                            Layout.fillWidth: true
                            title: modelData.title
                            value: modelData.value
                        }
                    }
                    TabsRow {
                        id: inlineTabs
                        Layout.fillWidth: true
                        // Drawn once: while pinned, only the pinned copy shows.
                        opacity: stickyTabs.visible ? 0 : 1
                    }
                    ColumnLayout {
                        objectName: "stopPLEditAll"
                        visible: root.dialog.tabIndex === 0 && root.dialog.isEditAll
                        Layout.fillWidth: true
                        RowLayout {
                            Layout.fillWidth: true
                            Text { textFormat: Text.PlainText; text: Lt.text("futures_tp_sl"); font.pointSize: ScreenUtil.spFont(13); font.weight: Font.Medium; color: AppTheme.colors.textPrimary }
                            Item { Layout.fillWidth: true }
                            ThemedImage {
                                objectName: "stopPLDelete"
                                Layout.preferredWidth: 18
                                Layout.preferredHeight: 18
                                source: "assets/images/trade/icon_delete.svg"
                                tint: AppTheme.colors.textSecondary
                                TapHandler { onTapped: root.dialog.tapDelete() }
                            }
                        }
                        Repeater {
                            model: root.dialog.editRows
                            delegate: RowLayout {
                                required property var modelData
                                Layout.fillWidth: true
                                Text { textFormat: Text.PlainText; text: parent.modelData.title; font.pointSize: ScreenUtil.spFont(11); color: AppTheme.colors.textSecondary }
                                Item { Layout.fillWidth: true }
                                Text {
                                    textFormat: Text.PlainText
                                    text: parent.modelData.value
                                    font.pointSize: ScreenUtil.spFont(12)
                                    color: parent.modelData.role === "negative" ? AppTheme.colors.negative
                                         : parent.modelData.role === "positive" ? AppTheme.colors.positive : AppTheme.colors.textPrimary
                                }
                            }
                        }
                    }
                    Loader {
                        Layout.fillWidth: true
                        active: root.dialog.tabIndex === 0 && !root.dialog.isEditAll
                        visible: active
                        sourceComponent: FuturesStopPLSettingsFormWidget {
                            marketType: root.marketType
                            tabType: 2
                            position: root.position
                            onConfirmEnabledChanged: (enabled) => root.dialog.confirmEnabled = enabled
                        }
                    }
                    Loader {
                        Layout.fillWidth: true
                        active: root.dialog.tabIndex === 1
                        visible: active
                        sourceComponent: FuturesStopPLSettingsFormWidget {
                            marketType: root.marketType
                            tabType: 1
                            position: root.position
                            onConfirmEnabledChanged: (enabled) => root.dialog.confirmEnabled = enabled
                        }
                    }
                }
            }
            StickyWidgetDelegate {
                id: stickyTabs
                objectName: "stopPLStickyHeader"
                flickable: body
                anchorItem: inlineTabs
                width: body.width
                preferredSize: inlineTabs.height
                Rectangle {
                    anchors.fill: parent
                    color: root.color
                    TabsRow {
                        anchors.fill: parent
                        namePrefix: "stopPLSticky"
                    }
                }
            }
        }
        Rectangle {
            objectName: "stopPLConfirm"
            Layout.fillWidth: true
            implicitHeight: 40
            radius: 20
            color: AppTheme.colors.themeNormal
            Text { textFormat: Text.PlainText; anchors.centerIn: parent; text: Lt.text("confirm"); font.pointSize: ScreenUtil.spFont(14); font.weight: Font.Medium; color: AppTheme.colors.bgCommonPrimary }
            TapHandler {
                onTapped: {
                    // The field is left first, so what is sent is the price it shows once left.
                    root.forceActiveFocus()
                    root.dialog.tapConfirm()
                }
            }
        }
    }
}

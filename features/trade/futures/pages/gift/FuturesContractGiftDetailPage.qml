import QtQuick
import QtQuick.Layouts
import App
import App.features.trade

// "Bonus Details": the available bonus, its figures, the three latest bills and the rules.
Rectangle {
    id: root
    objectName: "futuresContractGiftDetailPage"
    property FuturesContractGiftDetailPageState pageState: FuturesContractGiftDetailPageState {}
    color: AppTheme.colors.bgCommonPrimary
    Component.onCompleted: pageState.load(true)

    AppNavBar {
        id: bar
        width: parent.width
        title: Lt.text("futures_bonus_text_9")
    }
    PullToRefresh {
        anchors.top: bar.bottom
        anchors.bottom: parent.bottom
        width: parent.width
        controller: root.pageState.refresher
        Flickable {
            id: list
            objectName: "giftDetailList"
            anchors.fill: parent
            contentHeight: body.implicitHeight + 32
            boundsBehavior: Flickable.DragOverBounds
            ColumnLayout {
                id: body
                x: 16; y: 16
                width: list.width - 32
                spacing: 16
                // The overview keeps its dark look in both themes.
                AppThemeWidget {
                    dark: true
                    Layout.fillWidth: true
                    implicitHeight: overview.implicitHeight
                    Rectangle {
                        id: overview
                        width: parent.width
                        implicitHeight: overviewColumn.implicitHeight + 32
                        radius: 12
                        color: AppTheme.colors.pageSecondary
                        clip: true
                        Image {
                            objectName: "giftDetailHalo"
                            width: parent.width
                            height: width * sourceSize.height / Math.max(1, sourceSize.width)
                            source: "qrc:/assets/image/light/card_halo_background.png"
                            fillMode: Image.PreserveAspectFit
                        }
                        Column {
                            id: overviewColumn
                            x: 16; y: 16
                            width: parent.width - 32
                            spacing: 8
                            Text {
                                textFormat: Text.PlainText
                                text: Lt.message("futures_bonus_text_10", [root.pageState.info.currency])
                                font.pointSize: ScreenUtil.spFont(12)
                                color: AppTheme.colors.textSecondary
                            }
                            Text {
                                objectName: "giftDetailAvailable"
                                textFormat: Text.PlainText
                                text: root.pageState.info.available
                                font.pointSize: ScreenUtil.spFont(26)
                                font.weight: Font.DemiBold
                                color: AppTheme.colors.textPrimary
                            }
                            Row {
                                objectName: "giftDetailNote"
                                width: parent.width
                                spacing: 4
                                SafeSvgAsset {
                                    y: 2
                                    width: 12
                                    height: 12
                                    path: "assets/image/svg/ai_info_small.svg"
                                    colorFilter: AppTheme.colors.textTertiary
                                }
                                Text {
                                    textFormat: Text.PlainText
                                    width: parent.width - 16
                                    text: Lt.text("futures_bonus_text_11")
                                    wrapMode: Text.Wrap
                                    font.pointSize: ScreenUtil.spFont(11)
                                    color: AppTheme.colors.textTertiary
                                }
                            }
                        }
                    }
                }
                GridLayout {
                    objectName: "giftDetailStats"
                    Layout.fillWidth: true
                    columns: 2
                    rowSpacing: 12
                    Repeater {
                        model: [[Lt.text("futures_bonus_text_12"), root.pageState.info.used],
                                [Lt.text("futures_bonus_text_13"), root.pageState.info.coverable],
                                [Lt.text("futures_bonus_text_14"), root.pageState.info.own],
                                [Lt.text("futures_bonus_text_15"), root.pageState.info.status]]
                        delegate: Column {
                            required property int index
                            required property var modelData
                            objectName: "giftDetailStat_" + index
                            Layout.fillWidth: true
                            Layout.preferredWidth: 1
                            spacing: 4
                            Text {
                                width: parent.width
                                horizontalAlignment: index % 2 ? Text.AlignRight : Text.AlignLeft
                                textFormat: Text.PlainText
                                text: modelData[0]
                                font.pointSize: ScreenUtil.spFont(12)
                                color: AppTheme.colors.textSecondary
                            }
                            Text {
                                objectName: "giftDetailStatValue_" + index
                                width: parent.width
                                horizontalAlignment: index % 2 ? Text.AlignRight : Text.AlignLeft
                                textFormat: Text.PlainText
                                text: modelData[1]
                                font.pointSize: ScreenUtil.spFont(14)
                                font.weight: Font.Medium
                                color: AppTheme.colors.textPrimary
                            }
                        }
                    }
                }
                RowLayout {
                    Layout.fillWidth: true
                    Text {
                        Layout.fillWidth: true
                        text: Lt.text("futures_bonus_text_16")
                        font.pointSize: ScreenUtil.spFont(16)
                        font.weight: Font.DemiBold
                        color: AppTheme.colors.textPrimary
                    }
                    Row {
                        objectName: "giftDetailViewMore"
                        visible: root.pageState.bills.length > 0
                        spacing: 2
                        Text {
                            textFormat: Text.PlainText
                            text: Lt.text("finance_display_more")
                            font.pointSize: ScreenUtil.spFont(12)
                            color: AppTheme.colors.textSecondary
                        }
                        SafeSvgAsset {
                            objectName: "giftDetailViewMoreArrow"
                            anchors.verticalCenter: parent.verticalCenter
                            width: 12; height: 12
                            path: "assets/images/common/ic_arrow_right.svg"
                            colorFilter: AppTheme.colors.textSecondary
                        }
                        TapHandler { onTapped: root.pageState.openBills() }
                    }
                }
                EmptyDataWidget {
                    objectName: "giftDetailEmpty"
                    visible: root.pageState.bills.length === 0
                    // The row's width: the placeholder centres its picture and message in it.
                    Layout.fillWidth: true
                }
                Repeater {
                    model: root.pageState.bills
                    delegate: FuturesContractGiftBillCard {
                        required property var modelData
                        Layout.fillWidth: true
                        item: modelData
                    }
                }
                Text {
                    text: Lt.text("futures_bonus_text_17")
                    font.pointSize: ScreenUtil.spFont(16)
                    font.weight: Font.DemiBold
                    color: AppTheme.colors.textPrimary
                }
                Text {
                    Layout.fillWidth: true
                    text: Lt.text("futures_bonus_text_18")
                    wrapMode: Text.Wrap
                    font.pointSize: ScreenUtil.spFont(12)
                    color: AppTheme.colors.textSecondary
                }
            }
        }
    }
}

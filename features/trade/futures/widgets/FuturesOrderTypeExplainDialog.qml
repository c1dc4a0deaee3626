import QtQuick
import QtQuick.Layouts
import App

// What limit and market orders do, with a worked example around a price of 2,400.
Rectangle {
    id: root
    objectName: "futuresOrderTypeExplainDialog"
    property FuturesOrderTypeExplainState explain: FuturesOrderTypeExplainState {}
    implicitWidth: 375
    implicitHeight: Math.min(flick.contentHeight + 32, ScreenUtil.screenHeight * 0.9)
    color: AppTheme.colors.pageSecondary
    radius: 12

    Flickable {
        id: flick
        anchors.fill: parent
        anchors.margins: 16
        contentHeight: column.implicitHeight
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        ColumnLayout {
            id: column
            width: flick.width
            spacing: 12
            Row {
                spacing: 24
                Repeater {
                    model: [Lt.text("limit_order"), Lt.text("market_order")]
                    delegate: Item {
                        id: tab
                        required property int index
                        required property string modelData
                        readonly property bool selected: root.explain.selectedTab === index
                        objectName: "explainTab_" + index
                        width: label.implicitWidth
                        height: 32
                        Text {
                            id: label
                            textFormat: Text.PlainText
                            text: tab.modelData
                            font.pointSize: ScreenUtil.spFont(15)
                            font.weight: tab.selected ? Font.DemiBold : Font.Normal
                            color: tab.selected ? AppTheme.colors.textPrimary : AppTheme.colors.textSecondary
                        }
                        Rectangle {
                            visible: tab.selected
                            anchors.bottom: parent.bottom
                            anchors.horizontalCenter: parent.horizontalCenter
                            width: 14; height: 2; radius: 1
                            color: AppTheme.colors.textPrimary
                        }
                        TapHandler { onTapped: root.explain.selectedTab = tab.index }
                    }
                }
            }
            Text {
                objectName: "explainSummary"
                Layout.fillWidth: true
                textFormat: Text.PlainText
                text: root.explain.summary
                wrapMode: Text.Wrap
                font.pointSize: ScreenUtil.spFont(14)
                font.weight: Font.DemiBold
                color: AppTheme.colors.textPrimary
            }
            RowLayout {
                Layout.fillWidth: true
                Text {
                    Layout.fillWidth: true
                    text: Lt.text("futures_order_type_explain_illustration")
                    font.pointSize: ScreenUtil.spFont(13)
                    font.weight: Font.DemiBold
                    color: AppTheme.colors.textPrimary
                }
                Repeater {
                    model: root.explain.selectedTab === 0 ? [Lt.text("trade_side_buy"), Lt.text("trade_side_sell")] : []
                    delegate: Row {
                        id: side
                        required property int index
                        required property string modelData
                        readonly property bool chosen: (index === 0) === root.explain.isBuy
                        objectName: index === 0 ? "explainBuy" : "explainSell"
                        spacing: 4
                        SafeSvgAsset {
                            anchors.verticalCenter: parent.verticalCenter
                            width: 14; height: 14
                            path: side.chosen ? "assets/image/svg/icon_contract_new_checkbox_sel.svg"
                                              : "assets/image/svg/icon_contract_new_checkbox_unsel.svg"
                            colorFilter: side.chosen ? AppTheme.colors.textPrimary : AppTheme.colors.textSecondary
                        }
                        Text {
                            textFormat: Text.PlainText
                            text: side.modelData
                            font.pointSize: ScreenUtil.spFont(12)
                            color: side.chosen ? AppTheme.colors.textPrimary : AppTheme.colors.textSecondary
                        }
                        TapHandler { onTapped: root.explain.isBuy = side.index === 0 }
                    }
                }
            }
            // The diagram of the tab and side, in the theme's own drawing.
            SafeSvgAsset {
                objectName: "explainImage"
                Layout.alignment: Qt.AlignHCenter
                Layout.preferredWidth: 319
                Layout.preferredHeight: root.explain.imageHeight
                path: "assets/image/" + (AppTheme.isDarkMode ? "dark/" : "light/") + root.explain.image + ".svg"
            }
            Row {
                objectName: "explainLegend"
                Layout.alignment: Qt.AlignHCenter
                spacing: 16
                Repeater {
                    model: root.explain.selectedTab === 0
                        ? [{"text": "A-" + Lt.text("futures_order_type_explain_current_price"), "primary": true},
                           {"text": "B/C-" + Lt.text("futures_order_type_explain_limit_price"), "primary": false}]
                        : [{"text": "A-" + Lt.text("futures_order_type_explain_current_price"), "primary": false}]
                    delegate: Row {
                        required property var modelData
                        spacing: 4
                        Rectangle {
                            anchors.verticalCenter: parent.verticalCenter
                            width: 6; height: 6; radius: 3
                            color: modelData.primary ? AppTheme.colors.textPrimary : AppTheme.colors.themeNormal
                        }
                        Text {
                            textFormat: Text.PlainText
                            text: modelData.text
                            font.pointSize: ScreenUtil.spFont(11)
                            color: AppTheme.colors.textSecondary
                        }
                    }
                }
            }
            Repeater {
                model: root.explain.paragraphs
                delegate: Text {
                    required property int index
                    required property string modelData
                    objectName: "explainParagraph_" + index
                    Layout.fillWidth: true
                    // Rich text: the semi-bold phrases are weight 600, which styled text cannot draw.
                    textFormat: Text.RichText
                    text: SafeMarkup.styled(modelData)
                    wrapMode: Text.Wrap
                    font.pointSize: ScreenUtil.spFont(13)
                    color: AppTheme.colors.textSecondary
                }
            }
        }
    }
}

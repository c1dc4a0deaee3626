import QtQuick
import App
import App.features.ai

// "{product} Earnings Rules": 500 high; the title and close icon in a 60-high header over a divider,
// then the rules and, for the flexible product, its daily rate by holding week, scrolling together.
Rectangle {
    id: root

    property bool isFixedTerm: false
    property string productName
    readonly property string title: Lt.message("ai_text_profit_rules_title", [root.productName])
    /// Week, daily rate, annual text; given by the opener for the flexible product.
    property var weeklyRows: []
    readonly property real margin: ScreenUtil.w(16)

    objectName: "aiProfitRulesSheet"
    width: parent ? parent.width : ScreenUtil.screenWidth
    height: ScreenUtil.h(500)
    radius: ScreenUtil.w(12)
    // The page background, as the other sheets of the subscription page.
    color: AppTheme.colors.bgCommonPrimary

    // Square lower corners: only the top is rounded.
    Rectangle {
        anchors.bottom: parent.bottom
        width: parent.width
        height: root.radius
        color: root.color
    }

    Item {
        id: header
        objectName: "aiProfitRulesHeader"
        width: parent.width
        height: ScreenUtil.h(60)
        Text { textFormat: Text.PlainText
            objectName: "aiProfitRulesTitle"
            x: root.margin
            width: parent.width - 2 * root.margin - ScreenUtil.w(32)
            anchors.verticalCenter: parent.verticalCenter
            text: root.title
            color: AppTheme.colors.textPrimary
            font.family: AppTheme.fontFamily
            font.weight: Font.Bold
            font.pointSize: ScreenUtil.spFont(14)
            elide: Text.ElideRight
        }
        ExImage {
            objectName: "aiProfitRulesClose"
            anchors.right: parent.right
            anchors.rightMargin: root.margin
            anchors.verticalCenter: parent.verticalCenter
            width: ScreenUtil.w(24)
            height: ScreenUtil.h(24)
            name: "icon_close"
            TapHandler { onTapped: Router.closeBottomSheet() }
        }
    }
    Rectangle {
        id: divider
        anchors.top: header.bottom
        width: parent.width
        height: 1
        color: AppTheme.colors.dividerColor
    }

    Flickable {
        objectName: "aiProfitRulesBody"
        anchors.top: divider.bottom
        anchors.topMargin: ScreenUtil.w(10)
        anchors.bottom: parent.bottom
        anchors.bottomMargin: ScreenUtil.w(16) + ScreenUtil.bottomSafeInset
        x: root.margin
        width: parent.width - 2 * root.margin
        contentWidth: width
        contentHeight: rulesColumn.implicitHeight
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        Column {
            id: rulesColumn
            width: parent.width
            AiLabelText {
                objectName: "aiProfitRulesText"
                width: parent.width
                text: Lt.text("ai_text_flexible_profit_rules")
                size: 14
                lineHeightMode: Text.FixedHeight
                lineHeight: 2 * ScreenUtil.fontPixels(font)
            }
            // The rate by holding week, in a bordered box 6 below the rules.
            Rectangle {
                objectName: "aiProfitRulesWeekly"
                visible: !root.isFixedTerm && root.weeklyRows.length > 0
                y: ScreenUtil.w(6)
                width: parent.width
                height: visible ? weekly.implicitHeight + ScreenUtil.w(12) : 0
                color: "transparent"
                Rectangle {
                    y: ScreenUtil.w(6)
                    width: parent.width
                    height: weekly.implicitHeight
                    radius: ScreenUtil.w(6)
                    color: "transparent"
                    border.width: 1
                    border.color: AppTheme.colors.dividerColor
                    Column {
                        id: weekly
                        width: parent.width
                        Rectangle {
                            objectName: "aiProfitRulesWeeklyHead"
                            width: parent.width
                            height: headRow.implicitHeight + ScreenUtil.w(16)
                            radius: ScreenUtil.w(6)
                            color: AppTheme.colors.inputBackground
                            // Rounded at the top only.
                            Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: parent.radius; color: parent.color }
                            Row {
                                id: headRow
                                x: ScreenUtil.w(12)
                                anchors.verticalCenter: parent.verticalCenter
                                width: parent.width - ScreenUtil.w(24)
                                Repeater {
                                    model: [Lt.text("ai_text_week"), Lt.text("ai_text_yield_rate_1"), Lt.text("ai_text_annual_rate")]
                                    AiLabelText {
                                        required property var modelData
                                        required property int index
                                        width: headRow.width / 3
                                        horizontalAlignment: index === 2 ? Text.AlignRight : Text.AlignLeft
                                        text: modelData
                                        look: "secondary"
                                        size: 12
                                    }
                                }
                            }
                        }
                        Repeater {
                            model: root.weeklyRows
                            Item {
                                id: weekRow
                                required property var modelData
                                required property int index
                                objectName: "aiProfitRulesWeek_" + index
                                width: weekly.width
                                height: ScreenUtil.h(32)
                                Row {
                                    id: cells
                                    x: ScreenUtil.w(12)
                                    anchors.verticalCenter: parent.verticalCenter
                                    width: parent.width - ScreenUtil.w(24)
                                    Repeater {
                                        model: weekRow.modelData
                                        AiLabelText {
                                            required property var modelData
                                            required property int index
                                            width: cells.width / 3
                                            horizontalAlignment: index === 0 ? Text.AlignLeft : index === 1 ? Text.AlignHCenter : Text.AlignRight
                                            text: modelData
                                            look: "secondary"
                                            size: 12
                                        }
                                    }
                                }
                            }
                        }
                    }
                }
            }
        }
    }
}

import QtQuick
import App

// The reward fund at the top of the event-contract page: its balance, the user's four progress
// counters and the winners' marquee. The marquee opens the detail page; "Rules" opens the community
// grand reward's preview.
Item {
    id: root
    objectName: "ecRewardFundModule"
    // The page controller's reward layer (EventContractRewards).
    property QtObject rewards: null
    readonly property var counterValues: root.rewards ? root.rewards.rewardCounterValues : ["0/3", "0/5", "0/300", "0/100"]
    readonly property var marqueeEntries: root.rewards ? root.rewards.marqueeEntries : []
    // What the page binds as the controller's overlay keys: the lottery panels open below them.
    readonly property Item marqueeKey: marqueeRow
    readonly property Item statsKey: stats

    width: parent ? parent.width : 375
    height: column.height + 12

    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0; color: AppTheme.isDarkMode ? "#1B2540" : "#E8F0FF" }
            GradientStop { position: 1; color: AppTheme.colors.bgCommonPrimary }
        }
    }
    Rectangle {
        anchors.bottom: parent.bottom
        width: parent.width
        height: 0.5
        color: AppTheme.colors.dividerColor
    }

    Column {
        id: column
        x: 16
        y: 12
        width: parent.width - 32
        spacing: 10

        Item {
            width: parent.width
            height: 22
            Text {
                textFormat: Text.PlainText
                anchors.centerIn: parent
                width: parent.width / 3
                horizontalAlignment: Text.AlignHCenter
                text: Lt.text("event_contract_reward_fund_title")
                color: AppTheme.colors.textPrimary
                font.pointSize: ScreenUtil.spFont(15)
                font.weight: Font.DemiBold
                elide: Text.ElideRight
            }
            Item {
                objectName: "ecRewardFundRules"
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                width: Math.min(20 + rulesText.implicitWidth, parent.width / 3)
                height: 22
                Row {
                    id: rulesRow
                    anchors.verticalCenter: parent.verticalCenter
                    width: parent.width
                    spacing: 4
                    Image {
                        anchors.verticalCenter: parent.verticalCenter
                        width: 16
                        height: 16
                        source: "qrc:/assets/image/svg/event_contract_reward_rules.svg"
                    }
                    Text {
                        id: rulesText
                        objectName: "ecRewardFundRulesText"
                        textFormat: Text.PlainText
                        anchors.verticalCenter: parent.verticalCenter
                        width: rulesRow.width - 20
                        text: Lt.text("event_contract_reward_fund_rules")
                        color: AppTheme.colors.textSecondary
                        font.pointSize: ScreenUtil.spFont(12)
                        elide: Text.ElideRight
                    }
                }
                MouseArea {
                    anchors.fill: parent
                    onClicked: if (root.rewards) root.rewards.onRewardFundRulesTap()
                }
            }
        }

        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            Text {
                id: balanceText
                objectName: "ecRewardFundBalance"
                textFormat: Text.PlainText
                text: root.rewards ? root.rewards.rewardFundBalanceText : "0.00"
                color: AppTheme.colors.brand
                font.pointSize: ScreenUtil.spFont(20)
                font.weight: Font.DemiBold
            }
            Text {
                textFormat: Text.PlainText
                // On the amount's baseline.
                y: balanceText.baselineOffset - baselineOffset
                text: " USDT"
                color: AppTheme.colors.brand
                font.pointSize: ScreenUtil.spFont(12)
                font.weight: Font.DemiBold
            }
        }

        Rectangle {
            id: stats
            objectName: "ecRewardFundStats"
            width: parent.width
            height: cells.height + 20
            radius: 8
            color: AppTheme.colors.bgCommonPrimary
            border.width: 1
            border.color: AppTheme.colors.dividerColor
            BoxShadow {
                id: statsShadow
                objectName: "ecRewardFundStatsShadow"
                anchors.fill: parent
                anchors.margins: -statsShadow.extent
                z: -1
                color: "#14000000"
                cornerRadius: 8
                blurRadius: 8
                offsetY: 2
            }
            Row {
                id: cells
                x: 10
                y: 10
                width: parent.width - 20
                Repeater {
                    model: [
                        { "label": "event_contract_reward_fund_stat_consecutive", "align": Text.AlignLeft },
                        { "label": "event_contract_reward_fund_stat_continuous", "align": Text.AlignHCenter },
                        { "label": "event_contract_reward_fund_stat_points", "align": Text.AlignHCenter },
                        { "label": "event_contract_reward_fund_stat_big_reward", "align": Text.AlignRight }
                    ]
                    delegate: Column {
                        required property var modelData
                        required property int index
                        objectName: "ecRewardStat" + index
                        width: cells.width / 4
                        spacing: ScreenUtil.h(4)
                        leftPadding: ScreenUtil.w(modelData.align === Text.AlignRight ? 2 : (modelData.align === Text.AlignHCenter ? 1 : 0))
                        rightPadding: ScreenUtil.w(modelData.align === Text.AlignLeft ? 2 : (modelData.align === Text.AlignHCenter ? 1 : 0))
                        // Two lines high whatever the label, so the values line up.
                        // At most two lines: a longer label ends in an ellipsis.
                        Text {
                            objectName: "ecRewardStatLabel" + index
                            width: parent.width - parent.leftPadding - parent.rightPadding
                            height: Math.ceil(2 * 1.25 * ScreenUtil.fontPixels(font))
                            elide: Text.ElideRight
                            textFormat: Text.PlainText
                            text: Lt.text(modelData.label)
                            color: AppTheme.colors.textTertiary
                            font.pointSize: ScreenUtil.spFont(9)
                            lineHeightMode: Text.FixedHeight
                            lineHeight: 1.25 * ScreenUtil.fontPixels(font)
                            wrapMode: Text.Wrap
                            maximumLineCount: 2
                            horizontalAlignment: modelData.align
                        }
                        Text {
                            objectName: "ecRewardStatValue" + index
                            width: parent.width - parent.leftPadding - parent.rightPadding
                            textFormat: Text.PlainText
                            text: root.counterValues[index] || ""
                            color: AppTheme.colors.textPrimary
                            font.pointSize: ScreenUtil.spFont(12)
                            font.weight: Font.DemiBold
                            horizontalAlignment: modelData.align
                        }
                    }
                }
            }
        }

        Item {
            id: marqueeRow
            objectName: "ecRewardMarquee"
            visible: root.marqueeEntries.length > 0
            width: parent.width
            height: visible ? ScreenUtil.h(24) : 0
            ThemedImage {
                id: marqueeIcon
                objectName: "ecRewardMarqueeIcon"
                anchors.verticalCenter: parent.verticalCenter
                width: 12
                height: 12
                source: "qrc:/assets/image/svg/event_contract_reward_marquee.svg"
                tint: AppTheme.colors.brand
            }
            // Built when first shown: its styled texts take hover, and while they exist behind another
            // tab every changed frame of the window walks the hover path down to them.
            Loader {
                id: marquee
                property bool shownOnce: false
                anchors.left: marqueeIcon.right
                anchors.leftMargin: 6
                anchors.right: chevron.left
                anchors.rightMargin: 6
                anchors.verticalCenter: parent.verticalCenter
                height: ScreenUtil.h(20)
                active: marquee.shownOnce || marquee.visible
                onVisibleChanged: if (marquee.visible) marquee.shownOnce = true
                sourceComponent: EventContractMarqueeRichTicker { entries: root.marqueeEntries }
            }
            ThemedImage {
                id: chevron
                objectName: "ecRewardMarqueeChevron"
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                width: 12
                height: 12
                source: "assets/images/icon_arrow_right.svg"
                tint: AppTheme.colors.textTertiary
            }
            MouseArea {
                anchors.fill: parent
                onClicked: if (root.rewards) root.rewards.onRewardFundAnnouncementTap()
            }
        }
    }
}

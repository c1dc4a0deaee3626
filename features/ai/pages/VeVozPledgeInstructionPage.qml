import QtQuick
import App
import App.features.ai

// The pledge guide: how pledged principal works as futures margin, the pledge and release steps,
// the liquidation order, worked examples, and at its end the live list of pledgeable orders. The
// tabs jump to their sections and follow the scrolling. A controller another screen registered is
// used and kept; one this page made goes with it.
BasePage {
    id: root
    objectName: "veVozPledgeInstructionPage"

    // A press anywhere takes the focus from the amount field, which closes its keyboard.
    PointHandler { onActiveChanged: if (active) root.forceActiveFocus() }
    controllerType: "VeVozPledgeDetailController"
    appBar: Component { CommonAppBar { title: Lt.text("ai_stake_text_106") } }
    readonly property var ctrl: root.safeController
    property int currentTab: 0
    property bool scrollingToSection: false

    function anchorOf(index) { return index === 0 ? mechanismTitle : index === 1 ? examplesTitle : availableTitle }
    function offsetOf(item) { return item ? item.mapToItem(content, 0, 0).y : Infinity }
    function _onTapTab(index) {
        if (index !== root.currentTab)
            root.currentTab = index
        root._scrollToSection(index)
    }
    function _scrollToSection(index) {
        const target = root.anchorOf(index)
        if (!target)
            return
        const maxY = Math.max(0, flick.contentHeight - flick.height)
        const y = Math.min(maxY, Math.max(0, root.offsetOf(target) - flick.height * 0.02))
        root.scrollingToSection = true
        scroll.to = y
        scroll.restart()
    }
    function _syncTabByScroll() {
        if (root.scrollingToSection)
            return
        const p = flick.contentY
        const t = ScreenUtil.h(40)
        const a = root.offsetOf(examplesTitle)
        const b = root.offsetOf(availableTitle)
        const tab = p >= b - t ? 2 : p >= a - t ? 1 : 0
        if (tab !== root.currentTab)
            root.currentTab = tab
    }

    component SectionTitle: Text {
        x: 16
        width: parent ? parent.width - 32 : 0
        color: AppTheme.colors.textPrimary
        font.pointSize: ScreenUtil.spFont(16)
        font.weight: Font.DemiBold
        wrapMode: Text.Wrap
    }
    component ValueCard: Rectangle {
        id: valueCard
        property string first
        property string second
        property real minHeight: 0
        readonly property real naturalHeight: cardColumn.implicitHeight + 20
        height: Math.max(naturalHeight, minHeight)
        radius: 12
        color: AppTheme.colors.bg4
        Column {
            id: cardColumn
            anchors.centerIn: parent
            width: parent.width - 16
            spacing: 2
            Text { width: parent.width; horizontalAlignment: Text.AlignHCenter; textFormat: Text.PlainText; text: valueCard.first; color: AppTheme.colors.textPrimary; font.pointSize: ScreenUtil.spFont(12); font.weight: Font.DemiBold; wrapMode: Text.Wrap }
            Text { width: parent.width; horizontalAlignment: Text.AlignHCenter; textFormat: Text.PlainText; text: valueCard.second; color: AppTheme.colors.textSecondary; font.pointSize: ScreenUtil.spFont(10); wrapMode: Text.Wrap }
        }
    }
    component CardPair: Row {
        id: pair
        property var leftTexts: ["", ""]
        property var rightTexts: ["", ""]
        width: parent ? parent.width : 0
        spacing: 8
        ValueCard { id: l; width: (pair.width - 8) / 2; first: pair.leftTexts[0]; second: pair.leftTexts[1]; minHeight: r.naturalHeight }
        ValueCard { id: r; width: (pair.width - 8) / 2; first: pair.rightTexts[0]; second: pair.rightTexts[1]; minHeight: l.naturalHeight }
    }
    component Steps: Column {
        id: steps
        property var items: []
        width: parent ? parent.width - 32 : 0
        x: 16
        spacing: 0
        Repeater {
            model: steps.items
            delegate: Item {
                required property var modelData
                required property int index
                readonly property bool last: index === steps.items.length - 1
                width: steps.width
                height: texts.implicitHeight + (last ? 0 : 16)
                Rectangle {
                    id: circle
                    width: 20
                    height: 20
                    radius: 10
                    color: AppTheme.colors.brandBg
                    border.width: 1
                    border.color: AppTheme.colors.brand
                    Text { anchors.centerIn: parent; textFormat: Text.PlainText; text: index + 1; color: AppTheme.colors.brand; font.pointSize: ScreenUtil.spFont(10) }
                }
                Rectangle {
                    visible: !parent.last
                    x: 9.5
                    anchors.top: circle.bottom
                    anchors.bottom: parent.bottom
                    width: 1
                    color: AppTheme.colors.brandBg
                }
                Column {
                    id: texts
                    x: 32
                    width: parent.width - 32
                    spacing: 8
                    Text { width: parent.width; textFormat: Text.PlainText; text: Lt.text(modelData[0]); color: AppTheme.colors.textPrimary; font.pointSize: ScreenUtil.spFont(12); font.weight: Font.DemiBold; wrapMode: Text.Wrap }
                    Text { width: parent.width; textFormat: Text.PlainText; text: Lt.text(modelData[1]); color: AppTheme.colors.textSecondary; font.pointSize: ScreenUtil.spFont(10); wrapMode: Text.Wrap }
                }
            }
        }
    }

    Row {
        id: tabs
        objectName: "instructionTabs"
        x: 16
        height: 44
        spacing: 16
        Repeater {
            model: [Lt.text("ai_text_text_f411d0"), Lt.text("kyc_example"), Lt.text("ai_stake_text_029")]
            delegate: Item {
                required property var modelData
                required property int index
                objectName: "instructionTab_" + index
                width: tabLabel.implicitWidth
                height: tabs.height
                Text {
                    id: tabLabel
                    anchors.centerIn: parent
                    textFormat: Text.PlainText
                    text: modelData
                    color: index === root.currentTab ? AppTheme.colors.textPrimary : AppTheme.colors.textSecondary
                    font.pointSize: ScreenUtil.spFont(14)
                    font.weight: index === root.currentTab ? Font.DemiBold : Font.Normal
                }
                Rectangle {
                    anchors.bottom: parent.bottom
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: 20
                    height: 2
                    color: index === root.currentTab ? AppTheme.colors.textPrimary : "transparent"
                    Behavior on color { enabled: root.visible; ColorAnimation { duration: 220 } }
                }
                TapHandler { onTapped: root._onTapTab(index) }
            }
        }
    }
    Rectangle { id: tabDivider; anchors.top: tabs.bottom; width: parent.width; height: 0.5; color: AppTheme.colors.dividerColor }

    Flickable {
        id: flick
        objectName: "instructionScroll"
        anchors.top: tabDivider.bottom
        anchors.bottom: parent.bottom
        width: parent.width
        contentHeight: content.height + 40
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        onContentYChanged: root._syncTabByScroll()

        NumberAnimation {
            id: scroll
            target: flick
            property: "contentY"
            duration: 320
            easing.type: Easing.OutCubic
            onStopped: root.scrollingToSection = false
        }

        Column {
            id: content
            y: 16
            width: flick.width
            spacing: 16

            SectionTitle { id: mechanismTitle; objectName: "mechanismTitle"; text: Lt.text("ai_stake_text_133") }
            Column {
                x: 16
                width: parent.width - 32
                spacing: 12
                Repeater {
                    model: [["vevoz_stake_currency.svg", "ai_stake_text_107", "ai_stake_text_108"],
                            ["vevoz_stake_withdraw.svg", "ai_stake_text_109", "ai_stake_text_110"],
                            ["vevoz_stake_percent.svg", "finance_fee_desc", "ai_stake_text_111"],
                            ["vevoz_stake_dollar.svg", "ai_stake_text_112", "ai_stake_text_113"],
                            ["vevoz_stake_pricedown.svg", "ai_stake_text_114", "ai_stake_text_115"],
                            ["vevoz_stake_risk.svg", "ai_stake_text_116", "ai_stake_text_117"]]
                    delegate: Row {
                        required property var modelData
                        width: parent.width
                        spacing: 12
                        Rectangle {
                            width: 40
                            height: 40
                            radius: 8
                            color: AppTheme.colors.bg4
                            ThemedImage { anchors.centerIn: parent; width: 24; height: 24; source: "assets/image/svg/" + modelData[0] }
                        }
                        Column {
                            width: parent.width - 52
                            spacing: 8
                            Text { width: parent.width; textFormat: Text.PlainText; text: Lt.text(modelData[1]); color: AppTheme.colors.textPrimary; font.pointSize: ScreenUtil.spFont(12); font.weight: Font.DemiBold; wrapMode: Text.Wrap }
                            Text { width: parent.width; textFormat: Text.PlainText; text: Lt.text(modelData[2]); color: AppTheme.colors.textSecondary; font.pointSize: ScreenUtil.spFont(10); wrapMode: Text.Wrap }
                        }
                    }
                }
            }

            SectionTitle { text: Lt.text("ai_stake_text_134") }
            Steps {
                items: [["ai_stake_text_118", "ai_stake_text_119"], ["ai_stake_text_120", "ai_stake_text_121"],
                        ["finance_order_tip_hold_ok", "ai_stake_text_122"], ["ai_stake_text_123", "ai_stake_text_124"]]
            }
            SectionTitle { text: Lt.text("ai_stake_text_135") }
            Steps {
                items: [["ai_stake_text_125", "ai_stake_text_126"], ["ai_stake_text_127", "ai_stake_text_128"],
                        ["ai_stake_text_129", "ai_stake_text_130"], ["ai_stake_text_131", "ai_stake_text_132"]]
            }

            SectionTitle { text: Lt.text("ai_stake_text_136") }
            Column {
                x: 16
                width: parent.width - 32
                spacing: 8
                Text { textFormat: Text.PlainText; text: Lt.text("ai_stake_text_138"); color: AppTheme.colors.textPrimary; font.pointSize: ScreenUtil.spFont(12); font.weight: Font.Medium }
                Text { textFormat: Text.PlainText; width: parent.width; text: Lt.text("ai_stake_text_139"); color: AppTheme.colors.textSecondary; font.pointSize: ScreenUtil.spFont(10); wrapMode: Text.Wrap }
                Rectangle {
                    width: parent.width; height: s1.implicitHeight + 20; radius: 12; color: AppTheme.colors.bg4
                    Text { textFormat: Text.PlainText; id: s1; anchors.centerIn: parent; width: parent.width - 16; horizontalAlignment: Text.AlignHCenter; text: Lt.text("ai_stake_text_140"); color: AppTheme.colors.textPrimary; font.pointSize: ScreenUtil.spFont(12); font.weight: Font.DemiBold; wrapMode: Text.Wrap }
                }
                ThemedImage { anchors.horizontalCenter: parent.horizontalCenter; width: 16; height: 16; source: "assets/image/svg/vevoz_stake_arrow.svg" }
                Rectangle {
                    width: parent.width; height: s2.implicitHeight + 20; radius: 12; color: AppTheme.colors.bg4
                    Text { textFormat: Text.PlainText; id: s2; anchors.centerIn: parent; width: parent.width - 16; horizontalAlignment: Text.AlignHCenter; text: Lt.text("ai_stake_text_142"); color: AppTheme.colors.textPrimary; font.pointSize: ScreenUtil.spFont(12); font.weight: Font.DemiBold; wrapMode: Text.Wrap }
                }
            }

            SectionTitle { id: examplesTitle; objectName: "examplesTitle"; text: Lt.text("ai_stake_text_137") }
            Column {
                x: 16
                width: parent.width - 32
                spacing: 12
                Column {
                    width: parent.width
                    spacing: 4
                    Text { textFormat: Text.PlainText; text: Lt.text("ai_stake_text_145"); color: AppTheme.colors.textPrimary; font.pointSize: ScreenUtil.spFont(12); font.weight: Font.Medium }
                    CardPair {
                        leftTexts: [Lt.text("ai_stake_text_156"), Lt.text("ai_stake_text_157") + " 8,000 USDT"]
                        rightTexts: [Lt.text("ai_stake_text_151"), Lt.text("ai_stake_text_157") + " 2,000 USDT"]
                    }
                    ThemedImage { anchors.horizontalCenter: parent.horizontalCenter; width: ScreenUtil.screenWidth / 2; height: 24; source: "assets/image/svg/vevoz_stake_arrow_1.svg" }
                    ValueCard { width: parent.width; first: Lt.text("ai_stake_text_148"); second: "8,000 USDT + 2,000 USDT = 10,000 USDT" }
                }
                Repeater {
                    model: [[Lt.text("ai_stake_text_146"), Lt.text("ai_stake_text_147"), "2,000 \u2192 5,000", "8,000 \u2192 8,000", ": 10,000 \u2192 13,000 USDT"],
                            [Lt.text("ai_stake_text_149"), Lt.text("realized_pl") + ": +0 USDT", "2,000 \u2192 2,000", "8,000 \u2192 8,000", ": 10,000 \u2192 10,000 USDT"],
                            [Lt.text("ai_stake_text_152"), Lt.text("ai_stake_text_153"), "2,000 \u2192 0", "8,000 \u2192 6,000", ": 10,000 \u2192 6,000 USDT"]]
                    delegate: Column {
                        required property var modelData
                        required property int index
                        width: parent.width
                        spacing: 4
                        Text { textFormat: Text.PlainText; text: modelData[0]; color: AppTheme.colors.textPrimary; font.pointSize: ScreenUtil.spFont(12); font.weight: Font.Medium }
                        ValueCard { width: parent.width; first: modelData[1]; second: Lt.text("ai_text_total_assets") + modelData[4] }
                        ThemedImage { anchors.horizontalCenter: parent.horizontalCenter; width: ScreenUtil.screenWidth / 2; height: 24; source: "assets/image/svg/vevoz_stake_arrow_2.svg" }
                        CardPair { leftTexts: [modelData[2], Lt.text("ai_stake_text_151")]; rightTexts: [modelData[3], Lt.text("ai_stake_text_150")] }
                        Row {
                            visible: index === 2
                            width: parent.width
                            spacing: 6
                            ThemedImage { objectName: "pledgeGuideWarningIcon"; width: 14; height: 14; source: "assets/images/ravu_card/ic_warning.svg" }
                            Text { textFormat: Text.PlainText; width: parent.width - 20; text: Lt.text("ai_stake_text_155"); color: "#F5A623"; font.pointSize: ScreenUtil.spFont(11); wrapMode: Text.Wrap }
                        }
                    }
                }
            }

            SectionTitle { id: availableTitle; objectName: "availableTitle"; text: Lt.text("ai_stake_text_029") }
            VeVozPledgeablePage {
                width: parent.width
                height: implicitHeight
                ctrl: root.ctrl
                showFilterBar: false
                embedded: true
                padding: 16
            }
            // 100 of free space under the list, the column's spacing included.
            Item { width: 1; height: 100 - content.spacing }
        }
    }
}

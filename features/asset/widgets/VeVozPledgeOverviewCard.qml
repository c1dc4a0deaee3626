import QtQuick
import App
import App.features.asset

// The AI-bot pledge account's figures, with links to the pledge pages. Full form on the futures
// assets tab; compact (no title row, no guide buttons) on the futures trading screen.
Item {
    id: root
    /// The controller's pledge texts: {pledged, available, buffer, used, utilization, peak, pnl, pnlNegative}.
    property var texts: ({})
    /// The space around the whole card: {left, top, right, bottom}.
    property var cardPadding: ({ "left": 16, "top": 20, "right": 16, "bottom": 20 })
    readonly property real padLeft: root.cardPadding.left || 0
    readonly property real padRight: root.cardPadding.right || 0
    readonly property real padTop: root.cardPadding.top || 0
    readonly property real padBottom: root.cardPadding.bottom || 0
    property bool showHeader: true
    property bool showGuideButtons: true
    property bool isLoading: false

    objectName: "veVozPledgeOverviewCard"
    width: parent ? parent.width : 375
    implicitHeight: body.implicitHeight + root.padTop + root.padBottom

    component Metric: Column {
        id: metric
        property string caption
        property string value
        property bool highlight: false
        property int align: Text.AlignLeft
        // A caption that explains itself: dotted underline, and a tap runs this.
        property var captionTap: null
        property alias captionItem: captionText
        spacing: 4
        Item {
            objectName: metric.objectName ? metric.objectName + "CaptionTap" : ""
            width: parent.width
            height: captionText.height + (metric.captionTap ? 2 : 0)
            Text {
                id: captionText
                width: parent.width
                horizontalAlignment: metric.align
                textFormat: Text.PlainText
                text: metric.caption
                color: AppTheme.colors.textSecondary
                font.pointSize: ScreenUtil.spFont(11)
                wrapMode: Text.WordWrap
            }
            DashedUnderlinePainter {
                objectName: "captionUnderline"
                visible: metric.captionTap !== null
                readonly property real lineWidth: Math.min(captionText.contentWidth, captionText.width)
                x: metric.align === Text.AlignRight ? captionText.width - lineWidth
                   : metric.align === Text.AlignHCenter ? (captionText.width - lineWidth) / 2 : 0
                y: captionText.height + 1
                width: lineWidth
                dashWidth: 3
                dashSpace: 2
                thickness: 0.5
                color: AppTheme.colors.textSecondary
            }
            TapHandler {
                enabled: metric.captionTap !== null
                onTapped: metric.captionTap()
            }
        }
        Text {
            width: parent.width
            horizontalAlignment: parent.align
            textFormat: Text.PlainText
            text: parent.value
            color: parent.highlight ? AppTheme.colors.negative : AppTheme.colors.textPrimary
            font.pointSize: ScreenUtil.spFont(13)
            font.weight: Font.DemiBold
        }
    }

    Column {
        id: body
        x: root.padLeft
        y: root.padTop
        width: root.width - root.padLeft - root.padRight
        spacing: 12

        Item {
            visible: root.showHeader
            width: parent.width
            height: 24
            Text {
                textFormat: Text.PlainText
                anchors.verticalCenter: parent.verticalCenter
                text: Lt.text("ai_stake_text_006")
                color: AppTheme.colors.textPrimary
                font.pointSize: ScreenUtil.spFont(16)
                font.weight: Font.DemiBold
            }
            ThemedImage {
                objectName: "pledgeListIcon"
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                width: 20
                height: 20
                source: "assets/ravu_images/asset/list.svg"
                tint: AppTheme.colors.textPrimary
                TapHandler { onTapped: AssetServices.openRoute("/asset/vevoz/pledge/detail") }
            }
        }
        Row {
            visible: root.showGuideButtons
            width: parent.width
            spacing: 8
            Repeater {
                model: [{ "key": "ai_text_product_advantage", "route": "/asset/vevoz/product/advantages" },
                        { "key": "ai_stake_text_106", "route": "/asset/vevoz/pledge/instruction" }]
                Rectangle {
                    required property var modelData
                    width: (body.width - 8) / 2
                    height: 36
                    radius: 8
                    color: Qt.rgba(0, 0.741, 0.871, 0.1)
                    Text {
                        anchors.centerIn: parent
                        textFormat: Text.PlainText
                        text: Lt.text(modelData.key)
                        color: AppTheme.colors.textPrimary
                        font.pointSize: ScreenUtil.spFont(13)
                        font.weight: Font.DemiBold
                    }
                    TapHandler { onTapped: AssetServices.openRoute(modelData.route) }
                }
            }
        }
        // In the card's shape: its title line, the three rows of figures, then three bars.
        Column {
            objectName: "pledgeSkeleton"
            visible: root.isLoading
            width: parent.width
            spacing: 10
            Rectangle { width: body.width * 0.6; height: 16; radius: 4; color: AppTheme.colors.cardBg1 }
            Repeater {
                model: 3
                Row {
                    spacing: 12
                    Repeater {
                        model: 3
                        Rectangle { width: (body.width - 24) / 3; height: 28; radius: 4; color: AppTheme.colors.cardBg1 }
                    }
                }
            }
            Repeater {
                model: 3
                Rectangle { width: body.width; height: 12; radius: 4; color: AppTheme.colors.cardBg1 }
            }
        }
        Column {
            visible: !root.isLoading
            width: parent.width
            spacing: 12
            Row {
                objectName: "pledgeBodyTitle"
                spacing: 6
                ThemedImage {
                    anchors.verticalCenter: parent.verticalCenter
                    width: 16
                    height: 16
                    source: "assets/image/svg/icon_ai_vevoz.svg"
                }
                Text {
                    textFormat: Text.PlainText
                    anchors.verticalCenter: parent.verticalCenter
                    text: Lt.text("ai_stake_text_014")
                    color: AppTheme.colors.textPrimary
                    font.pointSize: ScreenUtil.spFont(14)
                }
                ThemedImage {
                    anchors.verticalCenter: parent.verticalCenter
                    width: 14
                    height: 14
                    source: "assets/ravu_images/asset/chevron_right.svg"
                    tint: AppTheme.colors.textSecondary
                }
                TapHandler { onTapped: AssetServices.openRoute("/asset/vevoz/pledge/detail") }
            }
            Column {
                spacing: 4
                Text {
                    textFormat: Text.PlainText
                    text: Lt.text("ai_stake_text_013")
                    color: AppTheme.colors.textSecondary
                    font.pointSize: ScreenUtil.spFont(11)
                }
                Text {
                    objectName: "pledgeAsset"
                    textFormat: Text.PlainText
                    text: root.texts.pledged || "0.00"
                    color: "#00BEE8"
                    font.pointSize: ScreenUtil.spFont(22)
                    font.weight: Font.DemiBold
                }
            }
            Row {
                width: parent.width
                Metric { width: body.width / 3; caption: Lt.text("ai_stake_text_030"); value: root.texts.available || "0.00" }
                Metric { width: body.width / 3; caption: Lt.text("ai_stake_text_104"); value: root.texts.buffer || "0.00"; align: Text.AlignHCenter }
                Metric { width: body.width / 3; caption: Lt.text("ai_stake_text_045"); value: root.texts.used || "0.00"; align: Text.AlignRight }
            }
            Row {
                width: parent.width
                Metric { width: body.width / 3; caption: Lt.text("ai_stake_text_044"); value: root.texts.utilization || "0%" }
                Metric { width: body.width / 3; caption: Lt.text("ai_stake_text_053"); value: root.texts.peak || "0%"; align: Text.AlignHCenter }
                Metric {
                    objectName: "pledgePnl"
                    width: body.width / 3
                    caption: Lt.text("ai_stake_text_080")
                    value: root.texts.pnl || "0.00"
                    highlight: root.texts.pnlNegative === true
                    align: Text.AlignRight
                    captionTap: function() { AssetServices.showTip("ai_stake_text_080", "ai_stake_text_250", true) }
                }
            }
        }
    }
}

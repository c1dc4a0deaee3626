import QtQuick
import App
import App.features.asset

// The AI-bot pledge account's figures, with links to the pledge pages. Full form on the futures
// assets tab; compact (no title row, no guide buttons) on the futures trading screen.
Item {
    id: root
    /// The controller's pledge texts: {pledged, available, buffer, used, utilization, peak, pnl, pnlNegative}.
    property var texts: ({})
    property real padLeft: 16
    property real padRight: 16
    property real padTop: 20
    property real padBottom: 20
    property bool showHeader: true
    property bool showGuideButtons: true
    property bool isLoading: false

    objectName: "veVozPledgeOverviewCard"
    width: parent ? parent.width : 375
    implicitHeight: body.implicitHeight + root.padTop + root.padBottom

    component Metric: Column {
        property string caption
        property string value
        property bool highlight: false
        property int align: Text.AlignLeft
        property alias captionItem: captionText
        spacing: 4
        Text {
            id: captionText
            width: parent.width
            horizontalAlignment: parent.align
            textFormat: Text.PlainText
            text: parent.caption
            color: AppTheme.colors.textSecondary
            font.pointSize: ScreenUtil.spFont(11)
            wrapMode: Text.WordWrap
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
        Column {
            objectName: "pledgeSkeleton"
            visible: root.isLoading
            width: parent.width
            spacing: 10
            Repeater {
                model: 5
                Rectangle {
                    required property int index
                    width: index === 0 ? body.width * 0.6 : body.width
                    height: index === 0 ? 16 : 28
                    radius: 4
                    color: AppTheme.colors.cardBg1
                }
            }
        }
        Column {
            visible: !root.isLoading
            width: parent.width
            spacing: 12
            Row {
                spacing: 6
                Text {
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
                    TapHandler { onTapped: AssetServices.showTip("ai_stake_text_080", "ai_stake_text_250", true) }
                }
            }
        }
    }
}

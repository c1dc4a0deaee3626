import QtQuick
import QtQuick.Layouts
import App
import App.features.ai
import App.features.trade

// One AI product: name with its tags, description, estimated yield beside a 30-day chart, four
// figures and the "Deposit" button. Reads the roles of AiProductListModel.
Rectangle {
    id: root

    property var productId
    property string productName
    property string descriptionText
    property bool isRecommended: false
    property bool isFlexible: false
    property string yieldText
    property var chartPoints: []
    property string historicalProfitText
    property string ordersCountText
    property string hostedNumberText
    property string volatilityText
    readonly property color accent: "#00ADCB"

    signal tapped()
    signal depositTapped()
    signal infoRequested(string title, string text)

    objectName: "vevozProductCard_" + root.productId
    implicitWidth: parent ? parent.width : ScreenUtil.w(343)
    implicitHeight: content.implicitHeight + ScreenUtil.h(24)
    radius: ScreenUtil.r(8)
    color: AppTheme.colors.whiteBlack
    border.width: 1
    border.color: AppTheme.colors.borderDefault

    CustomInkWell {
        anchors.fill: parent
        onTap: root.tapped()
    }

    component Label: Text {
        color: AppTheme.colors.textSecondary
        font.family: AppTheme.fontFamily
        font.pointSize: ScreenUtil.spFont(12)
    }
    // A label with a dashed underline whose tap asks the owner for its explanation.
    component DashedLabel: DashedUnderlineText {
        id: dl
        property string info
        property string infoTitle: dl.text
        handlesTap: true
        onTapped: root.infoRequested(dl.infoTitle, dl.info)
    }
    component Cell: Column {
        property string label
        property string info
        property string value
        property bool alignEnd: false
        spacing: ScreenUtil.h(4)
        DashedLabel {
            anchors.right: parent.alignEnd ? parent.right : undefined
            text: parent.label
            info: parent.info
            weight: Font.Medium
        }
        Text {
            anchors.right: parent.alignEnd ? parent.right : undefined
            textFormat: Text.PlainText
            text: parent.value
            color: AppTheme.colors.textPrimary
            font.family: AppTheme.fontFamily
            font.weight: Font.Bold
            font.pointSize: ScreenUtil.spFont(16)
        }
    }

    ColumnLayout {
        id: content
        x: ScreenUtil.w(12)
        y: ScreenUtil.h(12)
        width: parent.width - ScreenUtil.w(24)
        spacing: 0

        Row {
            spacing: ScreenUtil.w(6)
            Text {
                objectName: "vevozProductName"
                anchors.verticalCenter: parent.verticalCenter
                textFormat: Text.PlainText
                text: root.productName
                color: AppTheme.colors.textPrimary
                font.family: AppTheme.fontFamily
                font.weight: Font.DemiBold
                font.pointSize: ScreenUtil.spFont(18)
            }
            // The tags: "Principal safe", then "Referrals" 4 after it.
            Row {
                objectName: "vevozProductTags"
                anchors.verticalCenter: parent.verticalCenter
                spacing: ScreenUtil.w(4)
                Rectangle {
                    anchors.verticalCenter: parent.verticalCenter
                    width: safeRow.implicitWidth + ScreenUtil.w(8)
                    height: safeRow.implicitHeight + ScreenUtil.h(4)
                    radius: ScreenUtil.r(2)
                    color: Qt.rgba(0, 0.678, 0.796, 0.1)
                    Row {
                        id: safeRow
                        anchors.centerIn: parent
                        spacing: ScreenUtil.w(2)
                        Text { textFormat: Text.PlainText
                            text: Lt.text("ai_text_text_49aeaa")
                            color: root.accent
                            font.family: AppTheme.fontFamily
                            font.weight: Font.Medium
                            font.pointSize: ScreenUtil.spFont(10)
                        }
                        SafeSvgAsset {
                            anchors.verticalCenter: parent.verticalCenter
                            width: ScreenUtil.w(10)
                            height: ScreenUtil.w(10)
                            path: "assets/image/svg/ai_info_small.svg"
                        }
                    }
                    CustomInkWell {
                        objectName: "vevozPrincipalSafe"
                        anchors.fill: parent
                        onTap: root.infoRequested(Lt.text("ai_text_text_49aeaa"), Lt.text("ai_text_text_c2a8be"))
                    }
                }
                Rectangle {
                    objectName: "vevozRecommendTag"
                    visible: root.isRecommended
                    anchors.verticalCenter: parent.verticalCenter
                    width: recText.implicitWidth + ScreenUtil.w(8)
                    height: recText.implicitHeight + ScreenUtil.h(4)
                    radius: ScreenUtil.r(2)
                    // The same tag look as "Principal safe" beside it.
                    color: Qt.rgba(0, 0.678, 0.796, 0.1)
                    Text {
                        id: recText
                        anchors.centerIn: parent
                        text: Lt.text("ai_text_recommend")
                        color: root.accent
                        font.family: AppTheme.fontFamily
                        font.weight: Font.Medium
                        font.pointSize: ScreenUtil.spFont(10)
                    }
                }
            }
        }

        Label {
            objectName: "vevozProductSubtitle"
            Layout.topMargin: ScreenUtil.h(6)
            Layout.fillWidth: true
            wrapMode: Text.Wrap
            textFormat: Text.PlainText
            text: root.descriptionText + (root.isFlexible ? " | " + Lt.text("ai_text_flexible_withdrawal") : "")
        }

        Rectangle {
            Layout.topMargin: ScreenUtil.h(12)
            Layout.fillWidth: true
            height: ScreenUtil.h(0.5)
            color: AppTheme.colors.dividerColor
        }

        RowLayout {
            Layout.topMargin: ScreenUtil.h(12)
            Layout.fillWidth: true
            spacing: ScreenUtil.w(10)
            Column {
                Layout.fillWidth: true
                spacing: ScreenUtil.h(4)
                DashedLabel {
                    text: Lt.text("ai_text_text_540e2c")
                    infoTitle: root.isFlexible ? Lt.text("ai_p2_text34") : "Da30-360 " + Lt.text("ai_text_text_540e2c")
                    info: root.isFlexible ? Lt.text("ai_p2_text36") : Lt.text("ai_p3_text1")
                }
                Text {
                    objectName: "vevozYield"
                    textFormat: Text.PlainText
                    text: root.yieldText + (root.yieldText === "--" ? "" : "%")
                    color: root.accent
                    font.family: AppTheme.fontFamily
                    font.weight: Font.DemiBold
                    font.pointSize: ScreenUtil.spFont(28)
                }
            }
            Column {
                Layout.alignment: Qt.AlignRight | Qt.AlignTop
                spacing: ScreenUtil.h(8)
                Label { anchors.right: parent.right; text: "30D ROI" }
                AiLineChartThumbWidget {
                    anchors.right: parent.right
                    width: ScreenUtil.w(80)
                    height: ScreenUtil.h(32)
                    points: root.chartPoints
                }
                DashedUnderlinePainter {
                    anchors.right: parent.right
                    count: 17
                    dashWidth: 4
                    dashSpace: 2
                    color: AppTheme.colors.dividerColor
                }
            }
        }

        RowLayout {
            Layout.topMargin: ScreenUtil.h(12)
            Layout.fillWidth: true
            Cell {
                Layout.fillWidth: true
                label: Lt.text("ai_p2_text38")
                info: Lt.text("ai_text_days_1_2_3_4_5_6_7_8_9")
                value: root.historicalProfitText
            }
            Cell {
                alignEnd: true
                objectName: "vevozOrdersCount"
                label: Lt.text("ai_p2_text8")
                info: Lt.text("ai_p2_text40")
                value: root.ordersCountText + Lt.text("ai_p2_text32")
            }
        }
        RowLayout {
            Layout.topMargin: ScreenUtil.h(12)
            Layout.fillWidth: true
            Cell {
                Layout.fillWidth: true
                label: Lt.text("ai_text_custody_count")
                info: Lt.text("ai_text_text_cdaadc")
                value: root.hostedNumberText
            }
            Cell {
                alignEnd: true
                label: Lt.text("ai_text_text_d813b2")
                info: Lt.text("ai_p2_text41")
                value: root.volatilityText
            }
        }

        XTextButton {
            objectName: "vevozDeposit_" + root.productId
            Layout.topMargin: ScreenUtil.h(16)
            Layout.fillWidth: true
            Layout.preferredHeight: ScreenUtil.h(36)
            radius: ScreenUtil.w(50)
            backgroundColor: root.accent
            onPressed: root.depositTapped()
            Text {
                textFormat: Text.PlainText
                text: Lt.text("ai_text_text_6b0531")
                color: AppTheme.colors.textOnBtn
                font.family: AppTheme.fontFamily
                font.weight: Font.Medium
                font.pointSize: ScreenUtil.spFont(14)
            }
        }
    }
}

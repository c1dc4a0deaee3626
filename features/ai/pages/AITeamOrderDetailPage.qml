import QtQuick
import App
import App.features.ai

// One AI order of a team member: the member line with level badge, UID and referral tag, then the
// order's product, rates and detail rows.
BasePage {
    id: root

    readonly property var ctrl: root.controller
    readonly property var order: root.ctrl ? root.ctrl.order : ({})
    readonly property real margin: ScreenUtil.w(16)

    // One label and its value (with unit, second line or copy icon) of the order block.
    component DetailRow: Item {
        id: detailRow
        property string label
        property string value
        property string unit: ""
        property string second: ""
        property bool copy: false
        property bool blue: false
        // The reinvest state is drawn in the info blue, not the accent of the figures.
        readonly property color valueColor: detailRow.blue ? AppTheme.colors.paletteBlue : AppTheme.colors.textPrimary
        signal copyTapped()
        width: parent ? parent.width : 0
        height: Math.max(labelText.implicitHeight, values.height)
        AiLabelText { id: labelText; width: parent.width * 0.45; text: detailRow.label; size: 13; look: "secondary" }
        Column {
            id: values
            anchors.right: parent.right
            width: parent.width * 0.55
            Row {
                anchors.right: parent.right
                spacing: ScreenUtil.w(4)
                AiLabelText { text: detailRow.value; size: 13; color: detailRow.valueColor }
                AiLabelText { visible: detailRow.unit !== ""; text: detailRow.unit; size: 13; look: "secondary" }
                ExImage {
                    visible: detailRow.copy
                    anchors.verticalCenter: parent.verticalCenter
                    name: "icon_ai_copy"
                    TapHandler { onTapped: detailRow.copyTapped() }
                }
            }
            AiLabelText { visible: detailRow.second !== ""; anchors.right: parent.right; text: detailRow.second; size: 12; look: "secondary" }
        }
    }

    objectName: "aiTeamOrderDetailPage"
    controllerType: "AITeamOrderDetailPageController"
    appBar: Component { CommonAppBar { title: Lt.text("finance_order_detail") } }

    Flickable {
        anchors.fill: parent
        contentHeight: body.height + ScreenUtil.w(32)
        clip: true

        Column {
            id: body
            x: root.margin
            y: ScreenUtil.w(12)
            width: parent.width - 2 * root.margin
            spacing: ScreenUtil.w(10)

            Item {
                objectName: "aiTeamOrderMember"
                width: parent.width
                height: ScreenUtil.w(24)
                Row {
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: ScreenUtil.w(6)
                    AiLabelText { objectName: "aiTeamOrderUserName"; text: root.ctrl ? root.ctrl.userName : ""; size: 16; bold: true }
                    Image {
                        objectName: "aiTeamOrderBadge"
                        anchors.verticalCenter: parent.verticalCenter
                        width: ScreenUtil.w(36)
                        height: ScreenUtil.w(12)
                        readonly property int level: root.ctrl ? root.ctrl.memberLevel : 0
                        source: "qrc:/assets/images/my_team/vip_intro_" + level + (level <= 6 && !AppTheme.isDarkMode ? "_light" : "") + ".svg"
                    }
                }
                Row {
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: ScreenUtil.w(4)
                    AiLabelText { objectName: "aiTeamOrderUid"; text: "UID:" + (root.ctrl ? root.ctrl.userId : ""); size: 13; look: "secondary" }
                    Image {
                        objectName: "aiTeamOrderCopyUid"
                        anchors.verticalCenter: parent.verticalCenter
                        width: ScreenUtil.w(14)
                        height: ScreenUtil.w(14)
                        source: "qrc:/assets/images/my_team/my_team_copy_img.svg"
                        TapHandler { onTapped: root.ctrl.copyUid() }
                    }
                }
            }

            Rectangle {
                objectName: "aiTeamOrderReferral"
                readonly property var tag: root.ctrl ? root.ctrl.referralTag : ({})
                visible: !!tag.text
                width: referralText.implicitWidth + 10
                height: visible ? referralText.implicitHeight + 4 : 0
                radius: 2
                color: tag.background || "transparent"
                AiLabelText { id: referralText; anchors.centerIn: parent; text: parent.tag.text || ""; size: 11; color: parent.tag.color || AppTheme.colors.textSecondary }
            }

            Rectangle {
                objectName: "aiTeamOrderBlock"
                width: parent.width
                height: block.height + ScreenUtil.w(28)
                radius: ScreenUtil.w(10)
                color: AppTheme.colors.bg2
                Column {
                    id: block
                    x: ScreenUtil.w(12)
                    y: ScreenUtil.w(14)
                    width: parent.width - ScreenUtil.w(24)
                    spacing: ScreenUtil.w(12)

                    Item {
                        width: parent.width
                        height: Math.max(titleRow.height, rates.height)
                        Row {
                            id: titleRow
                            spacing: ScreenUtil.w(6)
                            AiLabelText {
                                objectName: "aiTeamOrderProduct"
                                width: Math.min(implicitWidth, block.width * 0.45)
                                elide: Text.ElideRight; wrapMode: Text.NoWrap
                                text: root.order.loaded ? root.order.title : "--"
                                size: 16; bold: true
                            }
                            Rectangle {
                                visible: !!root.order.loaded
                                anchors.verticalCenter: parent.verticalCenter
                                width: tagText.implicitWidth + 10
                                height: tagText.implicitHeight + 4
                                radius: ScreenUtil.w(4)
                                color: AppTheme.colors.paletteTealA10
                                AiLabelText { id: tagText; objectName: "aiTeamOrderTag"; anchors.centerIn: parent; text: root.order.tag || ""; size: 11; look: "accent" }
                            }
                        }
                        Column {
                            id: rates
                            visible: !!root.order.loaded
                            anchors.right: parent.right
                            AiLabelText { objectName: "aiTeamOrderRate"; anchors.right: parent.right; text: root.order.rate || ""; size: 14; bold: true; look: "accent" }
                            AiLabelText { anchors.right: parent.right; text: root.order.yearRate || ""; size: 12; look: "secondary" }
                        }
                    }

                    DetailRow { objectName: "aiTeamOrderManaged"; label: Lt.text("managed_assets"); value: root.order.managed || "0.00"; unit: root.order.currency || "" }
                    DetailRow { objectName: "aiTeamOrderMinted"; visible: !!root.order.minting; label: Lt.text("my_team_mint_amount"); value: root.order.minted || "0.00"; unit: "USDQ" }
                    DetailRow { label: Lt.text("ai_text_profit_distributed"); value: root.order.distributed || "0.00"; unit: "USDQ" }
                    DetailRow { objectName: "aiTeamOrderHosting"; label: Lt.text("ai_text_hosting_period"); value: root.order.over || "/"; unit: root.order.hosting || ""; second: root.order.maturity || "" }
                    Rectangle { width: parent.width; height: 1; color: AppTheme.colors.borderDefault }
                    DetailRow { label: Lt.text("ai_text_expected_annual_rate"); value: root.order.yearRate || "%" }
                    DetailRow { label: Lt.text("expected_total_profit"); value: root.order.expectedProfit || "0.00"; unit: "USDQ" }
                    DetailRow { objectName: "aiTeamOrderTime"; label: Lt.text("ai_text_order_time"); value: root.order.orderTime || "" }
                    DetailRow { objectName: "aiTeamOrderId"; label: Lt.text("ai_text_text_1e8dc2"); value: root.order.orderId || ""; copy: true; onCopyTapped: root.ctrl.copyOrderId() }
                    DetailRow { objectName: "aiTeamOrderReinvest"; visible: !!root.order.minting; label: Lt.text("ai_text_auto_reinvest"); value: root.order.autoReinvest || ""; blue: true }
                }
            }
        }
    }
}

import QtQuick
import App

// "/redPackageDetail": what remains (sender) or was claimed, the state, the facts with the code,
// and sharing while the packet has not expired.
BasePage {
    id: page
    property string routeName
    objectName: "redPackageDetailPage"
    controllerType: "RedPackageDetailController"
    readonly property QtObject ctl: page.safeController
    readonly property var v: page.ctl && page.ctl.loaded ? page.ctl.view : ({})
    readonly property bool shown: page.ctl ? page.ctl.loaded : false

    appBar: Component {
        CommonAppBar {
            width: parent ? parent.width : ScreenUtil.screenWidth
            title: Lt.text("red_package_detail")
            backCallback: function() { Router.back() }
        }
    }

    RedPackageShareActions {
        id: actions
        code: page.v.code || ""
        receiveUrl: page.v.receiveUrl || ""
        posterName: page.v.senderName || ""
        hasPacket: page.shown
    }

    component DetailRow: Item {
        property string label
        property string value
        width: parent ? parent.width : 0
        height: ScreenUtil.h(24)
        Text { anchors.verticalCenter: parent.verticalCenter; textFormat: Text.PlainText; text: parent.label; color: AppTheme.colors.textSecondary; font.pointSize: ScreenUtil.spFont(13) }
        Text {
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            textFormat: Text.PlainText
            text: parent.value
            color: AppTheme.colors.textPrimary
            font.pointSize: ScreenUtil.spFont(13)
        }
    }

    Flickable {
        id: scroll
        anchors.fill: parent
        visible: page.shown
        contentHeight: body.implicitHeight + ScreenUtil.h(32) + ScreenUtil.bottomSafeInset
        clip: true
        Column {
            id: body
            x: ScreenUtil.w(16)
            y: ScreenUtil.h(24)
            width: scroll.width - ScreenUtil.w(32)
            spacing: ScreenUtil.w(20)

            Column {
                objectName: "detailAmountSection"
                width: parent.width
                spacing: ScreenUtil.w(8)
                Text {
                    objectName: "detailAmountLabel"
                    anchors.horizontalCenter: parent.horizontalCenter
                    textFormat: Text.PlainText
                    text: page.v.amountLabel || ""
                    color: AppTheme.colors.textSecondary
                    font.pointSize: ScreenUtil.spFont(13)
                }
                Text {
                    objectName: "detailAmount"
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    elide: Text.ElideRight
                    textFormat: Text.PlainText
                    text: page.v.amountLine || ""
                    color: AppTheme.colors.textPrimary
                    font.pointSize: ScreenUtil.spFont(28)
                    font.weight: Font.Bold
                }
                Row {
                    anchors.horizontalCenter: parent.horizontalCenter
                    spacing: ScreenUtil.w(6)
                    ThemedImage {
                        objectName: "detailStateIcon"
                        anchors.verticalCenter: parent.verticalCenter
                        width: ScreenUtil.w(20)
                        height: ScreenUtil.w(20)
                        tint: page.v.look === "end" ? AppTheme.colors.textPrimary : "transparent"
                        source: page.v.look === "end" ? "assets/image/svg/icon_red_package_end.svg"
                              : page.v.look === "creating" ? "assets/image/svg/icon_red_details_create_ing.svg"
                              : "assets/image/svg/icon_red_details_time.svg"
                    }
                    Text {
                        objectName: "detailStatus"
                        anchors.verticalCenter: parent.verticalCenter
                        textFormat: Text.PlainText
                        text: page.v.statusText || ""
                        color: page.v.look === "end" ? AppTheme.colors.textPrimary
                             : page.v.look === "creating" ? AppTheme.colors.themeNormal : "#FF05C28C"
                        font.pointSize: ScreenUtil.spFont(14)
                        font.weight: Font.Medium
                    }
                }
                Text {
                    objectName: "detailRefundNote"
                    visible: page.v.refundNote === true
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: Lt.text("red_package_remaining_returned")
                    color: AppTheme.colors.textSecondary
                    font.pointSize: ScreenUtil.spFont(12)
                }
            }

            Rectangle {
                objectName: "detailCard"
                width: parent.width
                height: card.implicitHeight + ScreenUtil.h(32)
                radius: ScreenUtil.r(12)
                color: "transparent"
                border.width: 1
                border.color: AppTheme.colors.dividerPrimary
                Column {
                    id: card
                    x: ScreenUtil.w(16)
                    y: ScreenUtil.h(16)
                    width: parent.width - ScreenUtil.w(32)
                    spacing: ScreenUtil.w(12)
                    DetailRow { objectName: "detailTotal"; label: Lt.text("red_package_total_amount_detail"); value: page.v.totalAmount || "" }
                    DetailRow { label: Lt.text("red_package_remaining_count"); value: page.v.remainingCount || "0" }
                    DetailRow { label: Lt.text("red_package_received_count"); value: page.v.receivedCount || "0" }
                    DetailRow { label: Lt.text("red_package_type"); value: page.v.packetType || "" }
                    DetailRow { objectName: "detailExpire"; label: Lt.text("red_package_expire_time"); value: page.v.expireTime || "" }
                    Item {
                        width: parent.width
                        height: ScreenUtil.h(24)
                        Text { anchors.verticalCenter: parent.verticalCenter; text: Lt.text("red_package_password"); color: AppTheme.colors.textSecondary; font.pointSize: ScreenUtil.spFont(13) }
                        Row {
                            anchors.right: parent.right
                            anchors.verticalCenter: parent.verticalCenter
                            spacing: ScreenUtil.w(6)
                            Text { objectName: "detailCode"; anchors.verticalCenter: parent.verticalCenter; textFormat: Text.PlainText; text: page.v.code || ""; color: AppTheme.colors.textPrimary; font.pointSize: ScreenUtil.spFont(13); font.weight: Font.Medium }
                            ThemedImage {
                                objectName: "detailCopy"
                                width: ScreenUtil.w(20)
                                height: ScreenUtil.w(20)
                                source: "assets/image/" + (AppTheme.isDarkMode ? "dark/" : "light/") + "icon_red_copy.png"
                                MouseArea { anchors.fill: parent; onClicked: page.ctl.copyCode() }
                            }
                        }
                    }
                    Rectangle { width: parent.width; height: 0.5; color: AppTheme.colors.dividerPrimary }
                    Row {
                        width: parent.width
                        spacing: ScreenUtil.w(6)
                        ThemedImage { width: ScreenUtil.w(12); height: ScreenUtil.w(12); y: ScreenUtil.h(2); source: "assets/image/svg/icon_red_details_tip.svg" }
                        Text {
                            width: parent.width - ScreenUtil.w(18)
                            wrapMode: Text.Wrap
                            text: Lt.text("red_package_password_validity")
                            color: AppTheme.colors.textSecondary
                            font.pointSize: ScreenUtil.spFont(12)
                        }
                    }
                }
            }

            RedPackageShareSection {
                objectName: "detailShareSection"
                visible: page.v.expired !== true
                width: parent.width
                actions: actions
            }
            Rectangle {
                objectName: "detailExpiredNote"
                visible: page.v.expired === true
                width: parent.width
                height: note.implicitHeight + ScreenUtil.h(24)
                radius: ScreenUtil.r(8)
                color: AppTheme.colors.bgCommonSecondary
                Text {
                    id: note
                    x: ScreenUtil.w(12)
                    y: ScreenUtil.h(12)
                    width: parent.width - ScreenUtil.w(24)
                    wrapMode: Text.Wrap
                    text: Lt.text("red_package_share_activity_desc")
                    color: AppTheme.colors.textSecondary
                    font.pointSize: ScreenUtil.spFont(12)
                }
            }
        }
    }
}

import QtQuick
import App

// Right after a packet was created: its type and code with copy, the code's validity, and the
// share entries; "View Details" opens its detail.
Rectangle {
    id: root
    // The creation's answer: id (as decimal text), code, packetType and receiveUrl.
    property var response: ({})
    readonly property string code: response.code || ""
    readonly property string packetId: response.id || ""
    readonly property string receiveUrl: response.receiveUrl || ""
    property string packetTypeText
    property string posterName

    objectName: "createRedPackageSuccessDialog"
    width: parent ? parent.width : ScreenUtil.screenWidth
    height: column.implicitHeight + ScreenUtil.h(40) + ScreenUtil.bottomSafeInset
    radius: ScreenUtil.r(16)
    color: AppTheme.colors.bgCommonPrimary

    RedPackageShareActions {
        id: actions
        code: root.code
        receiveUrl: root.receiveUrl
        posterName: root.posterName
    }

    Column {
        id: column
        x: ScreenUtil.w(16)
        y: ScreenUtil.h(20)
        width: parent.width - ScreenUtil.w(32)
        spacing: ScreenUtil.w(14)
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: Lt.text("red_package_created")
            color: AppTheme.colors.textPrimary
            font.pointSize: ScreenUtil.spFont(18)
            font.weight: Font.Bold
        }
        Text {
            objectName: "successViewDetails"
            anchors.horizontalCenter: parent.horizontalCenter
            text: Lt.text("red_package_view_details")
            color: "#FF00BDDE"
            font.pointSize: ScreenUtil.spFont(14)
            MouseArea {
                anchors.fill: parent
                anchors.margins: -ScreenUtil.w(8)
                onClicked: {
                    // The opener's onViewDetails runs on this result, after the detail is opened.
                    Router.closeBottomSheet("viewDetails")
                    if (root.code !== "")
                        Router.push("/redPackageDetail", { "code": root.code })
                    else if (root.packetId !== "")
                        Router.push("/redPackageDetail", { "id": root.packetId })
                }
            }
        }
        Rectangle {
            width: parent.width
            height: card.implicitHeight + ScreenUtil.h(24)
            radius: ScreenUtil.r(12)
            color: "transparent"
            border.width: 1
            border.color: AppTheme.colors.dividerPrimary
            Column {
                id: card
                x: ScreenUtil.w(12)
                y: ScreenUtil.h(12)
                width: parent.width - ScreenUtil.w(24)
                spacing: ScreenUtil.w(12)
                Item {
                    width: parent.width
                    height: ScreenUtil.h(20)
                    Text { text: Lt.text("red_package_type"); color: AppTheme.colors.textSecondary; font.pointSize: ScreenUtil.spFont(13) }
                    Text { anchors.right: parent.right; textFormat: Text.PlainText; text: root.packetTypeText; color: AppTheme.colors.textPrimary; font.pointSize: ScreenUtil.spFont(13) }
                }
                Item {
                    width: parent.width
                    height: ScreenUtil.h(20)
                    Text { text: Lt.text("red_package_password"); color: AppTheme.colors.textSecondary; font.pointSize: ScreenUtil.spFont(13) }
                    Row {
                        anchors.right: parent.right
                        spacing: ScreenUtil.w(6)
                        Text { objectName: "successCode"; textFormat: Text.PlainText; text: root.code; color: AppTheme.colors.textPrimary; font.pointSize: ScreenUtil.spFont(13); font.weight: Font.Medium }
                        ThemedImage {
                            objectName: "successCopy"
                            width: ScreenUtil.w(20)
                            height: ScreenUtil.w(20)
                            source: "assets/image/" + (AppTheme.isDarkMode ? "dark/" : "light/") + "icon_red_copy.png"
                            MouseArea { anchors.fill: parent; onClicked: actions.copyCode() }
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
            objectName: "successShareSection"
            width: parent.width
            actions: actions
        }
    }
}

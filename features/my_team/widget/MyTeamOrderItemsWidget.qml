import QtQuick
import App

// One team order: who (remark or name) and UID, product and status, amount, hosting period of a
// minted-token order, and the order time.
Item {
    id: root
    property var row: ({})
    signal tapped()
    signal copyTap()

    objectName: "myTeamOrderItemsWidget"
    width: parent ? parent.width : ScreenUtil.screenWidth
    height: column.height + ScreenUtil.h(15)

    TapHandler { onTapped: root.tapped() }
    Rectangle { anchors.bottom: parent.bottom; x: ScreenUtil.w(15); width: parent.width - ScreenUtil.w(30); height: 0.5; color: "#FFEAEBEC" }

    Column {
        id: column
        x: ScreenUtil.w(15)
        width: parent.width - ScreenUtil.w(30)
        Repeater {
            model: [
                { "left": root.row.name || "", "right": "UID:" + (root.row.uid || ""), "strong": true, "copy": true },
                { "left": root.row.product || "", "right": root.row.status || "", "strong": true, "status": true },
                { "left": root.row.amountLabel || "", "right": root.row.amount || "" },
                { "left": Lt.text("my_team_hosting_period"), "right": root.row.period || "", "hidden": !root.row.minted },
                { "left": Lt.text("ai_text_order_time"), "right": root.row.time || "" }
            ]
            delegate: Item {
                visible: !modelData.hidden
                width: column.width
                height: visible ? Math.max(l.implicitHeight, r.implicitHeight) + ScreenUtil.h(8) : 0
                StyledText {
                    id: l
                    objectName: "myTeamOrderLeft"
                    anchors.verticalCenter: parent.verticalCenter
                    // A long remark elides before the UID and its copy icon.
                    width: Math.min(implicitWidth, Math.max(0, parent.width - rightGroup.width - ScreenUtil.w(8)))
                    elide: Text.ElideRight
                    text: modelData.left
                    weight: modelData.strong ? "semiBold" : "medium"
                    pixelSize: ScreenUtil.sp(modelData.strong ? 14 : 12)
                    color: AppTheme.colors.textPrimary
                }
                Row {
                    id: rightGroup
                    objectName: "myTeamOrderRight"
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: ScreenUtil.w(4)
                    StyledText {
                        id: r
                        text: modelData.right
                        weight: "medium"
                        pixelSize: ScreenUtil.sp(12)
                        color: modelData.status ? "#FF00ADCB" : AppTheme.colors.textSecondary
                    }
                    Image {
                        visible: modelData.copy === true
                        anchors.verticalCenter: parent.verticalCenter
                        width: ScreenUtil.w(10)
                        height: ScreenUtil.w(10)
                        source: "qrc:/assets/images/my_team/my_team_copy_img.svg"
                    }
                    SafeSvgAsset {
                        objectName: "myTeamOrderStatusArrow"
                        visible: modelData.status === true
                        anchors.verticalCenter: parent.verticalCenter
                        width: ScreenUtil.w(16)
                        height: ScreenUtil.w(16)
                        path: "assets/images/icon_arrow_right.svg"
                        colorFilter: AppTheme.colors.textSecondary
                    }
                    TapHandler { enabled: modelData.copy === true; onTapped: root.copyTap() }
                }
            }
        }
    }
}

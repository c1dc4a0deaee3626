import QtQuick
import App

// One invite code: the code and its default badge, the split, the friends invited, the link with
// a copy button and the remark with its edit icon.
Rectangle {
    id: root
    property var item: ({})
    property int index: -1

    objectName: "inviteCodeItem_" + index
    width: parent ? parent.width : ScreenUtil.screenWidth
    height: column.height + 32
    radius: 8
    color: AppTheme.colors.bgCommonSecondary

    readonly property QtObject ctl: binding.safeController
    PageControllerBinding {
        id: binding
        typeName: "InviteCodeListController"
        createController: false
        deleteOnClose: false
    }

    component Line: Item {
        property string label
        property string value
        width: parent ? parent.width : 0
        height: Math.max(l.height, v.height)
        StyledText { id: l; text: parent.label; pixelSize: 12; color: AppTheme.colors.textSecondary }
        StyledText {
            id: v
            anchors.right: parent.right
            text: parent.value
            weight: "medium"
            pixelSize: 12
            color: AppTheme.colors.textPrimary
        }
    }

    Column {
        id: column
        x: 16
        y: 16
        width: parent.width - 32
        spacing: 12
        Item {
            width: parent.width
            height: 24
            Row {
                anchors.verticalCenter: parent.verticalCenter
                spacing: 8
                StyledText {
                    id: codeText
                    objectName: "codeText"
                    anchors.verticalCenter: parent.verticalCenter
                    text: root.item.inviteCode || ""
                    weight: "bold"
                    pixelSize: 16
                    color: AppTheme.colors.textPrimary
                }
                Rectangle {
                    objectName: "inviteCodeTag"
                    anchors.verticalCenter: parent.verticalCenter
                    width: tag.width + 12
                    height: 20
                    radius: 4
                    color: Qt.rgba(tag.color.r, tag.color.g, tag.color.b, 0.1)
                    StyledText {
                        id: tag
                        objectName: "inviteCodeTagText"
                        anchors.centerIn: parent
                        // One line, cut before it reaches the badge.
                        width: Math.max(0, Math.min(implicitWidth, column.width - codeText.width - 8 - 12 - 8 - defaultBadge.width))
                        text: Lt.text("invite_code")
                        pixelSize: 10
                        color: AppTheme.colors.theme1
                        elide: Text.ElideRight
                        maximumLineCount: 1
                    }
                }
            }
            Rectangle {
                id: defaultBadge
                objectName: "defaultBadge"
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                width: badge.implicitWidth + 16
                height: 22
                radius: 11
                color: root.item.isDefault ? AppTheme.colors.brand : AppTheme.colors.bgButtonGray
                StyledText {
                    id: badge
                    objectName: "defaultBadgeText"
                    anchors.centerIn: parent
                    text: Lt.text(root.item.isDefault ? "default_text" : "set_as_default")
                    pixelSize: 11
                    color: root.item.isDefault ? AppTheme.colors.staticWhite : AppTheme.colors.textSecondary
                }
                CustomInkWell {
                    anchors.fill: parent
                    onTap: if (root.ctl && !root.item.isDefault) root.ctl.requestSetAsDefault(root.index)
                }
            }
        }
        Line { objectName: "codeRates"; label: Lt.text("rate_title"); value: root.item.rateText || "0%/0%" }
        Line { label: Lt.text("invite_friend_num"); value: root.item.inviteNum || "0" }
        CopyWidget {
            objectName: "codeLink"
            width: parent.width
            title: Lt.text("share_link")
            value: root.item.link || ""
            bold: true
            valueFontSize: 12
        }
        Item {
            width: parent.width
            height: Math.max(remarkLabel.height, remarkValue.height)
            StyledText { id: remarkLabel; text: Lt.text("withdraw_address_note"); pixelSize: 12; color: AppTheme.colors.textSecondary }
            StyledText {
                id: remarkValue
                objectName: "codeRemark"
                x: remarkLabel.width + 16
                width: parent.width - x - 22
                horizontalAlignment: Text.AlignRight
                wrapMode: Text.WrapAnywhere
                text: root.item.remarkText || "--"
                weight: "bold"
                pixelSize: 12
                color: AppTheme.colors.textPrimary
            }
            CustomInkWell {
                objectName: "codeRemarkEdit"
                anchors.right: parent.right
                width: 16
                height: 16
                onTap: if (root.ctl) root.ctl.openEditRemark(root.index)
                ThemedImage { anchors.fill: parent; source: "assets/images/common/icon_edit.svg" }
            }
        }
    }
}

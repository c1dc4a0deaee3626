import QtQuick
import App
import App.features.account

// The "Security Settings" tab of the profile: the level card, one row per security item and the
// 2FA tip. Finds its SecuritySettingController by type.
BasePage {
    id: root

    readonly property var ctl: root.safeController
    /// The list, for a host that moves a header with it.
    readonly property alias list: list
    /// Room above the first row (a host's header) and below the last (so a short list still scrolls).
    property real topSpace: 0
    property real bottomSpace: 0

    objectName: "securitySetting"
    controllerType: "SecuritySettingController"
    bodyOnly: true

    TabSliverList {
        id: list
        objectName: "securitySettingList"
        anchors.fill: parent
        anchors.leftMargin: 16
        anchors.rightMargin: 16
        controller: root.ctl
        topSpace: root.topSpace
        bottomSpace: root.bottomSpace
        model: root.ctl ? root.ctl.dataSource : []
        delegate: Loader {
            required property var modelData
            required property int index
            width: list.width
            sourceComponent: index === 0 ? levelCard : itemRow
            property var rowData: modelData
        }
        footer: Item {
            width: list.width
            height: tip.implicitHeight + 24
            Text {
                id: tip
                objectName: "twoFaBindTip"
                y: 8
                width: parent.width
                wrapMode: Text.Wrap
                textFormat: Text.StyledText
                font.family: AppTheme.fontFamily
                font.pointSize: ScreenUtil.pxFont(12)
                color: "#808080"
                linkColor: AppTheme.colors.themeNormal
                text: SafeMarkup.styled(Lt.text("bind_2fa_for_account_security") + " <a href=\"instructions\">"
                      + Lt.text("how_to_complete_2fa_binding") + "</a>")
                onLinkActivated: root.ctl.openTwoFaInstructions()
            }
        }
    }

    Component {
        id: levelCard
        Item {
            id: levelItem
            readonly property var rowModel: parent ? parent.rowData : ({})
            width: list.width
            height: card.height + (levelItem.rowModel.bottom || 0)
            Rectangle {
                id: card
                objectName: "securityLevelCard"
                width: parent.width
                height: Math.max(48, Math.max(cardText.implicitHeight, 60) + 24)
                radius: 12
                color: "transparent"
                border.width: 1
                border.color: AppTheme.colors.dividerPrimary
                Column {
                    id: cardText
                    x: 16
                    anchors.verticalCenter: parent.verticalCenter
                    width: parent.width - 32 - 60 - 8
                    spacing: 6
                    Row {
                        StyledText {
                            id: settingLevelLabel
                            objectName: "settingLevelLabel"
                            text: Lt.text("ravu_security_level") + "："
                            weight: "semiBold"
                            pixelSize: 14
                            color: AppTheme.colors.textPrimary
                        }
                        StyledText {
                            objectName: "settingLevelWord"
                            anchors.baseline: settingLevelLabel.baseline
                            text: root.ctl ? root.ctl.levelStr : ""
                            weight: "semiBold"
                            pixelSize: 14
                            color: root.ctl ? root.ctl.levelColor : "#FECA39"
                        }
                    }
                    StyledText {
                        visible: text.length > 0
                        width: parent.width
                        wrapMode: Text.Wrap
                        text: levelItem.rowModel.describe || ""
                        pixelSize: 12
                        color: "#808080"
                    }
                }
                Image {
                    objectName: "settingLevelImage"
                    anchors.right: parent.right
                    anchors.rightMargin: 12
                    anchors.verticalCenter: parent.verticalCenter
                    width: 60
                    height: 60
                    sourceSize: Qt.size(60, 60)
                    source: root.ctl ? root.ctl.levelImage : ""
                }
            }
        }
    }

    Component {
        id: itemRow
        Item {
            id: rowItem
            readonly property var rowModel: parent ? parent.rowData : ({})
            width: list.width
            height: Math.max(44, rowContent.height)
            MouseArea { anchors.fill: parent; onClicked: root.ctl.itemAction(rowItem.rowModel.title) }
            Item {
                id: rowContent
                width: parent.width
                height: 44
                StyledText {
                    objectName: "settingRowTitle"
                    anchors.left: parent.left
                    anchors.verticalCenter: parent.verticalCenter
                    text: rowItem.rowModel.title
                    pixelSize: 14
                    color: rowItem.rowModel.titleColor
                }
                Row {
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 12
                    StyledText {
                        objectName: "settingRowStatus"
                        visible: text.length > 0
                        anchors.verticalCenter: parent.verticalCenter
                        text: rowItem.rowModel.subTitle
                        pixelSize: 14
                        color: rowItem.rowModel.subTitleColor
                    }
                    SafeSvgAsset {
                        objectName: "securitySettingArrow"
                        visible: rowItem.rowModel.showArrow
                        anchors.verticalCenter: parent.verticalCenter
                        width: 16
                        height: 16
                        path: "assets/image/svg/user_center_arrow.svg"
                        colorFilter: AppTheme.colors.textSecondary
                    }
                }
            }
        }
    }
}

import QtQuick
import App
import App.features.trade

// One alert: its kind with the kind's icon, once or repeating, and its threshold. Outside manage
// mode the tile slides open from its trailing edge to uncover the delete action.
Item {
    id: root
    property var alert: ({})
    property bool managing: false
    // The id of the alert whose tile the page holds open: a price move builds the tiles again, and
    // the new tile of that alert opens where the old one was.
    property var openAlertId: undefined
    signal deleteTapped(var alertId)
    signal tapped(var alertId)
    signal slid(var alertId, bool open)

    objectName: "priceWarningTile_" + (root.alert.id || 0)
    width: parent ? parent.width : 343
    height: body.height + ScreenUtil.w(8)

    function close() { slider.contentX = 0 }
    function _restore() {
        if (!root.managing && root.openAlertId !== undefined && root.openAlertId === root.alert.id && root.width > 0)
            slider.contentX = root.width * 0.22
    }
    onManagingChanged: root.close()
    onWidthChanged: root._restore()
    Component.onCompleted: root._restore()

    Flickable {
        id: slider
        objectName: root.objectName + "Slider"
        anchors.fill: parent
        contentWidth: root.width * 1.22
        contentHeight: height
        flickableDirection: Flickable.HorizontalFlick
        interactive: !root.managing
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        onMovementEnded: {
            contentX = contentX > root.width * 0.11 ? root.width * 0.22 : 0
            root.slid(root.alert.id, contentX > 0)
        }

        Rectangle {
            id: body
            objectName: root.objectName + "Body"
            width: root.width
            height: row.height + ScreenUtil.w(24)
            radius: ScreenUtil.w(8)
            color: AppTheme.colors.bgCommonSecondary
            CustomInkWell {
                anchors.fill: parent
                onTap: root.tapped(root.alert.id)
            }
            Row {
                id: row
                x: ScreenUtil.w(12)
                y: ScreenUtil.w(12)
                spacing: ScreenUtil.w(6)
                AppCheckboxView {
                    objectName: root.objectName + "Check"
                    visible: root.managing
                    anchors.verticalCenter: parent.verticalCenter
                    checked: root.alert.checked === true
                    onChanged: root.tapped(root.alert.id)
                }
                Column {
                    spacing: ScreenUtil.w(6)
                    Row {
                        spacing: ScreenUtil.w(4)
                        StyledText {
                            objectName: root.objectName + "Name"
                            text: root.alert.name || ""
                            pixelSize: ScreenUtil.sp(14)
                            color: AppTheme.colors.textPrimary
                        }
                        SafeSvgAsset {
                            anchors.verticalCenter: parent.verticalCenter
                            width: ScreenUtil.w(14)
                            height: ScreenUtil.w(14)
                            path: root.alert.icon || ""
                        }
                    }
                    Rectangle {
                        readonly property color tone: root.alert.repeat ? "#FFA216" : "#00ADCB"
                        width: tag.implicitWidth + ScreenUtil.w(8)
                        height: tag.implicitHeight + ScreenUtil.w(4)
                        radius: ScreenUtil.w(2)
                        color: Qt.rgba(tone.r, tone.g, tone.b, 0.1)
                        StyledText {
                            id: tag
                            objectName: root.objectName + "Tag"
                            anchors.centerIn: parent
                            text: root.alert.repeat ? Lt.text("trade_pw_tag_repeat") : Lt.text("trade_pw_tag_only_one")
                            pixelSize: ScreenUtil.sp(10)
                            color: parent.tone
                        }
                    }
                }
            }
            StyledText {
                objectName: root.objectName + "Price"
                anchors.right: parent.right
                anchors.rightMargin: ScreenUtil.w(12)
                anchors.verticalCenter: parent.verticalCenter
                text: root.alert.priceFormat || ""
                weight: "medium"
                pixelSize: ScreenUtil.sp(14)
                color: AppTheme.colors.textPrimary
            }
        }
        Rectangle {
            x: root.width + ScreenUtil.w(6)
            width: root.width * 0.22 - ScreenUtil.w(6)
            height: body.height
            radius: ScreenUtil.w(8)
            color: AppTheme.colors.bgCommonSecondary
            CustomInkWell {
                objectName: root.objectName + "Delete"
                anchors.centerIn: parent
                width: ScreenUtil.w(24)
                height: ScreenUtil.w(24)
                onTap: root.deleteTapped(root.alert.id)
                SafeSvgAsset {
                    anchors.fill: parent
                    path: "assets/images/ravu_card/ic_ravu_card_payee_delete.svg"
                }
            }
        }
    }
}

import QtQuick
import App

// One friend of the group-creation list: the letter header when the row starts a letter, the
// check box, the avatar (its initial while there is no picture), the name and the UID. A tap toggles the choice.
Column {
    id: root

    property var friend: ({})
    property int row: 0
    signal toggled()

    SuspensionTag {
        visible: root.friend.showsLetterHeader === true
        width: parent.width
        tag: root.friend.tagLetter || ""
    }
    Item {
        objectName: "friendRow_" + root.row
        width: parent.width
        height: 64
        MouseArea {
            anchors.fill: parent
            onClicked: root.toggled()
        }
        Rectangle {
            id: check
            objectName: "friendCheck"
            x: 16
            anchors.verticalCenter: parent.verticalCenter
            width: 24
            height: 24
            radius: 6
            color: root.friend.selected ? AppTheme.colors.brand : "transparent"
            border.color: root.friend.selected ? AppTheme.colors.brand : AppTheme.colors.textTertiary
            ThemedImage {
                objectName: "friendCheckMark"
                anchors.centerIn: parent
                visible: root.friend.selected === true
                width: 18
                height: 18
                source: "assets/image/svg/icon_contract_new_checkmark.svg"
                tint: AppTheme.colors.textWhiteFixed
            }
        }
        Item {
            id: face
            anchors.left: check.right
            anchors.leftMargin: 12
            anchors.verticalCenter: parent.verticalCenter
            width: 40
            height: 40
            readonly property bool hasPicture: WidgetUtils.isValidNetworkImageUrl(root.friend.faceUrl || "")
            Rectangle {
                anchors.fill: parent
                radius: 20
                visible: !face.hasPicture
                color: AppTheme.colors.bgCommonSecondary
                StyledText {
                    anchors.centerIn: parent
                    text: (root.friend.displayName || "?").substring(0, 1).toUpperCase()
                    pixelSize: ScreenUtil.sp(15)
                    color: AppTheme.colors.textSecondary
                }
            }
            NetImageWidget {
                objectName: "friendAvatar"
                anchors.fill: parent
                visible: face.hasPicture
                url: root.friend.faceUrl || ""
                radius: 20
            }
        }
        Column {
            anchors.left: face.right
            anchors.leftMargin: 12
            anchors.verticalCenter: parent.verticalCenter
            StyledText {
                objectName: "friendName"
                text: root.friend.displayName || ""
                weight: "medium"
                pixelSize: 16
                color: AppTheme.colors.textPrimary
            }
            StyledText {
                objectName: "friendUid"
                text: "UID: " + (root.friend.userID || "")
                pixelSize: 12
                color: AppTheme.colors.textSecondary
            }
        }
    }
}

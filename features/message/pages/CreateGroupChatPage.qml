import QtQuick
import App

// "/home/message/createGroupChatPage": choose friends (indexed by initial, searchable) and create a
// group chat with them; the page closes with the new group's id.
BasePage {
    id: page

    objectName: "createGroupChatPage"

    CreateGroupChatController { id: groups }

    Component.onCompleted: groups.start()

    appBar: Component {
        CommonAppBar {
            title: Lt.text("im_create_group")
            action: Component {
                CustomInkWell {
                    objectName: "createGroupButton"
                    width: createText.implicitWidth
                    height: 24
                    onTap: groups.create()
                    StyledText {
                        id: createText
                        anchors.verticalCenter: parent.verticalCenter
                        text: Lt.text("chat_new_group_create_hint")
                        pixelSize: ScreenUtil.sp(14)
                        color: groups.selectedCount > 0 ? AppTheme.colors.brand : AppTheme.colors.textTertiary
                    }
                }
            }
        }
    }

    Rectangle {
        id: search
        x: 16
        y: 16
        width: parent.width - 32
        height: 36
        radius: 18
        color: AppTheme.colors.inputBg
        ThemedImage {
            id: searchIcon
            x: 12
            anchors.verticalCenter: parent.verticalCenter
            width: 16
            height: 16
            source: "assets/images/icon_search.svg"
            tint: AppTheme.colors.textTertiary
        }
        TextInput {
            id: field
            objectName: "friendSearch"
            anchors.left: searchIcon.right
            anchors.leftMargin: 8
            anchors.right: parent.right
            anchors.rightMargin: 12
            anchors.verticalCenter: parent.verticalCenter
            clip: true
            font.family: AppTheme.fontFamily
            font.pointSize: ScreenUtil.spFont(14)
            color: AppTheme.colors.textPrimary
            onTextChanged: groups.setSearchText(field.text)
            StyledText {
                visible: field.text.length === 0
                text: Lt.text("search")
                pixelSize: ScreenUtil.sp(14)
                color: AppTheme.colors.textTertiary
            }
        }
    }

    LoadingIndicatorWidget {
        visible: groups.isLoading
        anchors.centerIn: parent
        size: 40
    }

    StyledText {
        objectName: "friendsEmpty"
        visible: groups.emptyText.length > 0
        anchors.centerIn: parent
        text: groups.emptyText
        pixelSize: ScreenUtil.sp(14)
        color: AppTheme.colors.textTertiary
    }

    ListView {
        id: list
        objectName: "friendList"
        anchors.top: search.bottom
        anchors.topMargin: 8
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        clip: true
        model: groups.friends
        delegate: Column {
            id: friendRow
            required property var item
            required property int index
            width: list.width
            SuspensionTag {
                visible: friendRow.item.showsLetterHeader
                width: parent.width
                tag: friendRow.item.tagLetter
            }
            Item {
                objectName: "friendRow_" + friendRow.index
                width: parent.width
                height: 64
                MouseArea {
                    anchors.fill: parent
                    onClicked: groups.toggle(friendRow.index)
                }
                Rectangle {
                    id: check
                    objectName: "friendCheck"
                    x: 16
                    anchors.verticalCenter: parent.verticalCenter
                    width: 24
                    height: 24
                    radius: 6
                    color: friendRow.item.selected ? AppTheme.colors.brand : "transparent"
                    border.color: friendRow.item.selected ? AppTheme.colors.brand : AppTheme.colors.textTertiary
                    StyledText {
                        anchors.centerIn: parent
                        visible: friendRow.item.selected
                        text: "✓"
                        pixelSize: ScreenUtil.sp(14)
                        color: AppTheme.colors.textWhiteFixed
                    }
                }
                Rectangle {
                    id: face
                    anchors.left: check.right
                    anchors.leftMargin: 12
                    anchors.verticalCenter: parent.verticalCenter
                    width: 40
                    height: 40
                    radius: 20
                    color: AppTheme.colors.bgCommonSecondary
                    StyledText {
                        anchors.centerIn: parent
                        text: (friendRow.item.displayName || "?").substring(0, 1)
                        pixelSize: ScreenUtil.sp(15)
                        color: AppTheme.colors.textSecondary
                    }
                }
                Column {
                    anchors.left: face.right
                    anchors.leftMargin: 12
                    anchors.verticalCenter: parent.verticalCenter
                    StyledText {
                        objectName: "friendName"
                        text: friendRow.item.displayName
                        weight: "medium"
                        pixelSize: ScreenUtil.sp(16)
                        color: AppTheme.colors.textPrimary
                    }
                    StyledText {
                        text: "UID: " + friendRow.item.userID
                        pixelSize: ScreenUtil.sp(12)
                        color: AppTheme.colors.textSecondary
                    }
                }
            }
        }
    }
}

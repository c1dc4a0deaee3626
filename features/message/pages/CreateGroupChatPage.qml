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
                        pixelSize: 14
                        color: groups.selectedCount > 0 ? "#00BDDE" : AppTheme.colors.textTertiary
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
            anchors.right: clearSearch.visible ? clearSearch.left : parent.right
            anchors.rightMargin: clearSearch.visible ? 4 : 12
            anchors.verticalCenter: parent.verticalCenter
            clip: true
            font.family: AppTheme.fontFamily
            font.pointSize: ScreenUtil.pxFont(14)
            color: AppTheme.colors.textPrimary
            onTextChanged: groups.setSearchText(field.text)
            StyledText {
                visible: field.text.length === 0
                text: Lt.text("search")
                pixelSize: 14
                color: AppTheme.colors.textTertiary
            }
        }
        CustomInkWell {
            id: clearSearch
            objectName: "friendSearchClear"
            visible: field.text.length > 0
            anchors.right: parent.right
            anchors.rightMargin: 8
            anchors.verticalCenter: parent.verticalCenter
            width: 24
            height: 24
            onTap: field.text = ""
            ThemedImage {
                anchors.centerIn: parent
                width: 16
                height: 16
                source: "assets/ravu_images/icon_search_close.svg"
                tint: AppTheme.colors.textTertiary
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
        pixelSize: 14
        color: AppTheme.colors.textTertiary
    }

    ListView {
        id: list
        objectName: "friendList"
        anchors.top: search.bottom
        anchors.topMargin: 16
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        clip: true
        model: groups.friends
        delegate: FriendListItem {
            required property var item
            required property int index
            friend: item
            row: index
            width: list.width
            onToggled: groups.toggle(index)
        }
    }

    // The letters present, in order; a tap brings that letter's header to the top.
    Column {
        objectName: "friendIndexBar"
        visible: !groups.isLoading && groups.letters.length > 0
        anchors.right: parent.right
        anchors.rightMargin: 2
        anchors.verticalCenter: list.verticalCenter
        Repeater {
            model: groups.letters
            delegate: StyledText {
                required property string modelData
                objectName: "friendIndex_" + modelData
                width: 16
                height: 16
                horizontalAlignment: Text.AlignHCenter
                text: modelData
                pixelSize: ScreenUtil.sp(10)
                color: AppTheme.colors.textSecondary
                MouseArea {
                    anchors.fill: parent
                    onClicked: {
                        const i = groups.rowOfLetter(parent.modelData)
                        if (i >= 0)
                            list.positionViewAtIndex(i, ListView.Beginning)
                    }
                }
            }
        }
    }
}

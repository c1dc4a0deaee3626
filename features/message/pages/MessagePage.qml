import QtQuick
import App

// "/home/message/messageList", the message centre: the notice kinds with their unread badges and
// latest notices, then the conversations; pull down reloads; "+" starts a conversation or a group.
BasePage {
    id: page

    objectName: "messagePage"
    // The body stays inside the safe area (the app bar takes the top inset).
    safeAreaBottom: true
    safeAreaLeft: true
    safeAreaRight: true

    MessagePageController { id: centre }

    Component.onCompleted: centre.start()

    appBar: Component {
        CommonAppBar {
            title: Lt.text("tab_sociality_home_chat")
            action: Component {
                CustomInkWell {
                    objectName: "createMenuButton"
                    width: 24
                    height: 24
                    onTap: menu.show()
                    ThemedImage {
                        anchors.fill: parent
                        source: "assets/images/message/icon_plus.svg"
                        tint: AppTheme.colors.textPrimary
                    }
                }
            }
        }
    }

    PullToRefresh {
        objectName: "messageCentreRefresher"
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: addContactBar.top
        controller: centre.refreshController
        enablePullDown: true
        enablePullUp: false
        onRefresh: centre.refresh()

        ListView {
            id: list
            objectName: "messageCentreList"
            anchors.fill: parent
            boundsBehavior: Flickable.DragOverBounds
            model: centre.conversations
            // One row's swipe actions open at a time; a press anywhere else closes them.
            property int openSwipeRow: -1
            onMovementStarted: list.openSwipeRow = -1

            header: Column {
                id: headerColumn
                width: list.width
                Repeater {
                    model: centre.showCategories ? centre.categories : []
                    delegate: Item {
                        id: kind
                        required property var modelData
                        required property int index
                        objectName: "noticeKind_" + index
                        width: list.width
                        height: 72
                        CustomInkWell {
                            anchors.fill: parent
                            onTap: centre.openCategory(kind.index)
                        }
                        Item {
                            id: kindIcon
                            x: 16
                            anchors.verticalCenter: parent.verticalCenter
                            width: 44
                            height: 44
                            ThemedImage {
                                anchors.fill: parent
                                source: AppThemeData.asset("assets/images/message/" + kind.modelData.icon + ".svg")
                            }
                            Rectangle {
                                objectName: "noticeKindBadge"
                                visible: kind.modelData.unread > 0
                                anchors.top: parent.top
                                anchors.topMargin: -4
                                x: parent.width + kind.modelData.badgeOverhang - width
                                height: 16
                                width: Math.max(16, kindBadge.implicitWidth + 8)
                                radius: 8
                                color: "#FC495C"
                                StyledText {
                                    id: kindBadge
                                    anchors.centerIn: parent
                                    text: kind.modelData.badge
                                    pixelSize: ScreenUtil.sp(10)
                                    color: AppTheme.colors.textWhiteFixed
                                }
                            }
                        }
                        Column {
                            anchors.left: kindIcon.right
                            anchors.leftMargin: 12
                            anchors.right: parent.right
                            anchors.rightMargin: 16
                            anchors.verticalCenter: parent.verticalCenter
                            spacing: 4
                            Row {
                                spacing: 4
                                StyledText {
                                    objectName: "noticeKindName"
                                    text: kind.modelData.name
                                    weight: "medium"
                                    pixelSize: ScreenUtil.sp(15)
                                    color: AppTheme.colors.textPrimary
                                }
                                ThemedImage {
                                    anchors.verticalCenter: parent.verticalCenter
                                    width: 12
                                    height: 12
                                    source: "assets/images/icon_arrow_right.svg"
                                    tint: AppTheme.colors.textTertiary
                                }
                            }
                            Item {
                                width: parent.width
                                height: latest.implicitHeight
                                StyledText {
                                    id: latest
                                    objectName: "noticeKindLatest"
                                    anchors.left: parent.left
                                    anchors.right: latestTime.left
                                    anchors.rightMargin: 8
                                    text: kind.modelData.latestTitle
                                    pixelSize: ScreenUtil.sp(13)
                                    elide: Text.ElideRight
                                    color: AppTheme.colors.textSecondary
                                }
                                StyledText {
                                    id: latestTime
                                    anchors.right: parent.right
                                    text: kind.modelData.latestTime
                                    pixelSize: ScreenUtil.sp(11)
                                    color: AppTheme.colors.textTertiary
                                }
                            }
                        }
                    }
                }
                // Centred in the room the notice kinds leave.
                Item {
                    visible: centre.showConversationLoading
                    width: list.width
                    height: visible ? Math.max(60, list.height - kindsHeight) : 0
                    readonly property real kindsHeight: centre.showCategories ? centre.categories.length * 72 : 0
                    LoadingIndicatorWidget {
                        objectName: "conversationLoading"
                        anchors.centerIn: parent
                        size: 60
                    }
                }
            }

            // Phone contacts: registered users to greet, the others to invite; "Add contact" until read.
            footer: Column {
                width: list.width
                Column {
                    objectName: "contactsSection"
                    visible: centre.contactsLoaded && centre.contacts.length > 0
                    width: parent.width
                    StyledText {
                        x: 16
                        height: 40
                        verticalAlignment: Text.AlignVCenter
                        text: Lt.text("ai_text_recommend")
                        weight: "bold"
                        pixelSize: ScreenUtil.sp(15)
                        color: AppTheme.colors.textPrimary
                    }
                    Repeater {
                        model: centre.contacts
                        delegate: Item {
                            id: contact
                            required property var modelData
                            required property int index
                            objectName: "contactItem_" + index
                            width: parent.width
                            height: 60
                            Rectangle {
                                id: initialCircle
                                x: 16
                                anchors.verticalCenter: parent.verticalCenter
                                width: 40
                                height: 40
                                radius: 20
                                color: AppTheme.colors.bgCommonSecondary
                                // The initial, also when the picture fails to load.
                                StyledText {
                                    objectName: "contactInitial"
                                    visible: avatarImage.status !== Image.Ready
                                    anchors.centerIn: parent
                                    text: contact.modelData.initial
                                    pixelSize: ScreenUtil.sp(16)
                                    color: AppTheme.colors.textSecondary
                                }
                                RoundedImage {
                                    id: avatarImage
                                    visible: status === Image.Ready
                                    anchors.fill: parent
                                    source: WidgetUtils.isValidNetworkImageUrl(contact.modelData.headImg) ? contact.modelData.headImg : ""
                                    radius: 20
                                    fillMode: Image.PreserveAspectCrop
                                }
                            }
                            Column {
                                anchors.left: initialCircle.right
                                anchors.leftMargin: 12
                                anchors.right: contactButton.left
                                anchors.rightMargin: 12
                                anchors.verticalCenter: parent.verticalCenter
                                StyledText {
                                    objectName: "contactName"
                                    width: parent.width
                                    text: contact.modelData.nickName
                                    elide: Text.ElideRight
                                    weight: "medium"
                                    pixelSize: ScreenUtil.sp(14)
                                    color: AppTheme.colors.textPrimary
                                }
                                StyledText {
                                    visible: contact.modelData.mobile.length > 0
                                    text: contact.modelData.mobile
                                    pixelSize: ScreenUtil.sp(12)
                                    color: AppTheme.colors.textSecondary
                                }
                            }
                            Rectangle {
                                id: contactButton
                                readonly property bool registered: contact.modelData.userId.length > 0
                                objectName: registered ? "sayHello_" + contact.index : "invite_" + contact.index
                                anchors.right: parent.right
                                anchors.rightMargin: 16
                                anchors.verticalCenter: parent.verticalCenter
                                width: buttonText.implicitWidth + 24
                                height: 28
                                radius: 14
                                color: registered ? AppTheme.colors.btnPrimary : "transparent"
                                border.color: registered ? "transparent" : AppTheme.colors.btnPrimary
                                StyledText {
                                    id: buttonText
                                    anchors.centerIn: parent
                                    text: contactButton.registered ? Lt.text("say_hello") : Lt.text("im_invite")
                                    pixelSize: ScreenUtil.sp(12)
                                    color: contactButton.registered ? AppTheme.colors.textOnBtn : AppTheme.colors.textPrimary
                                }
                                MouseArea {
                                    anchors.fill: parent
                                    onClicked: contactButton.registered ? centre.sayHello(contact.modelData.userId)
                                                                        : centre.invite(contact.modelData.mobile)
                                }
                            }
                        }
                    }
                }
            }

            delegate: ConversationItem {
                id: rowItem
                required property var item
                required property int index
                row: item
                rowIndex: index
                width: list.width
                readonly property bool mayStayOpen: list.openSwipeRow === index
                onMayStayOpenChanged: if (!mayStayOpen) rowItem.close()
                onOpened: list.openSwipeRow = index
                onPressed: if (list.openSwipeRow !== index) list.openSwipeRow = -1
                Connections {
                    target: centre
                    function onCloseSwipeActions() { rowItem.close() }
                }
                onTapped: centre.openConversation(index)
                onMuteTapped: centre.muteRow(index)
                onPinTapped: centre.pinRow(index)
                onDeleteTapped: centre.deleteRow(index)
            }
        }
    }

    // "Add contact", below the list until the contacts were read.
    Item {
        id: addContactBar
        anchors.bottom: parent.bottom
        visible: !centre.contactsLoaded
        width: parent.width
        height: visible ? 76 : 0
        Rectangle {
            objectName: "addContactButton"
            x: 16
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width - 32
            height: 44
            radius: 22
            color: AppTheme.colors.bgCommonSecondary
            StyledText {
                anchors.centerIn: parent
                text: Lt.text("add_contact")
                weight: "medium"
                pixelSize: ScreenUtil.sp(14)
                color: AppTheme.colors.textPrimary
            }
            MouseArea {
                anchors.fill: parent
                onClicked: centre.addContacts()
            }
        }
    }

    // The "+" menu: over the whole page (app bar included) under a 10 % veil, a small card under
    // the app bar at the right edge; a tap anywhere else closes it.
    Rectangle {
        id: menu
        objectName: "createMenu"
        parent: page
        z: 100
        property bool open: false
        // While open the menu holds the keys, so back closes it first, as it would a pushed
        // route, and the centre stays; the focus goes back where it was.
        property Item focusBefore: null
        function show() {
            menu.focusBefore = page.Window.activeFocusItem
            menu.open = true
            menu.forceActiveFocus()
        }
        onOpenChanged: if (!open && activeFocus && focusBefore) focusBefore.forceActiveFocus()
        Keys.onBackPressed: (event) => { event.accepted = menu.open; menu.open = false }
        Keys.onEscapePressed: (event) => { event.accepted = menu.open; menu.open = false }
        visible: open || opacity > 0
        opacity: open ? 1 : 0
        Behavior on opacity { NumberAnimation { duration: 200 } }
        anchors.fill: parent
        color: "#1A000000"
        MouseArea {
            anchors.fill: parent
            onClicked: menu.open = false
        }
        TrianglePainter {
            objectName: "createMenuArrow"
            anchors.bottom: card.top
            anchors.right: card.right
            anchors.rightMargin: 10
            width: 12
            height: 6
            color: card.color
        }
        Rectangle {
            id: card
            anchors.right: parent.right
            anchors.rightMargin: 12
            y: ScreenUtil.statusBarHeight + 56
            width: Math.min(200, Math.max(130, entries.implicitWidth + 32))
            height: entries.implicitHeight + 16
            radius: 8
            color: AppTheme.colors.bgPopup
            BoxShadow {
                id: cardShadow
                objectName: "createMenuShadow"
                anchors.fill: parent
                anchors.margins: -cardShadow.extent
                z: -1
                cornerRadius: card.radius
                color: "#1F000000"
                blurRadius: 12
                offsetY: 2
            }
            // Sized by its widest entry: the rows keep their own width, their divider and tap area
            // span the card.
            Column {
                id: entries
                x: 16
                y: 8
                Repeater {
                    model: [
                        { "name": "createConversation", "icon": "icon_chat_single", "key": "im_create_conversation" },
                        { "name": "createGroup", "icon": "icon_chat_group", "key": "im_create_group" }
                    ]
                    delegate: Item {
                        required property var modelData
                        required property int index
                        objectName: "menu_" + modelData.name
                        width: entryRow.implicitWidth
                        height: 44
                        Rectangle {
                            visible: index > 0
                            width: card.width - 32
                            height: 1
                            color: AppTheme.colors.dividerPrimary
                        }
                        Row {
                            id: entryRow
                            anchors.verticalCenter: parent.verticalCenter
                            spacing: 8
                            ThemedImage {
                                width: 18
                                height: 18
                                anchors.verticalCenter: parent.verticalCenter
                                source: "assets/images/message/" + modelData.icon + ".svg"
                                tint: AppTheme.colors.textPrimary
                            }
                            StyledText {
                                objectName: "menuLabel_" + modelData.name
                                text: Lt.text(modelData.key)
                                pixelSize: ScreenUtil.sp(14)
                                color: AppTheme.colors.textPrimary
                            }
                        }
                        MouseArea {
                            width: card.width - 32
                            height: parent.height
                            onClicked: {
                                menu.open = false
                                if (modelData.name === "createGroup")
                                    centre.createGroupChat()
                                else
                                    centre._handleCreateConversation()
                            }
                        }
                    }
                }
            }
        }
    }

}

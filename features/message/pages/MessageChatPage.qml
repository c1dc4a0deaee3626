import QtQuick
import App

// "/home/message/messageChatPage": the chat with one user ("userID") or one group ("groupID"):
// the header with the VIP or official mark and the peer's UID (or the group's member count), the
// group's announcement, the messages with a long-press menu, and the input (or, once the user is
// out of the group, a notice in its place).
BasePage {
    id: page

    property var routeParameters: ({})
    readonly property alias ctl: chat
    property int menuRow: -1

    objectName: "messageChatPage"

    MessageChatController { id: chat }

    Component.onCompleted: chat.start(page.routeParameters.userID || "", page.routeParameters.groupID || "")

    // The VIP desk's staff member over a desk answer in its one-to-one chat; "" keeps the standard line.
    function _vipMessageRowMessageSenderNameBuilder(row) {
        return chat.isGroup ? "" : (row.vipName || "")
    }

    appBar: Component {
        CommonAppBar {
            toolbarHeight: 54
            action: Component {
                Row {
                    visible: chat.showActions
                    spacing: 12
                    CustomInkWell {
                        objectName: "chatShare"
                        visible: chat.isGroup
                        width: 20
                        height: 20
                        onTap: chat.generateInviteLink()
                        ThemedImage {
                            anchors.fill: parent
                            source: "assets/image/svg/icon_nav_share.svg"
                            tint: AppTheme.colors.textPrimary
                        }
                    }
                    CustomInkWell {
                        objectName: "chatSettings"
                        width: 20
                        height: 20
                        onTap: chat.openProfile()
                        ThemedImage {
                            anchors.fill: parent
                            source: "assets/ravu_images/message/settings.svg"
                            tint: AppTheme.colors.textPrimary
                        }
                    }
                }
            }
            titleWidget: Component {
                Column {
                    spacing: 2
                    StyledText {
                        objectName: "chatTitle"
                        anchors.horizontalCenter: parent.horizontalCenter
                        width: Math.min(implicitWidth, ScreenUtil.screenWidth - 140)
                        text: chat.title
                        weight: "bold"
                        pixelSize: 16
                        elide: Text.ElideRight
                        color: AppTheme.colors.textPrimary
                    }
                    Row {
                        anchors.horizontalCenter: parent.horizontalCenter
                        spacing: 4
                        VipOfficialBadge {
                            objectName: "chatVipBadge"
                            visible: chat.vipBadge
                            type: "vip"
                        }
                        VipOfficialBadge {
                            objectName: "chatOfficialBadge"
                            visible: chat.officialBadge
                            type: "official"
                        }
                        StyledText {
                            objectName: "chatSubtitle"
                            visible: text.length > 0
                            anchors.verticalCenter: parent.verticalCenter
                            text: chat.subtitle
                            pixelSize: 12
                            color: AppTheme.colors.textTertiary
                        }
                        CustomInkWell {
                            objectName: "copyUid"
                            visible: chat.showUid
                            width: 14
                            height: 14
                            anchors.verticalCenter: parent.verticalCenter
                            onTap: chat.copyUid()
                            ThemedImage {
                                anchors.fill: parent
                                source: "assets/images/message/icon_copy.svg"
                                tint: AppTheme.colors.textTertiary
                            }
                        }
                    }
                }
            }
        }
    }

    Rectangle {
        id: announcementBar
        objectName: "announcementBar"
        visible: chat.announcementShown
        z: 2
        width: parent.width
        height: visible ? 32 : 0
        color: AppTheme.colors.bgCommonSecondary
        MouseArea {
            anchors.fill: parent
            onClicked: chat.showNotificationDialogBox()
        }
        Row {
            x: 10
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width - 20
            spacing: 6
            ThemedImage {
                width: 20
                height: 20
                source: "assets/images/message/icon_speaker.svg"
            }
            StyledText {
                objectName: "announcementText"
                width: parent.width - 26
                anchors.verticalCenter: parent.verticalCenter
                text: chat.announcement
                pixelSize: 12
                elide: Text.ElideRight
                color: AppTheme.colors.paletteYellow
            }
        }
    }

    ListView {
        id: messages
        objectName: "chatMessages"
        anchors.top: announcementBar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: inputArea.top
        clip: true
        spacing: 12
        topMargin: 12
        bottomMargin: 12
        model: chat.messages
        onCountChanged: Qt.callLater(() => messages.positionViewAtEnd())
        onContentYChanged: if (atYBeginning && count > 0 && chat.hasMoreHistory) chat.loadMore()

        delegate: Item {
            id: bubbleRow
            required property var item
            required property int index
            objectName: "chatMessage_" + index
            width: messages.width
            height: item.tips || item.revoked ? tip.implicitHeight + 4
                                              : Math.max(36, bubble.y + bubble.height + (translationBox.visible ? translationBox.height + 6 : 0))

            StyledText {
                id: tip
                visible: bubbleRow.item.tips || bubbleRow.item.revoked
                anchors.horizontalCenter: parent.horizontalCenter
                text: bubbleRow.item.revoked ? (bubbleRow.item.isSelf ? Lt.text("chat_message_recalled_by_you") : Lt.message("chat_message_recalled_by", [bubbleRow.item.name]))
                                             : bubbleRow.item.text
                pixelSize: ScreenUtil.sp(12)
                color: AppTheme.colors.textTertiary
            }

            Rectangle {
                id: avatar
                visible: !tip.visible
                x: bubbleRow.item.isSelf ? parent.width - 16 - width : 16
                width: 36
                height: 36
                radius: 18
                color: AppTheme.colors.bgCommonSecondary
                StyledText {
                    anchors.centerIn: parent
                    visible: !vipAvatar.visible
                    text: (bubbleRow.item.name || "?").substring(0, 1).toUpperCase()
                    pixelSize: ScreenUtil.sp(14)
                    color: AppTheme.colors.textSecondary
                }
                // The VIP desk's staff member who wrote the message; a tap on it does nothing.
                NetImageWidget {
                    id: vipAvatar
                    objectName: "chatVipAvatar"
                    visible: (bubbleRow.item.vipAvatar || "") !== ""
                    anchors.fill: parent
                    url: bubbleRow.item.vipAvatar || ""
                    radius: 18
                    MouseArea { anchors.fill: parent }
                }
            }
            // Group rows name their sender; in the VIP desk's chat the staff member who answered is named.
            StyledText {
                id: nameLine
                objectName: "chatSenderName"
                readonly property string staffName: page._vipMessageRowMessageSenderNameBuilder(bubbleRow.item)
                readonly property bool staff: staffName !== ""
                visible: !tip.visible && !bubbleRow.item.isSelf && (chat.isGroup || staff)
                height: visible ? implicitHeight : 0
                x: avatar.x + avatar.width + 8
                width: staff ? Math.min(implicitWidth, ScreenUtil.screenWidth / 2) : implicitWidth
                text: staff ? staffName : bubbleRow.item.name
                pixelSize: 12
                lineHeightMode: Text.FixedHeight
                lineHeight: pixelSize
                maximumLineCount: 1
                elide: Text.ElideRight
                color: !staff ? AppTheme.colors.textTertiary : AppTheme.isDarkMode ? "#B0B0B0" : "#666666"
            }
            Rectangle {
                id: bubble
                objectName: "chatBubble"
                visible: !tip.visible
                y: nameLine.height + (nameLine.staff && nameLine.visible ? 6 : 2)
                x: bubbleRow.item.isSelf ? avatar.x - 8 - width : avatar.x + avatar.width + 8
                width: bubbleRow.item.elemType === 1 ? Math.min(body.implicitWidth + 24, messages.width * 0.68) : 160
                height: bubbleRow.item.elemType === 1 ? body.implicitHeight + 20 : 120
                radius: 10
                // The chat's own dark bubbles; the light theme keeps the standard fills.
                color: AppTheme.isDarkMode ? (bubbleRow.item.isSelf ? "#1F2023" : "#000000")
                                           : bubbleRow.item.isSelf ? AppTheme.colors.brandBg : AppTheme.colors.bgCommonSecondary
                border.width: AppTheme.isDarkMode ? 1 : 0
                border.color: "#1F2023"
                StyledText {
                    id: body
                    objectName: "chatBubbleText"
                    visible: bubbleRow.item.elemType === 1
                    x: 12
                    y: 10
                    width: Math.min(implicitWidth, messages.width * 0.68 - 24)
                    // Web addresses become links (the rest stays escaped text); a tap goes to the router.
                    readonly property string linked: chat.linkedText(bubbleRow.item.text || "")
                    readonly property bool hasLink: linked.indexOf("<a href=") >= 0
                    text: hasLink ? SafeMarkup.withWebLinks(linked) : bubbleRow.item.text
                    textFormat: hasLink ? Text.StyledText : Text.PlainText
                    wrapMode: Text.Wrap
                    pixelSize: ScreenUtil.sp(14)
                    color: AppTheme.colors.textPrimary
                    linkColor: "#00BDDE"
                    onLinkActivated: link => chat.openLink(link)
                }
                NetImageWidget {
                    visible: bubbleRow.item.elemType === 3 || bubbleRow.item.elemType === 5
                    anchors.fill: parent
                    url: bubbleRow.item.mediaUrl
                    radius: 10
                }
                StyledText {
                    visible: bubbleRow.item.elemType === 5
                    anchors.centerIn: parent
                    text: "▶"
                    pixelSize: ScreenUtil.sp(24)
                    color: AppTheme.colors.textWhiteFixed
                }
                StyledText {
                    visible: bubbleRow.item.elemType !== 1 && bubbleRow.item.elemType !== 3 && bubbleRow.item.elemType !== 5
                    anchors.centerIn: parent
                    text: "[Message]"
                    pixelSize: ScreenUtil.sp(13)
                    color: AppTheme.colors.textSecondary
                }
                // Over the whole bubble for the long press; a tap on a link still reaches the link.
                MouseArea {
                    anchors.fill: parent
                    cursorShape: body.visible && body.hasLink && body.linkAt(mouseX - body.x, mouseY - body.y) !== "" ? Qt.PointingHandCursor : Qt.ArrowCursor
                    hoverEnabled: body.visible && body.hasLink
                    onClicked: mouse => {
                        const link = body.visible ? body.linkAt(mouse.x - body.x, mouse.y - body.y) : ""
                        if (link !== "")
                            chat.openLink(link)
                    }
                    onPressAndHold: {
                        page.menuRow = bubbleRow.index
                        messageMenu.entries = chat.menuFor(bubbleRow.index)
                        messageMenu.visible = messageMenu.entries.length > 0
                    }
                }
            }
            // The translation under a message: a box (10/8 inside, radius 5) holding the text, a spinning
            // circle while it is asked for, or the error icon and "Translation failed". The light theme
            // takes the fixed black-on-grey box; on the dark page that black would not show.
            Rectangle {
                id: translationBox
                objectName: "translationBox"
                readonly property string phase: bubbleRow.item.translationState || ""
                // The look the plug-in holds; the dark theme keeps its own fills unless the kit set some.
                readonly property var look: visible ? chat.translationBoxStyle() : ({})
                readonly property real fontSize: look.fontSize || 14
                visible: !tip.visible && phase.length > 0
                y: bubble.y + bubble.height + 6
                x: bubbleRow.item.isSelf ? bubble.x + bubble.width - width : bubble.x
                width: Math.min(translationRow.implicitWidth + 2 * (look.paddingH || 0), messages.width * 0.68)
                height: translationRow.implicitHeight + 2 * (look.paddingV || 0)
                radius: look.radius || 0
                color: AppTheme.isDarkMode && !look.styled ? AppTheme.colors.blackWhiteA8 : (look.color || "transparent")
                Row {
                    id: translationRow
                    x: translationBox.look.paddingH || 0
                    y: translationBox.look.paddingV || 0
                    spacing: 6
                    CircularProgressIndicator {
                        objectName: "translationPending"
                        visible: translationBox.phase !== "done" && translationBox.phase !== "failed"
                        anchors.verticalCenter: parent.verticalCenter
                        size: Math.max(12, Math.min(24, translationBox.fontSize))
                        lineWidth: 2
                    }
                    ThemedImage {
                        objectName: "translationFailedIcon"
                        visible: translationBox.phase === "failed"
                        anchors.verticalCenter: parent.verticalCenter
                        width: translationBox.fontSize
                        height: translationBox.fontSize
                        source: "assets/images/common/ic_tips_error.svg"
                    }
                    StyledText {
                        id: translationText
                        objectName: "translationText"
                        visible: translationBox.phase === "done" || translationBox.phase === "failed"
                        width: Math.min(implicitWidth, messages.width * 0.68 - 2 * (translationBox.look.paddingH || 0)
                                                       - (translationBox.phase === "failed" ? translationBox.fontSize + 6 : 0))
                        wrapMode: Text.Wrap
                        textFormat: Text.PlainText
                        text: translationBox.phase === "done" ? bubbleRow.item.translation : "Translation failed"
                        pixelSize: translationBox.fontSize
                        color: AppTheme.isDarkMode && !translationBox.look.styled ? AppTheme.colors.textPrimary
                                                                                  : (translationBox.look.textColor || AppTheme.colors.textPrimary)
                    }
                }
            }
            StyledText {
                objectName: "chatMessageState"
                visible: !tip.visible && (bubbleRow.item.failed || bubbleRow.item.sending)
                anchors.verticalCenter: bubble.verticalCenter
                x: bubble.x - width - 6
                text: bubbleRow.item.failed ? "!" : "…"
                pixelSize: ScreenUtil.sp(14)
                color: bubbleRow.item.failed ? AppTheme.colors.errorColor : AppTheme.colors.textTertiary
            }
        }
    }

    Rectangle {
        id: inputArea
        objectName: chat.leftGroup ? "removedNotice" : "chatInput"
        anchors.bottom: parent.bottom
        width: parent.width
        height: chat.leftGroup ? notice.implicitHeight + 32 : 56
        color: AppTheme.colors.bgCommonSecondary

        StyledText {
            id: notice
            visible: chat.leftGroup
            anchors.centerIn: parent
            width: parent.width - 32
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: chat.removedNotice
            pixelSize: ScreenUtil.sp(14)
            color: AppTheme.colors.textSecondary
        }

        Row {
            visible: !chat.leftGroup
            x: 12
            anchors.verticalCenter: parent.verticalCenter
            spacing: 8
            CustomInkWell {
                objectName: "chatAttach"
                width: 30
                height: 38
                onTap: {
                    if (pickerLoader.status === Loader.Ready)
                        pickerLoader.item.open()
                    else if (pickerLoader.status === Loader.Error)
                        chat.pickerFailed("the picker did not load")
                    else
                        pickerLoader.active = true
                }
                StyledText {
                    anchors.centerIn: parent
                    text: "+"
                    weight: "medium"
                    pixelSize: ScreenUtil.sp(24)
                    color: AppTheme.colors.textPrimary
                }
            }
            Rectangle {
                width: inputArea.width - 24 - 16 - send.width - 30
                height: 38
                radius: 19
                // The input's own fill, so the box stands out from the bar in the dark theme too.
                color: AppTheme.colors.inputBackground
                TextInput {
                    id: field
                    objectName: "chatField"
                    anchors.fill: parent
                    anchors.leftMargin: 14
                    anchors.rightMargin: 14
                    verticalAlignment: TextInput.AlignVCenter
                    clip: true
                    font.family: AppTheme.fontFamily
                    font.pointSize: ScreenUtil.spFont(14)
                    color: AppTheme.colors.textPrimary
                    onAccepted: sendButton.sendNow()
                }
            }
            Rectangle {
                id: send
                objectName: "chatSend"
                width: 64
                height: 38
                radius: 19
                color: field.text.trim().length > 0 ? AppTheme.colors.btnPrimary : AppTheme.colors.btnPrimaryDisabled
                StyledText {
                    anchors.centerIn: parent
                    text: Lt.text("send")
                    weight: "medium"
                    pixelSize: ScreenUtil.sp(14)
                    color: field.text.trim().length > 0 ? AppTheme.colors.textOnBtn : AppTheme.colors.btnNormalTextDisabled
                }
                MouseArea {
                    id: sendButton
                    anchors.fill: parent
                    function sendNow() {
                        if (field.text.trim().length === 0)
                            return
                        chat.send(field.text)
                        field.text = ""
                    }
                    onClicked: sendNow()
                }
            }
        }
    }

    // The message's long-press menu, as a sheet over the whole window: the app bar is dimmed and
    // out of reach while it is up.
    Rectangle {
        id: messageMenu
        objectName: "messageMenu"
        property var entries: []
        parent: page.Window.contentItem ? page.Window.contentItem : page
        visible: false
        z: 1000
        anchors.fill: parent
        color: AppTheme.colors.paletteBlackA40
        CustomMessageMenu {
            anchors.fill: parent
            options: messageMenu.entries.map(e => ({ "id": e, "label": e === "copy" ? Lt.text("copy") : e === "translate" ? Lt.text("chat_menu_translate")
                                                                       : e === "recall" ? Lt.text("chat_menu_recall") : Lt.text("delete") }))
            onDismissed: messageMenu.visible = false
            onPicked: id => {
                if (id === "copy") chat.copyText(page.menuRow)
                else if (id === "translate") chat.translate(page.menuRow)
                else if (id === "recall") chat.recall(page.menuRow)
                else chat.remove(page.menuRow)
            }
        }
    }

    // Pictures and videos from a file dialog, made only when asked for. It loads as a file of its own,
    // so a picker that cannot load is reported instead of taking this page with it.
    Loader {
        id: pickerLoader
        objectName: "mediaPickerLoader"
        active: false
        source: Qt.resolvedUrl("../widgets/MediaFileDialog.qml")
        onStatusChanged: if (status === Loader.Error) chat.pickerFailed("the picker did not load")
        onLoaded: {
            item.picked.connect(files => chat.sendFiles(files))
            item.failed.connect(reason => chat.pickerFailed(reason))
            item.startFolder = chat.mediaFolder()
            item.open()
        }
    }
}

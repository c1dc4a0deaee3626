import QtQuick
import App

// One conversation of the message centre: avatar with its unread mark, name with the VIP or
// official badge, the last message and its time; swiping left reveals mute, pin and delete
// (not for the customer-service chats).
Item {
    id: root

    property var row: ({})
    property int rowIndex: 0
    property real revealed: 0
    readonly property real paneWidth: width * 0.66
    signal tapped()
    /// The actions were revealed whole; a press on the row (the page closes other rows' actions).
    signal opened()
    signal pressed()
    signal muteTapped()
    signal pinTapped()
    signal deleteTapped()

    objectName: "conversationItem_" + root.rowIndex
    width: parent ? parent.width : 0
    height: 72
    clip: true

    function close() { root.revealed = 0 }
    Behavior on revealed { enabled: !drag.pressed; NumberAnimation { duration: 150 } }

    // The actions behind the sliding row.
    Row {
        objectName: "conversationActions"
        anchors.right: parent.right
        height: parent.height
        visible: root.row.swipeable === true && root.revealed > 0
        Repeater {
            model: [
                { "name": "mute", "text": root.row.muted ? Lt.text("chat_swipe_unmute") : Lt.text("chat_swipe_mute"),
                  "bg": root.row.muted ? "#2605C28C" : "#FFFECA39",
                  "fg": root.row.muted ? "#FF05C28C" : AppTheme.colors.textWhiteFixed },
                { "name": "pin", "text": root.row.pinned ? Lt.text("chat_swipe_unpin") : Lt.text("chat_swipe_pin"),
                  "bg": root.row.pinned ? "#FF05C28C" : "#FF1A82FF",
                  "fg": AppTheme.colors.textWhiteFixed },
                { "name": "delete", "text": Lt.text("delete"), "bg": "#FFFC495C", "fg": AppTheme.colors.textWhiteFixed }
            ]
            delegate: Rectangle {
                required property var modelData
                objectName: "conversationAction_" + modelData.name
                width: root.paneWidth / 3
                height: root.height
                color: modelData.bg
                StyledText {
                    anchors.centerIn: parent
                    width: parent.width - 8
                    horizontalAlignment: Text.AlignHCenter
                    text: modelData.text
                    color: modelData.fg
                    pixelSize: ScreenUtil.sp(13)
                    wrapMode: Text.Wrap
                    maximumLineCount: 2
                }
                MouseArea {
                    anchors.fill: parent
                    // Delete asks first: its actions close once it is confirmed.
                    onClicked: {
                        if (modelData.name === "mute") { root.close(); root.muteTapped() }
                        else if (modelData.name === "pin") { root.close(); root.pinTapped() }
                        else root.deleteTapped()
                    }
                }
            }
        }
    }

    Rectangle {
        id: face
        objectName: "conversationRow"
        x: -root.revealed
        width: root.width
        height: root.height
        // The desks' tints hold in both themes.
        color: root.row.vip ? "#0DFE9722" : root.row.customerService ? "#0D00BDDE" : AppTheme.colors.bgCommonPrimary

        Item {
            id: avatar
            x: 16
            anchors.verticalCenter: parent.verticalCenter
            width: 44
            height: 44
            // Without a picture: a group shows its icon on the placeholder colour, a person a
            // smaller plain circle of that colour.
            Rectangle {
                objectName: "conversationPlaceholder"
                anchors.centerIn: parent
                width: root.row.group ? parent.width : 36
                height: width
                radius: root.row.group ? 8 : width / 2
                color: AppTheme.colors.bg2
                visible: !(root.row.faceUrl && root.row.faceUrl.length > 0)
                ThemedImage {
                    anchors.fill: parent
                    visible: root.row.group === true
                    source: AppThemeData.asset("assets/images/message/icon_group.svg")
                }
            }
            NetImageWidget {
                anchors.fill: parent
                visible: root.row.faceUrl && root.row.faceUrl.length > 0
                url: root.row.faceUrl || ""
                radius: root.row.group ? 8 : 22
            }
            Rectangle {
                objectName: "conversationBadge"
                visible: root.row.unread > 0 && !root.row.muted
                anchors.top: parent.top
                anchors.topMargin: -4
                x: parent.width + (root.row.badgeOverhang || 4) - width
                height: 16
                width: Math.max(16, badgeText.implicitWidth + 8)
                radius: 8
                color: "#FFFC495C"
                StyledText {
                    id: badgeText
                    anchors.centerIn: parent
                    text: root.row.badge || ""
                    pixelSize: ScreenUtil.sp(10)
                    color: AppTheme.colors.textWhiteFixed
                }
            }
            Rectangle {
                objectName: "conversationMutedDot"
                visible: root.row.unread > 0 && root.row.muted === true
                anchors.top: parent.top
                anchors.right: parent.right
                width: 8
                height: 8
                radius: 4
                color: AppTheme.colors.paletteRed
            }
        }

        Column {
            anchors.left: avatar.right
            anchors.leftMargin: 12
            anchors.right: parent.right
            anchors.rightMargin: 16
            anchors.verticalCenter: parent.verticalCenter
            spacing: 4
            Item {
                width: parent.width
                height: titleLine.height
                Row {
                    id: titleLine
                    spacing: 4
                    VipOfficialBadge {
                        visible: root.row.vip === true || root.row.official === true
                        type: root.row.vip ? "vip" : "official"
                        anchors.verticalCenter: parent.verticalCenter
                    }
                    StyledText {
                        objectName: "conversationName"
                        width: Math.min(implicitWidth, titleLine.parent.width - lineEnd.width - 8
                                        - (root.row.muted === true ? 18 : 0)
                                        - (root.row.vip === true || root.row.official === true ? 64 : 0))
                        text: root.row.name || ""
                        weight: "medium"
                        pixelSize: ScreenUtil.sp(15)
                        elide: Text.ElideRight
                        color: AppTheme.colors.textPrimary
                    }
                    ThemedImage {
                        visible: root.row.muted === true
                        anchors.verticalCenter: parent.verticalCenter
                        width: 14
                        height: 14
                        source: "assets/images/message/icon_bell_slash.svg"
                        tint: AppTheme.colors.textTertiary
                    }
                }
                // The line's right end: the thumbtack when pinned, then a chevron.
                Row {
                    id: lineEnd
                    anchors.right: parent.right
                    anchors.verticalCenter: titleLine.verticalCenter
                    spacing: 4
                    ThemedImage {
                        objectName: "conversationPinned"
                        visible: root.row.pinned === true
                        anchors.verticalCenter: parent.verticalCenter
                        width: 14
                        height: 14
                        source: "assets/images/message/icon_thumbtack.svg"
                        tint: AppTheme.colors.textTertiary
                    }
                    ThemedImage {
                        objectName: "conversationChevron"
                        anchors.verticalCenter: parent.verticalCenter
                        width: 12
                        height: 12
                        source: "assets/images/icon_arrow_right.svg"
                        tint: AppTheme.colors.textTertiary
                    }
                }
            }
            Item {
                width: parent.width
                height: lastLine.implicitHeight
                // "[@me] " / "[@all] " in cyan, then the message in grey, on one line.
                StyledText {
                    id: atLine
                    objectName: "conversationAtText"
                    anchors.left: parent.left
                    width: Math.min(implicitWidth, time.x - 8)
                    elide: Text.ElideRight
                    text: root.row.atText || ""
                    pixelSize: ScreenUtil.sp(13)
                    color: "#FF00D9FF"
                }
                StyledText {
                    id: lastLine
                    objectName: "conversationLastMessage"
                    anchors.left: atLine.right
                    anchors.right: time.left
                    anchors.rightMargin: 8
                    textFormat: Text.PlainText
                    text: root.row.lastMessage || ""
                    pixelSize: ScreenUtil.sp(13)
                    elide: Text.ElideRight
                    color: AppTheme.colors.textSecondary
                }
                StyledText {
                    id: time
                    objectName: "conversationTime"
                    anchors.right: parent.right
                    text: root.row.time || ""
                    pixelSize: ScreenUtil.sp(11)
                    color: AppTheme.colors.textTertiary
                }
            }
        }
        MouseArea {
            id: drag
            anchors.fill: parent
            property real startX: 0
            property real startRevealed: 0
            property bool moved: false
            onPressed: (mouse) => { startX = mouse.x + face.x; startRevealed = root.revealed; moved = false; root.pressed() }
            onPositionChanged: (mouse) => {
                if (root.row.swipeable !== true)
                    return
                const dx = (mouse.x + face.x) - startX
                if (Math.abs(dx) > 6)
                    moved = true
                root.revealed = Math.max(0, Math.min(root.paneWidth, startRevealed - dx))
            }
            onReleased: {
                if (!moved) {
                    if (root.revealed > 0) root.close()
                    else root.tapped()
                    return
                }
                const open = root.revealed > root.paneWidth * 0.1
                root.revealed = open ? root.paneWidth : 0
                if (open)
                    root.opened()
            }
        }
    }
}

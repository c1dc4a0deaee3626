import QtQuick
import App

// A group's current announcement: who set it and when (in UTC), and its text with web and e-mail
// addresses as links, which open outside the app.
BasePage {
    id: page

    property string groupID
    readonly property alias ctl: announcement

    objectName: "groupAnnouncementPage"

    GroupAnnouncementPageState { id: announcement }

    Component.onCompleted: announcement.start(page.groupID)

    appBar: Component {
        CommonAppBar {
            title: Lt.text("im_text_6")
        }
    }

    StyledText {
        objectName: "noAnnouncement"
        visible: !announcement.hasRecord
        anchors.centerIn: parent
        text: Lt.text("im_no_announcement")
        pixelSize: 16
        color: AppTheme.colors.textSecondary
    }

    Item {
        objectName: "announcementRecord"
        visible: announcement.hasRecord
        anchors.fill: parent
        anchors.margins: 16
        Row {
            id: author
            spacing: 8
            Rectangle {
                objectName: "announcementAvatar"
                width: 40
                height: 40
                radius: 20
                color: AppTheme.colors.bg2
                NetImageWidget {
                    visible: announcement.avatarUrl.length > 0
                    anchors.fill: parent
                    url: announcement.avatarUrl
                    radius: 20
                }
            }
            Column {
                anchors.verticalCenter: parent.verticalCenter
                spacing: 2
                StyledText {
                    objectName: "announcementAuthor"
                    text: announcement.nickname
                    weight: "medium"
                    pixelSize: 14
                    color: AppTheme.colors.textPrimary
                }
                StyledText {
                    objectName: "announcementTime"
                    text: announcement.timeText
                    weight: "medium"
                    pixelSize: 12
                    color: AppTheme.colors.textSecondary
                }
            }
        }
        TextEdit {
            objectName: "announcementText"
            anchors.top: author.bottom
            anchors.topMargin: 20
            width: parent.width
            readOnly: true
            selectByMouse: true
            wrapMode: TextEdit.Wrap
            textFormat: TextEdit.RichText
            text: SafeMarkup.withWebLinks(announcement.richText)
            font.family: AppTheme.fontFamily
            font.weight: Font.Medium
            font.pointSize: ScreenUtil.pxFont(14)
            color: AppTheme.colors.textPrimary
            onLinkActivated: link => announcement.openUrl(link)
        }
    }
}

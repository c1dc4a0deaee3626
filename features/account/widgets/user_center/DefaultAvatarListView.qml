import QtQuick
import App
import App.features.account

// The six default pictures in two rows of three, spread across the width.
Column {
    id: root

    property var avatars: []
    property string selectedAvatar

    signal selected(string imageUrl)

    objectName: "defaultAvatarListView"
    spacing: ScreenUtil.h(20)

    StyledText {
        width: parent.width
        wrapMode: Text.Wrap
        text: Lt.text("tips_choose_profile")
        color: AppTheme.colors.textSecondary
    }
    Grid {
        width: parent.width
        columns: 3
        rowSpacing: ScreenUtil.h(20)
        columnSpacing: (width - 3 * ScreenUtil.w(60)) / 2
        Repeater {
            model: root.avatars
            AvatarImageView {
                required property string modelData
                required property int index
                objectName: "defaultAvatar" + index
                imageUrl: modelData
                selectedAvatar: root.selectedAvatar
                onTap: (url) => root.selected(url)
            }
        }
    }
}

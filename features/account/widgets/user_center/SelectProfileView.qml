import QtQuick
import App
import App.features.account

// The avatar picker: six default pictures, or an own picture from the camera or album cut to a
// square in our cropper (the circle shows what others see). Confirm hands the choice of the tab
// shown to the edit-profile controller.
Rectangle {
    id: root

    property string routeName
    readonly property alias tabIndex: viewState.tabIndex
    readonly property alias selectedDefaultAvatar: viewState.selectedDefaultAvatar
    readonly property alias uploadedImagePath: viewState.uploadedImagePath
    readonly property alias canConfirm: viewState.canConfirm
    readonly property bool cropping: upload.cropping

    objectName: "selectProfileView"
    width: parent ? parent.width : 375
    height: parent ? parent.height : 450
    color: AppTheme.colors.bgPopup

    SelectProfileViewState { id: viewState }

    Row {
        id: tabs
        x: ScreenUtil.w(16)
        spacing: ScreenUtil.w(24)
        height: ScreenUtil.h(36)
        Repeater {
            id: tabRepeater
            model: ["tab_default", "upload"]
            Column {
                id: tab
                required property string modelData
                required property int index
                objectName: "selectProfileTab" + index
                spacing: ScreenUtil.h(4)
                StyledText {
                    text: Lt.text(tab.modelData)
                    weight: viewState.tabIndex === tab.index ? "semiBold" : "regular"
                    color: viewState.tabIndex === tab.index ? AppTheme.colors.textPrimary : AppTheme.colors.textSecondary
                }
                Item { width: ScreenUtil.w(16); height: ScreenUtil.h(3) }
                TapHandler { onTapped: viewState.tabIndex = tab.index }
            }
        }
    }

    // The selection's underline moves to the tab shown in 100 ms, with the pages.
    Rectangle {
        objectName: "selectProfileTabIndicator"
        readonly property Item selectedTab: tabRepeater.count > viewState.tabIndex ? tabRepeater.itemAt(viewState.tabIndex) : null
        x: tabs.x + (selectedTab ? selectedTab.x + (selectedTab.width - width) / 2 : 0)
        y: tabs.y + (selectedTab ? selectedTab.y + selectedTab.height - height : 0)
        width: ScreenUtil.w(16)
        height: ScreenUtil.h(3)
        radius: height / 2
        color: AppTheme.colors.textPrimary
        Behavior on x { NumberAnimation { duration: 100; easing.type: Easing.Linear } }
    }

    // The two tabs side by side: a tab change slides them in 100 ms, linearly.
    property real pagePosition: viewState.tabIndex
    Behavior on pagePosition { NumberAnimation { duration: 100; easing.type: Easing.Linear } }
    clip: true

    DefaultAvatarListView {
        visible: root.pagePosition < 1
        anchors.top: tabs.bottom
        anchors.topMargin: ScreenUtil.h(16)
        x: ScreenUtil.w(16) - root.pagePosition * root.width
        width: parent.width - ScreenUtil.w(32)
        avatars: viewState.defaultAvatars
        selectedAvatar: viewState.selectedDefaultAvatar
        onSelected: (url) => viewState.selectedDefaultAvatar = url
    }

    UploadAvatarView {
        id: upload
        visible: root.pagePosition > 0
        anchors.top: tabs.bottom
        anchors.topMargin: ScreenUtil.h(16)
        anchors.bottom: confirm.top
        anchors.bottomMargin: ScreenUtil.h(8)
        x: ScreenUtil.w(16) + (1 - root.pagePosition) * root.width
        width: parent.width - ScreenUtil.w(32)
        imagePath: viewState.uploadedImagePath
        onImageCropped: (path) => viewState.uploadedImagePath = path
    }

    AuthButton {
        id: confirm
        objectName: "selectProfileConfirm"
        anchors.bottom: parent.bottom
        anchors.bottomMargin: ScreenUtil.h(16)
        x: ScreenUtil.w(16)
        width: parent.width - ScreenUtil.w(32)
        visible: !root.cropping
        text: Lt.text("confirm")
        active: viewState.canConfirm
        onPressed: viewState.confirm()
    }
}

import QtQuick
import App

// The filter sheet of the invite lists: one section of chips per filter, Reset and Confirm.
// Confirm closes with the edited filters; any other close answers nothing.
Item {
    id: root
    property var filters: []
    property var edited: JSON.parse(JSON.stringify(filters))

    // Set by the bottom-sheet opener.
    property bool enableDrag: true
    property bool isScrollControlled: false
    property color backgroundColor: "transparent"

    objectName: "inviteFilterBottomDialog"
    width: ScreenUtil.screenWidth
    height: ScreenUtil.screenHeight * 0.9

    function select(section, id, name) {
        const copy = JSON.parse(JSON.stringify(root.edited))
        copy[section].selectedId = id
        copy[section].selectedName = name
        root.edited = copy
    }

    Rectangle {
        anchors.fill: parent
        radius: 12
        color: AppTheme.colors.bgPopup
        MouseArea { anchors.fill: parent }
    }
    Item {
        id: head
        width: parent.width
        height: 56
        StyledText {
            anchors.centerIn: parent
            text: Lt.text("screen")
            weight: "medium"
            pixelSize: ScreenUtil.sp(16)
            color: AppTheme.colors.textPrimary
        }
        CustomInkWell {
            objectName: "filterClose"
            anchors.right: parent.right
            width: 56
            height: 56
            onTap: Router.closeBottomSheet()
            ThemedImage { anchors.centerIn: parent; width: 24; height: 24; source: "assets/images/icon_close_dialog.svg"; tint: AppTheme.colors.textPrimary }
        }
    }
    Flickable {
        anchors.top: head.bottom
        anchors.bottom: buttons.top
        width: parent.width
        contentHeight: sections.height
        clip: true
        Column {
            id: sections
            x: 16
            width: parent.width - 32
            spacing: 20
            Repeater {
                model: root.edited
                Column {
                    id: section
                    required property var modelData
                    required property int index
                    objectName: "filterSection_" + index
                    width: sections.width
                    spacing: 12
                    StyledText { text: section.modelData.title; weight: "medium"; pixelSize: ScreenUtil.sp(14); color: AppTheme.colors.textPrimary }
                    Grid {
                        columns: 3
                        columnSpacing: 8
                        rowSpacing: 8
                        Repeater {
                            model: section.modelData.list
                            Rectangle {
                                required property var modelData
                                readonly property bool selected: modelData.id === (section.modelData.selectedId === undefined ? -1 : section.modelData.selectedId)
                                objectName: "filterChip_" + section.index + "_" + modelData.id
                                width: (sections.width - 16) / 3
                                height: 36
                                radius: 6
                                color: selected ? AppTheme.colors.primaryBg : AppTheme.colors.bgCommonSecondary
                                border.width: selected ? 1 : 0
                                border.color: AppTheme.colors.btnPrimary
                                StyledText {
                                    anchors.centerIn: parent
                                    width: parent.width - 8
                                    horizontalAlignment: Text.AlignHCenter
                                    elide: Text.ElideRight
                                    text: modelData.name
                                    pixelSize: ScreenUtil.sp(12)
                                    color: parent.selected ? AppTheme.colors.btnPrimary : AppTheme.colors.textPrimary
                                }
                                CustomInkWell {
                                    anchors.fill: parent
                                    onTap: root.select(section.index, modelData.id, modelData.name)
                                }
                            }
                        }
                    }
                }
            }
        }
    }
    Row {
        id: buttons
        x: 16
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 16 + ScreenUtil.bottomSafeInset
        width: parent.width - 32
        spacing: 12
        XTextButton {
            objectName: "filterReset"
            width: (parent.width - 12) / 2
            height: 44
            outlined: true
            onPressed: {
                const copy = JSON.parse(JSON.stringify(root.edited))
                for (let i = 0; i < copy.length; ++i) {
                    copy[i].selectedId = -1
                    copy[i].selectedName = ""
                }
                root.edited = copy
            }
            StyledText { text: Lt.text("reset"); weight: "medium"; color: AppTheme.colors.textPrimary }
        }
        XTextButton {
            backgroundColor: AppTheme.colors.btnPrimary
            objectName: "filterConfirm"
            width: (parent.width - 12) / 2
            height: 44
            onPressed: Router.closeBottomSheet(root.edited)
            StyledText { text: Lt.text("confirm"); weight: "medium"; color: AppTheme.colors.textOnBtn }
        }
    }
}

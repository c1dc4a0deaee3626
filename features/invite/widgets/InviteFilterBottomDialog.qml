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
    height: ScreenUtil.screenHeight

    // An absent id counts as -1 (no particular choice), on items and on the section alike.
    function idOf(value) { return value === undefined || value === null ? -1 : value }

    function select(section, id, name) {
        const copy = JSON.parse(JSON.stringify(root.edited))
        copy[section].selectedId = id
        copy[section].selectedName = name === undefined || name === null ? "" : name
        root.edited = copy
    }

    Rectangle {
        anchors.fill: parent
        radius: ScreenUtil.r(12)
        color: AppTheme.colors.bgPopup
        MouseArea { anchors.fill: parent }
    }
    Item {
        id: head
        width: parent.width
        height: ScreenUtil.h(56)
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
            width: ScreenUtil.w(56)
            height: ScreenUtil.w(56)
            onTap: Router.closeBottomSheet()
            ThemedImage { anchors.centerIn: parent; width: ScreenUtil.w(24); height: ScreenUtil.w(24); source: "assets/images/icon_close_dialog.svg"; tint: AppTheme.colors.textPrimary }
        }
    }
    // Sections and buttons scroll as one.
    Flickable {
        objectName: "filterScroll"
        anchors.top: head.bottom
        anchors.bottom: parent.bottom
        width: parent.width
        contentHeight: sheetContent.height + 16 + ScreenUtil.bottomSafeInset
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        Column {
            id: sheetContent
            x: ScreenUtil.w(16)
            width: parent.width - ScreenUtil.w(32)
            spacing: ScreenUtil.w(20)
            Repeater {
                model: root.edited
                Column {
                    id: section
                    required property var modelData
                    required property int index
                    objectName: "filterSection_" + index
                    width: sheetContent.width
                    spacing: ScreenUtil.w(12)
                    StyledText {
                        text: section.modelData.title || ""
                        weight: "bold"
                        pixelSize: ScreenUtil.sp(14)
                        color: AppTheme.colors.textPrimary
                    }
                    Grid {
                        columns: 3
                        columnSpacing: ScreenUtil.w(8)
                        rowSpacing: ScreenUtil.h(8)
                        Repeater {
                            model: section.modelData.list || []
                            SelectableContainer {
                                id: chip
                                required property var modelData
                                objectName: "filterChip_" + section.index + "_" + root.idOf(modelData.id)
                                width: (sheetContent.width - ScreenUtil.w(16)) / 3
                                height: ScreenUtil.h(45)
                                selected: root.idOf(modelData.id) === root.idOf(section.modelData.selectedId)
                                onTap: root.select(section.index, modelData.id, modelData.name)
                                StyledText {
                                    objectName: "filterChipText"
                                    anchors.centerIn: parent
                                    width: chip.width - ScreenUtil.w(8)
                                    horizontalAlignment: Text.AlignHCenter
                                    // A long name takes a second line of its 45-high cell.
                                    wrapMode: Text.Wrap
                                    maximumLineCount: 2
                                    elide: Text.ElideRight
                                    text: chip.modelData.isAll ? Lt.text("all") : (chip.modelData.name || "")
                                    weight: chip.selected ? "medium" : "regular"
                                    pixelSize: ScreenUtil.sp(12)
                                    color: AppTheme.colors.textPrimary
                                }
                            }
                        }
                    }
                }
            }
            Row {
                id: buttons
                width: sheetContent.width
                spacing: ScreenUtil.w(12)
                XTextButton {
                    objectName: "filterReset"
                    width: (parent.width - ScreenUtil.w(12)) / 2
                    height: ScreenUtil.h(44)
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
                    width: (parent.width - ScreenUtil.w(12)) / 2
                    height: ScreenUtil.h(44)
                    onPressed: Router.closeBottomSheet(root.edited)
                    StyledText { text: Lt.text("confirm"); weight: "medium"; color: AppTheme.colors.textOnBtn }
                }
            }
        }
    }
}

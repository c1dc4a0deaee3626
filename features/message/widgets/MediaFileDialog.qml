import QtQuick
import QtQuick.Controls
import App

// The desktop's picker of pictures and videos for a chat message (several at once), drawn in the
// app's theme: one row per folder or file, folders open in place, files are ticked and sent together.
// When the folder listing cannot be made, failed() says why and nothing opens.
Item {
    id: root

    /// Modules the listing needs; with one missing the picker reports instead of opening.
    property var requiredModules: ["Qt.labs.folderlistmodel"]
    /// Where the picker starts: the user's pictures folder, or home when there is none.
    property url startFolder
    readonly property var mediaGlobs: ["*.jpg", "*.jpeg", "*.png", "*.gif", "*.bmp", "*.tiff", "*.webp", "*.mp4", "*.mov", "*.m4v"]

    signal picked(var files)
    signal failed(string reason)

    function open() {
        for (const uri of root.requiredModules) {
            try {
                Qt.createQmlObject("import QtQml\nimport " + uri + "\nQtObject {}", root, "MediaFileDialogCheck").destroy()
            } catch (e) {
                root.failed(e.qmlErrors && e.qmlErrors.length ? e.qmlErrors[0].message : String(e))
                return
            }
        }
        // The listing comes from the module just checked, so it is made only now.
        if (!dialog.listing) {
            dialog.listing = Qt.createQmlObject("import Qt.labs.folderlistmodel\nFolderListModel { showDirsFirst: true; showDotAndDotDot: false; sortCaseSensitive: false }",
                                                dialog, "MediaFolderModel")
            dialog.listing.nameFilters = root.mediaGlobs
            dialog.listing.folder = Qt.binding(() => dialog.folder)
        }
        dialog.chosen = []
        dialog.folder = root.startFolder
        dialog.open()
    }

    Popup {
        id: dialog
        objectName: "mediaFileDialog"
        property url folder
        property var chosen: []
        property var listing: null

        function reject() { dialog.close() }
        function toggle(url) {
            const s = String(url)
            const next = dialog.chosen.slice()
            const at = next.indexOf(s)
            if (at >= 0) next.splice(at, 1)
            else next.push(s)
            dialog.chosen = next
        }

        parent: Overlay.overlay
        width: parent ? parent.width : 375
        height: parent ? parent.height : 667
        modal: true
        padding: 0
        background: Rectangle { color: AppTheme.colors.bgCommonPrimary }

        contentItem: Item {
            Rectangle {
                id: header
                width: parent.width
                height: 48
                color: AppTheme.colors.bgCommonSecondary
                Text {
                    textFormat: Text.PlainText
                    objectName: "mediaPickerUp"
                    x: 12
                    anchors.verticalCenter: parent.verticalCenter
                    text: "‹"
                    font.pointSize: ScreenUtil.spFont(20)
                    color: AppTheme.colors.textPrimary
                    TapHandler { onTapped: if (dialog.listing) dialog.folder = dialog.listing.parentFolder }
                }
                Text {
                    objectName: "mediaPickerFolder"
                    x: 36
                    width: parent.width - 48
                    anchors.verticalCenter: parent.verticalCenter
                    textFormat: Text.PlainText
                    // The folder's own name; the whole path does not fit a phone's bar.
                    text: {
                        const path = decodeURIComponent(String(dialog.folder).replace(/^file:\/\//, "")).replace(/\/+$/, "")
                        return path === "" ? "/" : path.substring(path.lastIndexOf("/") + 1)
                    }
                    elide: Text.ElideMiddle
                    font.pointSize: ScreenUtil.spFont(13)
                    color: AppTheme.colors.textPrimary
                }
            }

            ListView {
                id: rows
                objectName: "mediaPickerRows"
                anchors.top: header.bottom
                anchors.bottom: footer.top
                width: parent.width
                clip: true
                model: dialog.listing
                delegate: Rectangle {
                    id: row
                    required property int index
                    required property string fileName
                    required property url fileUrl
                    required property bool fileIsDir
                    required property int fileSize
                    readonly property bool ticked: dialog.chosen.indexOf(String(row.fileUrl)) >= 0
                    objectName: "mediaPickerRow_" + row.fileName
                    width: ListView.view.width
                    height: 48
                    color: row.ticked ? AppTheme.colors.bgCommonSecondary : "transparent"
                    Text {
                        textFormat: Text.PlainText
                        id: mark
                        x: 16
                        width: 20
                        anchors.verticalCenter: parent.verticalCenter
                        text: row.fileIsDir ? "▸" : row.ticked ? "✓" : "○"
                        color: row.ticked ? AppTheme.colors.brand : AppTheme.colors.textSecondary
                        font.pointSize: ScreenUtil.spFont(13)
                    }
                    Text {
                        anchors.left: mark.right
                        anchors.leftMargin: 8
                        anchors.right: size.left
                        anchors.rightMargin: 8
                        anchors.verticalCenter: parent.verticalCenter
                        textFormat: Text.PlainText
                        text: row.fileName
                        elide: Text.ElideMiddle
                        color: AppTheme.colors.textPrimary
                        font.pointSize: ScreenUtil.spFont(13)
                    }
                    Text {
                        textFormat: Text.PlainText
                        id: size
                        anchors.right: parent.right
                        anchors.rightMargin: 16
                        anchors.verticalCenter: parent.verticalCenter
                        text: row.fileIsDir ? "" : Qt.locale().formattedDataSize(row.fileSize)
                        color: AppTheme.colors.textTertiary
                        font.pointSize: ScreenUtil.spFont(11)
                    }
                    Rectangle {
                        anchors.bottom: parent.bottom
                        width: parent.width
                        height: 1
                        color: AppTheme.colors.dividerPrimary
                    }
                    TapHandler {
                        onTapped: {
                            if (row.fileIsDir) dialog.folder = row.fileUrl
                            else dialog.toggle(row.fileUrl)
                        }
                    }
                }
            }

            StyledText {
                objectName: "mediaPickerEmpty"
                // Status 1 is the listing's "ready": a folder that has been read and holds nothing to pick.
                visible: !!dialog.listing && dialog.listing.status === 1 && dialog.listing.count === 0
                anchors.centerIn: rows
                width: parent.width - 64
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                text: Lt.text("chat_media_picker_empty")
                pixelSize: ScreenUtil.sp(14)
                color: AppTheme.colors.textSecondary
            }

            Rectangle {
                id: footer
                anchors.bottom: parent.bottom
                width: parent.width
                height: 56
                color: AppTheme.colors.bgCommonSecondary
                Row {
                    anchors.right: parent.right
                    anchors.rightMargin: 16
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 24
                    Text {
                        textFormat: Text.PlainText
                        objectName: "mediaPickerCancel"
                        text: Lt.text("cancel")
                        color: AppTheme.colors.textSecondary
                        font.pointSize: ScreenUtil.spFont(14)
                        TapHandler { onTapped: dialog.reject() }
                    }
                    Text {
                        textFormat: Text.PlainText
                        objectName: "mediaPickerConfirm"
                        text: Lt.text("confirm") + (dialog.chosen.length ? " (" + dialog.chosen.length + ")" : "")
                        color: AppTheme.colors.brand
                        // Nothing chosen: a disabled control, drawn faint.
                        enabled: dialog.chosen.length > 0
                        opacity: dialog.chosen.length ? 1 : 0.4
                        font.pointSize: ScreenUtil.spFont(14)
                        TapHandler {
                            onTapped: {
                                if (!dialog.chosen.length) return
                                const files = dialog.chosen.slice()
                                dialog.close()
                                root.picked(files)
                            }
                        }
                    }
                }
            }
        }
    }
}

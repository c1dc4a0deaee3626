import QtQuick
import QtQuick.Dialogs

// The desktop's picker of pictures and videos for a chat message (several at once). When the dialog
// cannot be made, failed() says why and nothing opens.
Item {
    id: root

    /// Modules Qt's own file dialog (used where the platform has none) loads only when it opens; with
    /// one missing, Qt crashes inside open() instead of reporting.
    property var requiredModules: ["Qt.labs.folderlistmodel"]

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
        dialog.open()
    }

    FileDialog {
        id: dialog
        objectName: "mediaFileDialog"
        fileMode: FileDialog.OpenFiles
        nameFilters: ["Pictures and videos (*.jpg *.jpeg *.png *.gif *.bmp *.tiff *.webp *.mp4 *.mov *.m4v)", "All files (*)"]
        onAccepted: root.picked(dialog.selectedFiles)
    }
}

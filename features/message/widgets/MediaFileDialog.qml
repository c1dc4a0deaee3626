import QtQuick
import QtQuick.Dialogs

// The desktop's picker of pictures and videos for a chat message (several at once).
Item {
    id: root

    signal picked(var files)

    function open() { dialog.open() }

    FileDialog {
        id: dialog
        fileMode: FileDialog.OpenFiles
        nameFilters: ["Pictures and videos (*.jpg *.jpeg *.png *.gif *.bmp *.tiff *.webp *.mp4 *.mov *.m4v)", "All files (*)"]
        onAccepted: root.picked(dialog.selectedFiles)
    }
}

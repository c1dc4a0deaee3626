import QtQuick
import App

// The add-member dialog: a UID, invited into the group on "Confirm".
GroupFieldDialog {
    id: root

    objectName: "addGroupPersonDialog"
    controllerType: "AddGroupPersonDialogController"
    title: Lt.text("im_text_11")
    hint: Lt.text("im_text_12")
    keyboardType: "number"
}

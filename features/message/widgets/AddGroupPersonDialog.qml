import QtQuick
import App

// The add-member dialog ({"groupInfo"}): a UID, invited into the group on "Confirm".
GroupFieldDialog {
    id: root

    property var groupInfo: ({})

    objectName: "addGroupPersonDialog"
    controller: AddGroupPersonDialogController { groupInfo: root.groupInfo }
    title: Lt.text("im_text_11")
    hint: Lt.text("im_text_12")
    keyboardType: "number"
}

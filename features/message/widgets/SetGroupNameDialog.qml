import QtQuick
import App

// The group-name dialog: the owner's new name for the group, set on "Confirm".
GroupFieldDialog {
    id: root

    objectName: "setGroupNameDialog"
    controllerType: "SetGroupNameDialogController"
    title: Lt.text("im_text_9")
    titleAlign: Text.AlignLeft
    hint: Lt.text("im_text_10")
    keyboardType: "emailAddress"
}

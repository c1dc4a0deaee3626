import QtQuick
import App

// The group-name dialog ({"groupInfo"}): the owner's new name for the group, set on "Confirm".
GroupFieldDialog {
    id: root

    property var groupInfo: ({})

    objectName: "setGroupNameDialog"
    controller: SetGroupNameDialogController { groupInfo: root.groupInfo }
    title: Lt.text("im_text_9")
    titleAlign: Text.AlignLeft
    hint: Lt.text("im_text_10")
    keyboardType: "emailAddress"
}

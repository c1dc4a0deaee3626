import QtQuick
import App

// One code row of the security screens: its title, a 6-digit numeric field and the label at its
// end ("Send" with its countdown, or "Paste"). The field checks itself as the user types.
Column {
    id: root

    property string title
    property string hintKey
    property string actionText
    property bool actionActive: false
    /// The label's colours while actionActive is on and while it is off (callers give it either meaning).
    property color activeColor: AppTheme.colors.themeNormal
    property color idleColor: AppTheme.colors.textPrimary
    // The title's and the label's look (a screen may ask for its own).
    property string titleWeight: "medium"
    property color titleColor: AppTheme.colors.white78
    property string actionWeight: "medium"
    // The entered text's and the hint's styles and the keyboard action, when a screen gives its own.
    property var fieldStyle: undefined
    property var fieldHintStyle: undefined
    property string inputAction: ""
    property var validator: null
    property alias text: field.text
    property alias touched: field.touched
    property alias inputField: field

    signal actionTapped()

    spacing: 8

    StyledText {
        objectName: root.objectName + "Title"
        width: parent.width
        elide: Text.ElideRight
        text: root.title
        weight: root.titleWeight
        color: root.titleColor
    }
    InputField {
        id: field
        objectName: root.objectName + "Field"
        width: parent.width
        hintText: Lt.text(root.hintKey)
        maxLength: 6
        field.inputMethodHints: Qt.ImhDigitsOnly
        style: root.fieldStyle
        hintStyle: root.fieldHintStyle
        textInputAction: root.inputAction
        validator: root.validator
        onChanged: field.touched = true
        suffixIcon: Component {
            Item {
                implicitWidth: actionLabel.implicitWidth
                implicitHeight: 20
                StyledText {
                    id: actionLabel
                    objectName: root.objectName + "Action"
                    anchors.verticalCenter: parent.verticalCenter
                    text: root.actionText
                    weight: root.actionWeight
                    color: root.actionActive ? root.activeColor : root.idleColor
                }
                MouseArea { anchors.fill: parent; anchors.margins: -8; onClicked: root.actionTapped() }
            }
        }
    }
}

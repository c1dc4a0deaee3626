import QtQuick
import QtQuick.Controls

// Texts of every kind that name no family, and, when asked, one in another typeface.
Column {
    property bool otherFamilyShown: false

    Text { objectName: "plainText"; text: "plain" }
    TextInput { objectName: "plainInput"; text: "input" }
    TextEdit { objectName: "plainEdit"; text: "edit" }
    Label { objectName: "plainLabel"; text: "label" }
    Button { objectName: "plainButton"; text: "button" }
    TextField { objectName: "plainField"; text: "field" }
    Loader {
        active: otherFamilyShown
        sourceComponent: Text { objectName: "otherFamily"; text: "1234"; font.family: "DejaVu Serif"; visible: false }
    }
}

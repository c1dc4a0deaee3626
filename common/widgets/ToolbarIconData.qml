import QtQuick

// One right-hand button of AppToolbar: the picture's asset path, its edge length and the tap action
// (`onTap: ...` at the use site).
QtObject {
    property string icon
    property real size: 24
    signal tap()
}

import QtQuick

Item {
    Component.onCompleted: console.warn("deliberate console warning")
}

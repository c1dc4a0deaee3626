import QtQuick

Text {
    objectName: "themeLabel"
    text: testTheme
}

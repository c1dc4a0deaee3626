import QtQuick

Item {
    Text { text: missingObject.name }
}

import QtQuick

// Geometry and background of the date picker's wheels.
QtObject {
    // Height of one row.
    property real itemExtent: 40
    property real diameterRatio: 3
    property real perspective: 0.01
    // Wheels wrap around when true; left unset, a wheel wraps when it holds more values than it shows.
    property var isLoop: undefined
    // Colour the rows above and below the band fade into.
    property color backgroundColor: "transparent"
}

pragma Singleton
import QtQuick

// The levels a TipsMessage is shown at (its `level`).
QtObject {
    readonly property string success: "success"
    readonly property string info: "info"
    readonly property string error: "error"
    readonly property string warn: "warn"
    readonly property string custom: "custom"
}

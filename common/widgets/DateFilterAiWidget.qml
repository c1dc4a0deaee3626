import QtQuick
import App

// The date filter bar with presets of 30, 180 and 360 days, with the 360-day notice.
DateFilterBar {
    objectName: "DateFilterAiWidget"
    variant: "ai"
}

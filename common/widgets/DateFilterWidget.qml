import QtQuick
import App

// The date filter bar with presets of 7, 30 and 90 days, with the 90-day notice when asked.
DateFilterBar {
    objectName: "DateFilterWidget"
    variant: "plain"
}

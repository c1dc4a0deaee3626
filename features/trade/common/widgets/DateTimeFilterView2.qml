import QtQuick
import App
import App.features.trade

// The date-range panel with custom start and end only; it opens on the last 7 days.
DateTimeFilterView {
    objectName: "dateTimeFilterView2"
    quickRanges: false
}

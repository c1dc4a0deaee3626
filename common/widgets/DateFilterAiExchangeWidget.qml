import QtQuick
import App

// The date filter bar with presets of 7, 30 and 60 days, with the 60-day notice.
DateFilterBar {
    objectName: "DateFilterAiExchangeWidget"
    variant: "aiExchange"
}

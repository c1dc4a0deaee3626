import QtQuick
import App
import App.features.asset

// The type-and-date sheet of the withdrawal records: the shared options-and-date sheet.
FundRecordOtherFilterSheet {
}

import QtQuick
import App
import App.features.asset

// The side-and-date sheet of the trade records: the shared options-and-date sheet.
FundRecordOtherFilterSheet {
}

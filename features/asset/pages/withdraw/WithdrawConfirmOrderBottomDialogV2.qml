import QtQuick
import App.features.asset

// The confirmation sheet of the second-generation form; the rows are its controller's.
WithdrawConfirmOrderBottomDialog {
}

import QtQuick

// The confirmation sheet of the second-generation form; the rows are its controller's.
WithdrawConfirmOrderBottomDialog {
}

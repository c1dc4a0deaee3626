import QtQml

// The chart price-fill explanation holds nothing that changes: its state is empty.
QtObject {
    objectName: "futuresOrderLayoutWidgetState"
}

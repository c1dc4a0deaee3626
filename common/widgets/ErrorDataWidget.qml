import QtQuick
import App

// The failed-load placeholder: as the empty placeholder, with the network-failure message.
EmptyDataWidget {
    objectName: "errorDataWidget"
    message: Lt.text("network_exception_tip")
}

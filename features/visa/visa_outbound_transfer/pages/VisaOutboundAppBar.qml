import QtQuick
import App

// The flow's app bar: "Transfer", centred, with a back arrow that runs backAction.
CommonAppBar {
    property var backAction: function() { Router.back() }
    title: Lt.text("visa_outbound_transfer_title")
    backCallback: function() { backAction() }
}

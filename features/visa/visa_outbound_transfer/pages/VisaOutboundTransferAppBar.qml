import QtQuick
import App

// The flow's app bar: "Transfer", centred, on the page background. A page may give its own leading
// element; otherwise a back arrow runs backAction (pops by default).
CommonAppBar {
    property var backAction: function() { Router.back() }
    objectName: "visaOutboundTransferAppBar"
    title: Lt.text("visa_outbound_transfer_title")
    titleToken: "semiBold16textPrimary"
    backIconSize: ScreenUtil.w(20)
    backgroundColor: AppTheme.colors.bgCommonPrimary
    backCallback: function() { backAction() }
}

import QtQuick
import App

// BasePage for pages that keep state across their tab or list life: the controller found first is
// kept for the life of the page, the body stays left and right of the unsafe edges, and top and
// bottom follow their own flags.
BasePage {
    objectName: "baseState"
    cachesController: true
    _stateForm: true
    backgroundColor: AppTheme.colors.pagePrimary
    safeAreaTop: true
    safeAreaBottom: true
    safeAreaLeft: true
    safeAreaRight: true
    /// Keep the page alive when its tab or list row scrolls away: the KeepAliveWrapper holding it
    /// keeps it once built.
    property bool wantKeepAlive: false
}

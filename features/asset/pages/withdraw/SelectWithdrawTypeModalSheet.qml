import QtQuick
import App.features.asset

// The withdrawal type sheet of the asset screens: the type rows with the opener's currency and
// replace choice passed on unchanged.
SelectWithdrawTypeBottomDialog {
    sheet: true
}

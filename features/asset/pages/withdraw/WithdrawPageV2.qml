import QtQuick
import App.features.asset

// "/withdraw_v2": the form's second generation (tiers, passkey road, verification method).
WithdrawPage {
    v2: true
}

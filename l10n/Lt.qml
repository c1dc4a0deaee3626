pragma Singleton
import QtQuick
import App

// Texts for screens: Lt.text("cancel"), Lt.message("vip_team_users", [12, "VIP2", 3]),
// Lt.format("k_line_24h_amount", ["USDT"]), Lt.words([count, Lt.text("ai_p2_text32")]). Each
// lookup reads `revision`, so a binding that calls it is re-evaluated when the locale or the
// stored translations change.
QtObject {
    readonly property int revision: LocalizationHost.revision
    readonly property string localeName: LocalizationHost.localeName

    function text(key) {
        return revision >= 0 ? LocalizationHost.text(key) : ""
    }
    function message(key, args) {
        return revision >= 0 ? LocalizationHost.message(key, args) : ""
    }
    function format(key, values) {
        return revision >= 0 ? LocalizationHost.format(key, values) : ""
    }
    // The words and figures of one line, a blank between them where the language writes one.
    function words(parts) {
        return LocalizationHost.words(parts.map(String))
    }
}
